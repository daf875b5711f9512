/*
 * Follows a run from the death to its upload: the delay before the offer, the price of a revive
 * and the bytes that are sent. Price, offer and payment work on the same revive counters, so each
 * applied revive raises the next price and, in a duel, brings the limit closer. The upload tests
 * read the built buffer back word by word, which makes their offsets the definition of the layout.
 * Which message is built depends on the match state alone.
 */
#include <gtest/gtest.h>

#include "core/logic/ProfileRecords.h"
#include "net/logic/OnlineRequest.h"
#include "run/logic/DeathDelay.h"
#include "run/logic/RevivePrice.h"
#include "run/logic/RunUpload.h"

namespace {

// Reads the lowest byte first. Each byte is widened to uint32_t before the shift, because a byte
// of 128 or more shifted by 24 would overflow an int. The caller must make sure that four bytes
// follow off, since the index is not checked.
int32_t le32(const std::vector<uint8_t>& b, size_t off) {
    return int32_t(uint32_t(b[off]) | uint32_t(b[off + 1]) << 8 | uint32_t(b[off + 2]) << 16 |
                   uint32_t(b[off + 3]) << 24);
}

}  // namespace

TEST(RevivePrice, NthReviveCostsNDiamonds) {
    struct Case {
        int32_t mode;
        int32_t revivesBefore;
        int32_t price;
        bool shown;
    };
    // The price is the number of earlier revives plus one. The third one in a duel still has a
    // price of 3 but is not shown, in line with the limit of two.
    const Case cases[] = {{MODE_SINGLE, 0, 1, true}, {MODE_SINGLE, 2, 3, true}, {MODE_MENU, 5, 6, true},
                          {MODE_ONLINE, 0, 1, true}, {MODE_ONLINE, 1, 2, true}, {MODE_ONLINE, 2, 3, false}};
    for (const Case& c : cases) {
        ReviveCounters counters;
        (c.mode == MODE_ONLINE ? counters.vsRevives : counters.runRevives) = c.revivesBefore;
        const int32_t p = RevivePrice::price(c.mode, counters);
        EXPECT_EQ(p, c.price);
        EXPECT_EQ(RevivePrice::showsPrice(c.mode, p), c.shown);
    }
    EXPECT_TRUE(RevivePrice::canPay(3, 3));
    EXPECT_FALSE(RevivePrice::canPay(0, 1));
}

TEST(RevivePrice, ThreeSingleRevivesAndTheDuelLimit) {
    stuAppSave_tag s = stuAppSave_tag::newFile();
    s.diamonds = 10;
    ReviveCounters c;
    int32_t relives = 0;
    // Pays 1 + 2 + 3 out of 10 diamonds and leaves 4. The result is the price paid, taken before
    // the counter goes up.
    for (int32_t paid : {1, 2, 3}) EXPECT_EQ(RevivePrice::applyRevive(MODE_SINGLE, c, relives, s), paid);
    EXPECT_EQ(s.diamonds, 4);
    EXPECT_EQ(c.runRevives, 3);
    EXPECT_EQ(c.vsRevives, 0);
    EXPECT_EQ(relives, 3);
    EXPECT_EQ(s.totalRevives, 3);

    // Fresh counters start again at price 1, but the save is the same one: 4 - 1 - 2 leaves 1
    // diamond.
    ReviveCounters duel;
    int32_t duelRelives = 0;
    EXPECT_TRUE(RevivePrice::offerAfterDeath(MODE_ONLINE, duel.vsRevives));
    EXPECT_EQ(RevivePrice::applyRevive(MODE_ONLINE, duel, duelRelives, s), 1);
    EXPECT_TRUE(RevivePrice::offerAfterDeath(MODE_ONLINE, duel.vsRevives));
    EXPECT_EQ(RevivePrice::applyRevive(MODE_ONLINE, duel, duelRelives, s), 2);
    EXPECT_FALSE(RevivePrice::offerAfterDeath(MODE_ONLINE, duel.vsRevives));
    EXPECT_TRUE(RevivePrice::offerAfterDeath(MODE_SINGLE, 7));
    EXPECT_EQ(s.diamonds, 1);
}

