/*
 * Prices the whole distance at the rate of its bracket, so the score can jump at a limit: 1500
 * metres give 16000, 1501 give 18015.
 */
#include "run/logic/RunScore.h"

#include "run/logic/WrapAdd.h"

int32_t RunScore::tier(int32_t d) {
    int64_t v;
    if (d <= 1000) v = 10LL * d;
    else if (d <= 1500)
        v = 12LL * d - 2000;
    else if (d <= 3000)
        v = 15LL * d - 4500;
    else if (d <= 5000)
        v = 18LL * d - 9000;
    else
        v = 20LL * d - 10000;
    // Keeps the low 32 bits.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

int32_t RunScore::score(int32_t d, int32_t killScore, int32_t goldScore) {
    return wrapAdd(wrapAdd(tier(d), killScore), goldScore);
}
