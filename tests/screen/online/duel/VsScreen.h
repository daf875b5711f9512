#pragma once
// The duel screen against kwed-server in process: the game's own client (this player) talks to
// the server over the loopback port with the waiting layer and the message box of the game; the
// opponent is a second player of the server, whose requests the test hands to the server
// directly. A match is brought to any state by both players' requests, and the duel screen is
// opened the way the lobby opens it, from the answer to a challenge.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CCImageManager.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "online/CGameState_VS.h"
#include "tests/fixtures/DrawnDigits.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/OnlineSession.h"
#include "tests/fixtures/RunRecordFor.h"
#include "tests/fixtures/SaveFileLayout.h"
#include "tests/screen/online/duel/DuelScreen.h"
#include "toolkit/CCLayer_Dialog.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

namespace dueltest {

using fixtures::all;
using fixtures::labelTexts;

// Where the player touches, in design points.
const eng::Vec2 kPlayButton(722, 74);
const eng::Vec2 kBackButton(78, 74);
const eng::Vec2 kAddFriend(527, 298);
const eng::Vec2 kBox(400, 399);

using namespace fixtures::savefile;

// The tag of the stand-in for the list of duels (its own screen is built elsewhere).
constexpr int kQuickMatchStandIn = 7001;

class VsScreen : public DuelScreen {
protected:
    using VS = CGameState_VS;

    void SetUp() override {
        DuelScreen::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(online.start(client()));
        profile().appSave.tutorialPending = 0;  // a player who has run before
        ScreenRegistry::registerScreen(LinkedScreen::QuickMatch, &fixtures::markedScene<kQuickMatchStandIn>);
    }
    void TearDown() override {
        online.stop();
        DuelScreen::TearDown();
    }

    static CUserData& client() { return profile().userData; }
    static VS* vs() { return screen<VS>(); }
    int32_t me() const { return static_cast<int32_t>(profile().appSave.playerId); }

    // Steps frames in real time until every request of the client is answered; whether it was.
    bool settle(double limitSeconds = 10) {
        if (!online.settle(harness(), limitSeconds)) return false;
        harness().step();
        return true;
    }

    // This player's login, from the main menu's online entry; the lobby stands afterwards.
    void logIn() {
        client().send(net::makeRequest(REQ_LOGIN, 0));
        ASSERT_TRUE(settle());
        ASSERT_NE(me(), 0);
        (void)client().take(DoneFlag::Login);
    }