TEST(DeathDelay, OfferOrSettlementOnThe41stTick) {
    struct Case {
        int32_t mode;
        int32_t vsRevives;
        DeathDelayStep end;
    };
    // The 5 earlier revives in single mode must have no effect; the same counter at 2 ends a duel.
    const Case cases[] = {{MODE_SINGLE, 5, DeathDelayStep::OfferRevive},
                          {MODE_ONLINE, 1, DeathDelayStep::OfferRevive},
                          {MODE_ONLINE, 2, DeathDelayStep::Settle}};
    for (const Case& c : cases) {
        int32_t deathTicks = 0;
        int tick = 0;
        DeathDelayStep step;
        // Forty calls return Counting and the next one ends the delay. It also sets the counter
        // back to 0, ready for another death.
        do {
            ++tick;
            step = DeathDelay::tick(deathTicks, c.mode, c.vsRevives);
        } while (step == DeathDelayStep::Counting && tick < 100);
        EXPECT_EQ(tick, 41);
        EXPECT_EQ(step, c.end);
        EXPECT_EQ(deathTicks, 0);
    }
    int32_t broken = 500;  // a counter past the limit still ends the delay
    EXPECT_EQ(DeathDelay::tick(broken, MODE_SINGLE, 0), DeathDelayStep::OfferRevive);
}

TEST(RunUpload, WholeRunBytes) {
    struct Case {
        size_t n, m;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {0, 3}, {17, 42}};
    for (const Case& c : cases) {
        RunUploadInput in;
        in.matchState = MS_SIDE0_NEW;
        // The top bit is set to show that the id keeps all 32 bits when it is written.
        in.playerId = 0x80000001u;
        in.oppId = 77;
        in.vsRole = 3;
        in.vsWeaponId = 5414;
        in.vsHeadGearId = 5412;
        in.score = 123456;
        in.vsStage = 2;
        for (size_t i = 0; i < c.n; ++i) {
            stuOnlineMapInfo_tag m;
            m.mapId = int32_t(100 + i);
            m.enemyY = -int32_t(i);
            in.mapRecord.push_back(m);
        }
        for (size_t i = 0; i < c.m; ++i) in.stateNodes.push_back({int32_t(i % 9), int32_t(10 * i), int32_t(i + 1)});
        std::vector<uint8_t> b = RunUpload::build(in);
        // Eleven head words and the node count make 48 bytes, so 17 maps and 42 nodes give 48 +
        // 748 + 504 = 1300. The size has to hold before le32 may read.
        ASSERT_EQ(b.size(), 48 + 44 * c.n + 12 * c.m);
        // The fourth word is the length of what follows the first three words and itself short of
        // none: 1300 bytes in all hold 1288 here.
        const int32_t head[] = {REQ_UPLOAD_RUN,
                                int32_t(0x80000001u),
                                RPL_RUN_SAVED,
                                int32_t(36 + 44 * c.n + 12 * c.m),
                                77,
                                3,
                                5414,
                                5412,
                                123456,
                                2,
                                int32_t(c.n)};
        for (size_t k = 0; k < 11; ++k) EXPECT_EQ(le32(b, 4 * k), head[k]) << k;
        for (size_t i = 0; i < c.n; ++i) {
            // Checks the first and the last word of each 44-byte map record, which would show a
            // field left out in between.
            EXPECT_EQ(le32(b, 44 + 44 * i), int32_t(100 + i));
            EXPECT_EQ(le32(b, 44 + 44 * i + 40), -int32_t(i));
        }
        // The node count comes right after the map records, at byte 792 for 17 maps.
        const size_t nodes = 44 + 44 * c.n;
        EXPECT_EQ(le32(b, nodes), int32_t(c.m));
        for (size_t i = 0; i < c.m; ++i) {
            EXPECT_EQ(le32(b, nodes + 4 + 12 * i), int32_t(i % 9));
            EXPECT_EQ(le32(b, nodes + 4 + 12 * i + 4), int32_t(10 * i));
            EXPECT_EQ(le32(b, nodes + 4 + 12 * i + 8), int32_t(i + 1));
        }
    }
}

TEST(RunUpload, ScoreOnlyAfterTheOpponentsTrack) {
    for (int32_t state : {0, 1, 2, 3}) {
        RunUploadInput in;
        in.matchState = state;
        in.playerId = 9;
        in.oppId = 4;
        in.score = 31337;
        in.stateNodes.resize(5);
        std::vector<uint8_t> b = RunUpload::build(in);
        // In states 1 and 3 the five nodes are left out and only five words are sent. The other
        // states send the whole run: 48 bytes plus 5 nodes of 12.
        if (state == 1 || state == 3) {
            ASSERT_EQ(b.size(), 20u) << state;
            const int32_t want[] = {REQ_UPLOAD_SCORE, 9, RPL_SCORE_SAVED, 4, 31337};
            for (size_t k = 0; k < 5; ++k) EXPECT_EQ(le32(b, 4 * k), want[k]);
        } else {
            EXPECT_EQ(b.size(), 48u + 60u) << state;
        }
    }
}
