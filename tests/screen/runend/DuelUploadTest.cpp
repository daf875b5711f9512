// The end of a duel run: the result screen's lower button uploads the run through the server
// client, the whole run after a fresh track and the score alone after the opponent's; the upper
// button leaves for the main menu and sends nothing.
#include "run/GameState_Game_End.h"
#include "tests/screen/runend/RunEndScreen.h"
#include "toolkit/CCLayer_Wait.h"

using runendtest::RunEndScreen;

namespace {
// Differs from the opponent's id below, so a body with the two ids swapped fails the checks.
constexpr uint32_t kPlayerId = 4242;
constexpr int32_t kOppId = 77;
}  // namespace

TEST_F(RunEndScreen, DuelResultButtonsUploadOrLeave) {
    enum class Expect { WholeRun, ScoreOnly, Nothing };
    struct Case {
        const char* name;
        int32_t matchState;
        bool lower;
        Expect sent;
    };
    const Case cases[] = {
        {"fresh track (state 0)", MS_SIDE0_NEW, true, Expect::WholeRun},
        {"opponent's track (state 1)", MS_SIDE1_REPLAY, true, Expect::ScoreOnly},
        {"main menu", MS_SIDE0_NEW, false, Expect::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one process-wide generator; seeding it here starts each run from the
        // same state, whatever the case before it drew.
        RandomSource::game().seed48(kSeed);
        // The fixture's transport lives through all three cases. Without this, the second upload
        // would be counted together with the first and the size check of 1 would fail.
        transport_.bodies.clear();
        profile().gameMode = MODE_ONLINE;
        profile().vsRevives = 2;  // the next death ends the duel run
        profile().appSave.playerId = kPlayerId;
        profile().duelRun.replay = false;
        profile().duelRun.oppId = kOppId;
        profile().duelRun.matchState = c.matchState;
        CGameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(untilPanel(CGameLayer::TAG_END_PANEL));
        auto* end = dynamic_cast<GameState_Game_End*>(layer->getChildByTag(CGameLayer::TAG_END_PANEL));
        ASSERT_NE(end, nullptr);
        if (c.sent == Expect::WholeRun) screenshot("runend-duel-result");
        tapMenu(c.lower ? end->getLowerMenu() : end->getUpperMenu());

        if (c.sent == Expect::Nothing) {
            // The tap has already stepped one frame; this further one lets the change to the main
            // menu take place before the scene is looked at.
            harness().step(1);
            EXPECT_TRUE(transport_.bodies.empty());
            auto* scene = dynamic_cast<CGameScene*>(runningScene());
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->getState(), GS_MAIN_MENU);
            continue;
        }
        ASSERT_EQ(transport_.bodies.size(), 1u);
        // The transport never calls the completion, so the request stays pending and the wait
        // layer is still up here.
        EXPECT_TRUE(CCLayer_Wait::IsShow());
        const std::vector<uint8_t>& b = transport_.bodies[0];
        const int32_t score = layer->score;
        if (c.sent == Expect::ScoreOnly) {
            ASSERT_EQ(b.size(), 20u);
            // Five words of 4 bytes make the 20. There is no length word: the opponent stands at
            // offset 12, where the whole run's body has its length.
            const int32_t expected[5] = {REQ_UPLOAD_SCORE, int32_t(kPlayerId), 10, kOppId, score};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(le32(b, size_t(4 * i)), expected[i]) << i;
            continue;
        }
        const size_t n = profile().myMapRecord.size(), m = profile().myStateNodes.size();
        EXPECT_EQ(n % 12, 0u);
        EXPECT_GE(n, 12u);
        EXPECT_GE(m, 1u);  // at least the death
        // Eleven words (44 bytes), 44 bytes per segment, the node count (4), then 12 bytes per
        // node. With n = 12 and m = 1 that is 44 + 528 + 4 + 12 = 588.
        ASSERT_EQ(b.size(), 48 + 44 * n + 12 * m);
        struct Field {
            const char* name;
            size_t offset;
            int32_t value;
        };
        // The length counts from its own word on, so it is the body's size less 12: 576 for a body
        // of 588. The node count follows the segments, so its offset moves with n. A node's state
        // is its first word; m is at least 1 here, or the last offset would point before the
        // nodes.
        const Field fields[] = {
            {"type", 0, REQ_UPLOAD_RUN},
            {"player", 4, int32_t(kPlayerId)},
            {"reply", 8, 2},
            {"length", 12, int32_t(36 + 44 * n + 12 * m)},
            {"opponent", 16, kOppId},
            {"role", 20, profile().vsRole},
            {"weapon", 24, profile().vsWeaponId},
            {"headgear", 28, profile().vsHeadGearId},
            {"score", 32, score},
            {"stage", 36, profile().vsStage},
            {"segments", 40, int32_t(n)},
            {"nodes", 44 + 44 * n, int32_t(m)},
            {"last node's state", 48 + 44 * n + 12 * (m - 1), profile().myStateNodes.back().state},
        };
        for (const Field& f : fields) EXPECT_EQ(le32(b, f.offset), f.value) << f.name;
    }
}
