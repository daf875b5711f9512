// A whole duel between two built kwed programs against one game server in process, as two people
// play it: A challenges B from its list of duels and runs round 1; B plays its turn against A's
// recorded run and then its fresh round 2; A plays its last turn against B's recorded run and the
// server decides; each opens its box, and the win and the loss are paid and counted once, however
// often the decided duel is seen again. Each step is a run of its own of the program (the same
// data directory, started again from the title), and every touch after a request leaves the
// reply many frames, so no step depends on a reply arriving within a few frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/SaveIndexes.h"
#include "net/logic/OnlineRecords.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/KwedPlayer.h"
#include "tests/fixtures/LoopbackGameServer.h"

namespace e2eplay {
namespace {

// Frames left after a touch that sends a request, before the next touch: the reply may take many
// frames (more under the sanitizers), and every screen on the way waits for its touch.
constexpr long kReplyGap = 150;
// Frames from the play button to the duel screen again: the runner, left alone, dies on the
// first obstacles of its track, long before.
constexpr long kTurnFrames = 1500;
constexpr long kTurnCycle = 30;
// Frames after a touch that sends nothing.
constexpr long kTouchGap = 60;
// Frames after the box's answer until the box has opened and gone.
constexpr long kBoxOpening = kReplyGap + 240;

// From the title to the online lobby; the frame the lobby stands at. On the day's first login the
// daily reward comes first (and again should the day turn while the test runs): the back button
// in the same place on it and on the lobby leads to the main menu either way, and the duel mark,
// pressed again, to the lobby.
long toLobby(InputScript& s) {
    long f = kTitleFrame;
    s.tap(f, at::kTitle);
    f += kTouchGap;
    s.tap(f, at::kOnlineEntry);
    f += kReplyGap;
    s.tap(f, at::kPanelBack);
    f += kTouchGap;
    s.tap(f, at::kOnlineEntry);
    return f + kReplyGap;
}

// A first login: two players of the server.
InputScript logIn() {
    InputScript s;
    toLobby(s);
    return s;
}

// A turn from the duel screen: the play button, then, over the whole run and until long after
// the runner, left alone, has died, the same three touches again and again, each of which lands
// on nothing but its own button and a message box: the revive offer's no, the level-up panel's
// ok, should the run reach a new level, and the result screen's way back to the duel, which sends
// the run; the next no or ok closes the message of its upload, and the duel screen comes again.
// How long the runner lasts depends on the track the run makes, so no touch waits on its death.
long turn(InputScript& s, long f) {
    s.tap(f, at::kDuelPlay);
    for (long t = f + kReplyGap; t < f + kTurnFrames; t += kTurnCycle)
        s.tap(t, at::kGiveUp).tap(t + kTurnCycle / 3, at::kLevelUpOk).tap(t + 2 * kTurnCycle / 3, at::kResultToDuel);
    return f + kTurnFrames + kReplyGap;
}

// From the title to the duel screen of the newest duel in the list (or, with quickMatch, of a
// new duel against the rival the server picks).
long toDuel(InputScript& s, bool quickMatch = false) {
    long f = toLobby(s);
    s.tap(f, at::kLobbyDuel);
    f += kReplyGap;
    s.tap(f, quickMatch ? at::kQuickMatch : at::kFirstCard);
    return f + kReplyGap;
}

// A challenges and runs round 1.
InputScript challengeAndRound1() {
    InputScript s;
    turn(s, toDuel(s, true));
    return s;
}

// B runs A's recorded track beside A, then a fresh track of its own.
InputScript replayAndRound2() {
    InputScript s;
    turn(s, turn(s, toDuel(s)));
    return s;
}

// A runs B's recorded track beside B: the last turn.
InputScript lastTurn() {
    InputScript s;
    turn(s, toDuel(s));
    return s;
}

// The decided duel from the list, its box pressed and, once it has opened, pressed where it
// stood.
InputScript openBox() {
    InputScript s;
    const long f = toDuel(s);
    s.tap(f, at::kDuelBox).tap(f + kBoxOpening, at::kDuelBox);
    return s;
}

// Back at the list after the box: its card of the decided duel pressed again (the server answers
// with a new duel of the pair), where the box stood pressed, and back.
InputScript visitAgain() {
    InputScript s;
    const long f = toDuel(s);
    s.tap(f, at::kDuelBox).tap(f + kTouchGap, at::kDuelBack);
    return s;
}

long framesOf(const InputScript& s) { return s.lastFrame() + kReplyGap; }

int32_t idOf(const KwedOutcome& o) { return static_cast<int32_t>(o.save.playerId); }

// How many requests of the type the player sent.
int requestsOf(fixtures::LoopbackGameServer& server, int32_t type, int32_t player) {
    int n = 0;
    for (const std::vector<uint8_t>& body : server.game().received()) {
        OnlineRequest r;
        if (net::decodeRequest(body, r) == net::RequestStatus::Ok && r.type == type && r.playerId == player) ++n;
    }
    return n;
}

// What the box paid and counted: the save after it against the save before.
struct Payout {
    int32_t wins, losses, gold, totalGold, diamonds, totalDiamonds, trial2, trial3;
};
Payout paidBetween(const stuAppSave_tag& before, const stuAppSave_tag& after) {
    return {after.vsWins - before.vsWins,
            after.vsLosses - before.vsLosses,
            after.gold - before.gold,
            after.stats[STAT_TOTAL_GOLD] - before.stats[STAT_TOTAL_GOLD],
            after.diamonds - before.diamonds,
            after.totalDiamonds - before.totalDiamonds,
            after.trialRuns[0] - before.trialRuns[0],
            after.trialRuns[1] - before.trialRuns[1]};
}
void expectPaid(const Payout& p, bool won, const std::string& who) {
    SCOPED_TRACE(who);
    EXPECT_EQ(p.wins, won ? 1 : 0);
    EXPECT_EQ(p.losses, won ? 0 : 1);
    const int32_t gold = won ? GameServer::kWinGold : GameServer::kLossGold;
    EXPECT_EQ(p.gold, gold);
    EXPECT_EQ(p.totalGold, gold);
    EXPECT_EQ(p.diamonds, won ? GameServer::kWinDiamonds : 0);
    EXPECT_EQ(p.totalDiamonds, won ? GameServer::kWinDiamonds : 0);
    EXPECT_EQ(p.trial2, 0);
    EXPECT_EQ(p.trial3, 0);
}

void expectRan(const KwedOutcome& o) {
    EXPECT_EQ(o.exitCode, 0) << o.log;
    EXPECT_TRUE(o.saveRead) << o.log;
}

}  // namespace

TEST(WholeDuel, TwoProgramsPlayADuelToItsBoxesEachCountedOnce) {
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());
    const std::string address = server.host() + ":" + std::to_string(server.port());
    KwedPlayer a("whole-a"), b("whole-b");
    ASSERT_TRUE(a.ok());
    ASSERT_TRUE(b.ok());

