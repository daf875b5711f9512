/*
 * Finds an offer by its button's tag, moves the amounts within the save record and returns the
 * result with the message to show. An unknown tag keeps the outcome's default, NoOffer.
 */
#include "menus/logic/DiamondExchange.h"

#include <limits>

#include "core/logic/ProfileRecords.h"
#include "menus/logic/MenuSink.h"
#include "run/logic/LevelTable.h"

namespace {

// A balance or a total raised by a non-negative amount, held at the largest value it can store.
void raiseCapped(int32_t& value, int32_t amount) {
    // Added in 64 bits because the 32-bit sum could overflow: 2147480000 + 5000 is held at
    // 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + amount;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    value = static_cast<int32_t>(sum > kMax ? kMax : sum);
}

}  // namespace

const ExchangeOffer* DiamondExchange::offerForTag(int tag) {
    for (const ExchangeOffer& offer : kOffers)
        if (offer.tag == tag) return &offer;
    return nullptr;
}

ExchangeOutcome DiamondExchange::exchange(stuAppSave_tag& save, int tag, MenuSink& sink) {
    ExchangeOutcome outcome;
    if (const ExchangeOffer* offer = offerForTag(tag)) {
        // A balance equal to the cost is enough: with tag 102, 100 diamonds fall to 0 and gold
        // rises by 50000 + 7500 = 57500.
        if (save.diamonds < offer->diamonds) {
            outcome.result = ExchangeOutcome::TooFew;
            outcome.message = kTooFewMessage;
        } else {
            raiseCapped(save.gold, offer->goldReceived());
            raiseCapped(save.stats[STAT_TOTAL_GOLD], offer->goldReceived());
            save.diamonds -= offer->diamonds;
            outcome.result = ExchangeOutcome::Paid;
            outcome.message = offer->message;
        }
    }
    sink.saveProfile();
    return outcome;
}
