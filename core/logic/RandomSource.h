#pragma once
// The one source of random choices: the 48-bit linear congruential generator of lrand48/srand48
// (same sequence for the same seed), or a scripted list of values for tests.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

class RandomSource {
public:
    explicit RandomSource(long seed = 0) { seed48(seed); }
    virtual ~RandomSource() = default;

    // Same state as srand48(seed).
    void seed48(long seed) { state_ = (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330E; }
    // A value in [0, 2^31), as lrand48(); a scripted value first if any are queued.
    virtual long next() {
        if (!script_.empty()) {
            long v = script_.front();
            script_.pop_front();
            return v;
        }
        state_ = (state_ * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
        return static_cast<long>(state_ >> 17);
    }
    // lrand48() % n, the form every random choice of the game takes; 0 when n <= 0.
    long below(long n) { return n > 0 ? next() % n : 0; }
    // Values returned by the next calls, before the generator resumes.
    void script(std::initializer_list<long> values) { script_.insert(script_.end(), values); }
    void pushScripted(long v) { script_.push_back(v); }
    size_t scriptedLeft() const { return script_.size(); }

    // The game's shared source, seeded at start-up.
    static RandomSource& game() {
        static RandomSource source;
        return source;
    }

private:
    uint64_t state_ = 0;
    std::deque<long> script_;
};