    // Both log in (the day's reward on the way): two players of the server.
    std::vector<KwedOutcome> in = playTogether({&a, &b}, {logIn(), logIn()}, framesOf(logIn()), address);
    for (const KwedOutcome& o : in) expectRan(o);
    const int32_t idA = idOf(in[0]), idB = idOf(in[1]);
    ASSERT_TRUE(server.game().hasPlayer(idA) && server.game().hasPlayer(idB));
    ASSERT_NE(idA, idB);

    // A: quick match against the only other player, and round 1 on a fresh track.
    const InputScript round1 = challengeAndRound1();
    expectRan(a.play(round1, framesOf(round1), address));
    std::vector<GameServer::Match> m = server.game().matches();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].side[0], idA);
    EXPECT_EQ(m[0].side[1], idB);
    ASSERT_EQ(m[0].state, MS_SIDE1_REPLAY);
    EXPECT_GT(m[0].side0Score1, 0);
    EXPECT_TRUE(m[0].runs[0].present);

    // B: its turn on A's recorded track, then round 2 on a fresh one.
    const InputScript round2 = replayAndRound2();
    const KwedOutcome afterB = b.play(round2, framesOf(round2), address);
    expectRan(afterB);
    EXPECT_EQ(requestsOf(server, REQ_DOWNLOAD_RUN, idB), 1);
    m = server.game().matches();
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].state, MS_SIDE0_REPLAY);
    EXPECT_GT(m[0].side1Score1, 0);
    EXPECT_GT(m[0].side1Score2, 0);
    EXPECT_TRUE(m[0].runs[1].present);

    // A: its turn on B's recorded track; the server decides.
    const InputScript last = lastTurn();
    const KwedOutcome afterA = a.play(last, framesOf(last), address);
    expectRan(afterA);
    EXPECT_EQ(requestsOf(server, REQ_DOWNLOAD_RUN, idA), 1);
    m = server.game().matches();
    ASSERT_EQ(m.size(), 1u);
    const GameServer::Match decided = m[0];
    EXPECT_GT(decided.side0Score2, 0);
    ASSERT_NE(decided.result, MR_OPEN);
    const int64_t totalA = int64_t(decided.side0Score1) + decided.side0Score2;
    const int64_t totalB = int64_t(decided.side1Score1) + decided.side1Score2;
    const bool aWon = totalA >= totalB;
    EXPECT_EQ(decided.result, aWon ? MR_SIDE0_WON : MR_SIDE1_WON);
    // Nothing is counted before a box is paid.
    for (const KwedOutcome* o : {&afterA, &afterB}) {
        EXPECT_EQ(o->save.vsWins, 0);
        EXPECT_EQ(o->save.vsLosses, 0);
    }
    EXPECT_EQ(decided.boxOpened[0], 0);
    EXPECT_EQ(decided.boxOpened[1], 0);

    // Both open their boxes: the win and the loss paid and counted.
    std::vector<KwedOutcome> boxes = playTogether({&a, &b}, {openBox(), openBox()}, framesOf(openBox()), address);
    for (const KwedOutcome& o : boxes) expectRan(o);
    m = server.game().matches();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].boxOpened[0], 1);
    EXPECT_EQ(m[0].boxOpened[1], 1);
    EXPECT_EQ(requestsOf(server, REQ_OPEN_BOX, idA), 1);
    EXPECT_EQ(requestsOf(server, REQ_OPEN_BOX, idB), 1);
    expectPaid(paidBetween(afterA.save, boxes[0].save), aWon, "A");
    expectPaid(paidBetween(afterB.save, boxes[1].save), !aWon, "B");

    // Visited again, the decided duel pays and counts nothing more: its card brings a new duel.
    std::vector<KwedOutcome> again =
        playTogether({&a, &b}, {visitAgain(), visitAgain()}, framesOf(visitAgain()), address);
    for (size_t i = 0; i < again.size(); ++i) {
        expectRan(again[i]);
        const Payout p = paidBetween(boxes[i].save, again[i].save);
        EXPECT_EQ(p.wins, 0);
        EXPECT_EQ(p.losses, 0);
        EXPECT_EQ(p.gold, 0);
        EXPECT_EQ(p.diamonds, 0);
        EXPECT_EQ(p.totalDiamonds, 0);
    }
    m = server.game().matches();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].result, decided.result);
    EXPECT_EQ(m[0].boxOpened[0], 1);
    EXPECT_EQ(m[0].boxOpened[1], 1);
    EXPECT_EQ(m[1].result, MR_OPEN);
    EXPECT_EQ(m[1].state, MS_SIDE0_NEW);
    EXPECT_EQ(requestsOf(server, REQ_OPEN_BOX, idA), 1);
    EXPECT_EQ(requestsOf(server, REQ_OPEN_BOX, idB), 1);
    server.stop();
}

}  // namespace e2eplay