    // A request of the opponent (or of anyone), straight to the server.
    OnlineReply as(int32_t who, OnlineRequest r) {
        r.playerId = who;
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(server.game().handle(net::encodeRequest(r)), reply), net::ReplyStatus::Ok);
        return reply;
    }
    OnlineReply as(int32_t who, int32_t type, int32_t target) { return as(who, net::makeRequest(type, who, target)); }
    OnlineReply uploadRun(int32_t who, int32_t opponent, int32_t score,
                          const std::vector<stuOnlineMapInfo_tag>& maps = {},
                          const std::vector<stuOnlineStateNode_tag>& nodes = {}) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, who);
        r.runHead = {opponent, 2, 0, 0, score, 1};
        r.mapInfos = maps.empty() ? fixtures::runRecordFor(score) : maps;
        r.stateNodes = nodes;
        return as(who, r);
    }
    OnlineReply uploadScore(int32_t who, int32_t opponent, int32_t score) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_SCORE, who, opponent);
        r.score = score;
        return as(who, r);
    }
    // A whole match played on the server: the challenger is side 0; the totals decide.
    OnlineReply decidedMatch(int32_t side0, int32_t side1, int32_t s0a, int32_t s1a, int32_t s1b, int32_t s0b) {
        as(side0, REQ_MATCH_PLAYER, side1);
        uploadRun(side0, side1, s0a);
        uploadScore(side1, side0, s1a);
        uploadRun(side1, side0, s1b);
        return uploadScore(side0, side1, s0b);
    }

    // This player challenges the opponent from the lobby, and the lobby opens the duel screen
    // with the answer; the screen after its first frame.
    VS* challenge(int32_t opponent) {
        if (runningState() != GS_ROLE_CHOOSE_ONLINE) showState(GS_ROLE_CHOOSE_ONLINE);
        client().send(net::makeRequest(REQ_MATCH_PLAYER, me(), opponent));
        CCLayer_Wait::ShowWait();
        EXPECT_TRUE(settle());
        harness().step();
        VS* screen = vs();
        EXPECT_NE(screen, nullptr) << "the lobby did not open the duel screen";
        return screen;
    }
    // Builds the duel screen again on the match the client holds, as the run's return does.
    VS* rebuild() {
        EXPECT_TRUE(ScreenRegistry::replaceWith(LinkedScreen::Duel));
        harness().step();
        return vs();
    }

    // Taps a point and runs the request it sends to its answer.
    void tapAndSettle(eng::Vec2 at) {
        harness().tap(at);
        harness().step();
        ASSERT_TRUE(settle());
    }

    // The last request the server received, decoded.
    OnlineRequest lastRequest() {
        std::vector<std::vector<uint8_t>> got = server.game().received();
        OnlineRequest r;
        if (!got.empty()) (void)net::decodeRequest(got.back(), r);
        return r;
    }

    // The texts of the labels directly on the screen or on one of its layers, in tree order.
    static std::vector<std::string> textsOf(eng::Node* node) { return labelTexts(node); }
    static std::string text(unsigned id) { return PanelParts::text(id); }
    static eng::Label* labelAt(eng::Node* root, eng::Vec2 at) {
        for (eng::Label* l : all<eng::Label>(root))
            if (l->getParent() && l->getParent()->convertToWorldSpace(l->getPosition()) == at) return l;
        return nullptr;
    }

    // Whether a sprite under root shows image id.
    static bool showsImage(eng::Node* root, int id) {
        eng::SpriteFrame* frame = CCImageManager::shared()->GetCCFrameById(id);
        if (!frame) return false;
        for (eng::Sprite* s : all<eng::Sprite>(root)) {
            eng::SpriteFrame* f = s->displayFrame();
            if (f && f->getTexture() == frame->getTexture() && f->getRect() == frame->getRect()) return true;
        }
        return false;
    }
    static int skeletonId(const CCSpineNode* node) {
        return node && node->getSpineExp() ? static_cast<int>(node->getSpineExp()->id) : -1;
    }
    static eng::Rect worldBox(const eng::Node* node) {
        const eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(0, 0));
        const eng::Vec2 b =
            node->convertToWorldSpace(eng::Vec2(node->getContentSize().width, node->getContentSize().height));
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // Every label of the screen lies inside the window, and inside the inner part of the framed
    // plate it stands on.
    static void expectTextsInside(eng::Node* root) {
        const eng::Rect window(0, 0, 800, 480);
        for (eng::Label* label : all<eng::Label>(root)) {
            if (label->getString().empty()) continue;
            const eng::Rect box = worldBox(label);
            eng::Rect outer = window;
            for (eng::Node* n = label->getParent(); n; n = n->getParent()) {
                if (auto* plate = dynamic_cast<eng::Scale9Sprite*>(n)) {
                    const eng::Rect p = worldBox(plate);
                    const float m = PanelParts::kInnerMargin;
                    outer = eng::Rect(p.minX() + m, p.minY() + m, p.size.width - 2 * m, p.size.height - 2 * m);
                    break;
                }
            }
            EXPECT_TRUE(box.minX() >= outer.minX() - 0.5f && box.maxX() <= outer.maxX() + 0.5f &&
                        box.minY() >= outer.minY() - 0.5f && box.maxY() <= outer.maxY() + 0.5f)
                << '"' << label->getString() << "\" at (" << box.minX() << ", " << box.minY() << ") - (" << box.maxX()
                << ", " << box.maxY() << ")";
        }
    }

    fixtures::OnlineSession online;
    fixtures::LoopbackGameServer& server = online.server();
};

}  // namespace dueltest
