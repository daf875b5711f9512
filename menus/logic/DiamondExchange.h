#pragma once
// The shop's four offers, which turn diamonds into gold, and the exchange itself. The three larger
// offers pay a bonus on top of the gold shown on their card; the gold received is card + bonus.
// A balance that cannot pay leaves the record as it was. Either way the save record is written.
#include <cstdint>

class MenuSink;
struct stuAppSave_tag;

struct ExchangeOffer {
    int16_t tag = 0;       // the tag of the offer's buy button: 100 + its card, left to right
    int32_t diamonds = 0;  // what it costs
    int32_t cardGold = 0;  // the gold shown on the card
    int32_t bonus = 0;     // the gold on its bonus badge; 0: the card has no badge
    uint16_t message = 0;  // the message box shown once it is paid

    constexpr int32_t goldReceived() const { return cardGold + bonus; }
};

struct ExchangeOutcome {
    enum Result : uint8_t {
        Paid,     // gold in, diamonds out
        TooFew,   // the diamonds do not reach the cost: nothing changed
        NoOffer,  // no offer has the tag: nothing changed, no message
    };
    Result result = NoOffer;
    uint16_t message = 0;  // the message box to show; 0 with NoOffer
};

class DiamondExchange {
public:
    static constexpr int kOfferCount = 4;
    static constexpr int16_t kFirstTag = 100;
    // The tag remembered before any buy button was pressed.
    static constexpr int16_t kNoTag = -1;
    // The message box of a balance too small for the offer (MSG_SHOP_SHORT).
    static constexpr uint16_t kTooFewMessage = 100;

    static constexpr ExchangeOffer kOffers[kOfferCount] = {
        {100, 10, 5000, 0, 108},
        {101, 50, 25000, 2500, 109},
        {102, 100, 50000, 7500, 110},
        {103, 200, 100000, 20000, 111},
    };

    // The offer of a buy button's tag; null for any other tag.
    static const ExchangeOffer* offerForTag(int tag);
    // The value handed to the exchange confirmation for a tag: tag - 93 (7 to 10), whose dialog
    // shows text 1061 + value.
    static constexpr int dialogValue(int tag) { return tag - 93; }

    // Pays the offer of tag from the save record when its diamonds reach the cost: gold and the
    // total-gold statistic rise by the gold received (held at the largest 32-bit value rather
    // than wrapping), the diamonds fall by the cost. Then, in every case, the sink saves.
    static ExchangeOutcome exchange(stuAppSave_tag& save, int tag, MenuSink& sink);
};
