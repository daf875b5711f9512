/*
 * Runs DiamondExchange::exchange on prepared save records and checks the outcome, the message
 * number, the count of saves and the encoded bytes. The button's tag picks the offer; a paid
 * exchange takes its diamonds and adds the card's gold plus bonus to both the gold balance and the
 * running total. The record is encoded before and after, so the three balances are compared as
 * numbers and all other bytes must be unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/logic/ProfileRecords.h"
#include "menus/logic/DiamondExchange.h"
#include "menus/logic/MenuSink.h"
#include "run/logic/LevelTable.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// Offsets in "app_save.dat".
constexpr size_t kGoldAt = 112;
constexpr size_t kDiamondsAt = 116;
// Statistics are four-byte entries from byte 140 on, so the index is multiplied by 4.
constexpr size_t kTotalGoldAt = 140 + 4 * STAT_TOTAL_GOLD;

// Counts save requests and writes nothing, which lets the test tell one save from none or two.
struct CountingSink : MenuSink {
    int saves = 0;
    void saveProfile() override { ++saves; }
};

// The bytes are joined as unsigned values and converted last, so EC FF FF FF reads as -20 on a
// host of either byte order. The caller must keep at + 3 inside the vector.
int32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

// The record's bytes with the three fields an exchange may change set to zero.
std::vector<uint8_t> outsideTheBalances(std::vector<uint8_t> bytes) {
    // The vector was passed by value, so zeroing these bytes leaves the caller's record as it was.
    for (size_t at : {kGoldAt, kDiamondsAt, kTotalGoldAt})
        for (size_t i = 0; i < 4; ++i) bytes[at + i] = 0;
    return bytes;
}

}  // namespace

TEST(DiamondExchange, PaysTheCardAndItsBonusOrRefusesAndSavesEitherWay) {
    struct Case {
        const char* name;
        int tag;
        int32_t diamonds, gold, totalGold;
        ExchangeOutcome::Result result;
        uint16_t message;
        int32_t diamondsAfter, goldAfter, totalGoldAfter;
    };
    // A balance equal to the price is enough. For tag 101 the gold goes from 1000 to 1000 + 27500
    // = 28500. In the case near the top, the total kMax - 119999 plus 120000 would pass the limit
    // by one, so it is held at kMax instead of wrapping to a negative number. Message 100 goes
    // with a refusal, 108 to 111 with the four offers, and 0 with no offer.
    const Case cases[] = {
        {"exactly 10 for the first offer", 100, 10, 0, 0, ExchangeOutcome::Paid, 108, 0, 5000, 5000},
        {"9 for the first offer", 100, 9, 120, 700, ExchangeOutcome::TooFew, 100, 9, 120, 700},
        {"50: the card's 25000 and the bonus", 101, 50, 1000, 2000, ExchangeOutcome::Paid, 109, 0, 28500, 29500},
        {"49 for the second offer", 101, 49, 1000, 2000, ExchangeOutcome::TooFew, 100, 49, 1000, 2000},
        {"100 and some left", 102, 130, 5, 5, ExchangeOutcome::Paid, 110, 30, 57505, 57505},
        {"200 of 999", 103, 999, 0, 40, ExchangeOutcome::Paid, 111, 799, 120000, 120040},
        {"199 for the last offer", 103, 199, 0, 0, ExchangeOutcome::TooFew, 100, 199, 0, 0},
        {"a negative balance never pays", 100, -20, 0, 0, ExchangeOutcome::TooFew, 100, -20, 0, 0},
        {"gold near the top is held there", 103, 200, kMax - 1000, kMax - 119999, ExchangeOutcome::Paid, 111, 0, kMax,
         kMax},
        {"no button pressed yet", DiamondExchange::kNoTag, 500, 10, 10, ExchangeOutcome::NoOffer, 0, 500, 10, 10},
        {"a tag past the offers", 104, 500, 10, 10, ExchangeOutcome::NoOffer, 0, 500, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuAppSave_tag save = stuAppSave_tag::newFile();
        save.diamonds = c.diamonds;
        save.gold = c.gold;
        save.stats[STAT_TOTAL_GOLD] = c.totalGold;
        // Non-zero values outside the balances give the byte comparison something to notice if an
        // exchange cleared them.
        save.level = 7;
        save.stats[STAT_TOTAL_DISTANCE] = 3000;
        const std::vector<uint8_t> before = save.encode();
        CountingSink sink;

        const ExchangeOutcome out = DiamondExchange::exchange(save, c.tag, sink);

        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.message, c.message);
        // One save is expected in every case, including refusals and tags without an offer.
        EXPECT_EQ(sink.saves, 1);
        const std::vector<uint8_t> after = save.encode();
        EXPECT_EQ(le32(after, kDiamondsAt), c.diamondsAfter);
        EXPECT_EQ(le32(after, kGoldAt), c.goldAfter);
        EXPECT_EQ(le32(after, kTotalGoldAt), c.totalGoldAfter);
        EXPECT_EQ(outsideTheBalances(after), outsideTheBalances(before));
    }
}

TEST(DiamondExchange, OffersByTagAndTheirConfirmationTexts) {
    struct Case {
        int tag;
        int32_t cost, received;
        bool badge;
        unsigned confirmText;  // 1061 + the dialog's value
    };
    const Case cases[] = {
        {100, 10, 5000, false, 1068},
        {101, 50, 27500, true, 1069},
        {102, 100, 57500, true, 1070},
        {103, 200, 120000, true, 1071},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const ExchangeOffer* offer = DiamondExchange::offerForTag(c.tag);
        // Tags outside 100 to 103 give a null offer, so the test has to stop here before reading
        // through the pointer.
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->diamonds, c.cost);
        EXPECT_EQ(offer->goldReceived(), c.received);
        EXPECT_EQ(offer->bonus != 0, c.badge);
        // The dialog values run from 7 for tag 100 to 10 for tag 103: 1061 + 7 = 1068.
        EXPECT_EQ(1061u + static_cast<unsigned>(DiamondExchange::dialogValue(c.tag)), c.confirmText);
    }
    for (int tag : {-1, 0, 99, 104, 200}) EXPECT_EQ(DiamondExchange::offerForTag(tag), nullptr) << tag;
}
