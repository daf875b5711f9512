// The search by name against the game server in process: a player found shows on the result line
// and can be challenged (the duel screen follows the server's answer), nobody found and one's own
// name show the notice and take an earlier result away, the name box's limit, and back to the
// lobby. Screenshots of a result, a long name and the notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "online/CGameState_GameRank.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/OnlineSession.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CCLayer_Wait.h"
#include "toolkit/CCMyEditBox.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"

namespace {

constexpr int kDuelStandIn = 6106;
const std::string kLongName = "Sir Bartholomew Longbottom-Smyth";  // 32 bytes: no room for a zero

using Search = CGameState_GameRank;

class PlayerSearchTest : public fixtures::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(online.start(client()));
        me = server.game().addPlayer("Ann", 3);
        ben = server.game().addPlayer("Ben", 9);
        profile().appSave.playerId = static_cast<uint32_t>(me);
        profile().gameMode = MODE_ONLINE;
    }
    void TearDown() override {
        online.stop();
        ScreenTest::TearDown();
    }
    static CUserData& client() { return profile().userData; }

    Search* showSearch() {
        eng::Scene* scene = ScreenRegistry::makeScene(LinkedScreen::PlayerSearch);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        harness().show(scene);
        return screen<Search>();
    }
    // Steps in real time until done() or ten seconds have gone; whether it held.
    bool stepUntilReal(const std::function<bool()>& done) { return fixtures::OnlineSession::waitFor(harness(), done); }
    // Types the name into the box as the player does and presses search; waits for the answer.
    void searchFor(Search* search, const std::string& name) {
        ASSERT_NE(search->getNameBox(), nullptr);
        tapCentre(search->getNameBox());
        harness().step();
        ASSERT_TRUE(search->getNameBox()->isEditing());
        search->getNameBox()->setText("");
        if (!name.empty()) {
            ASSERT_TRUE(eng::EditBox::handleTextInput(name.c_str()));
        }
        tapCentre(search->getSearchButton());
        harness().step();
        ASSERT_TRUE(stepUntilReal([] { return !CCLayer_Wait::IsShow(); }));
        harness().step();  // the answer is read on the next frame
    }
    // The last request the server took.
    OnlineRequest lastRequest() {
        OnlineRequest r;
        const auto all = server.game().received();
        EXPECT_FALSE(all.empty());
        if (!all.empty()) {
            EXPECT_EQ(net::decodeRequest(all.back(), r), net::RequestStatus::Ok);
            lastBody = all.back();
        }
        return r;
    }
    static std::string shownText(Search* s, int tag) {
        auto* label = dynamic_cast<eng::Label*>(s->getChildByTag(tag));
        return label ? label->getString() : std::string("<none>");
    }
    static eng::Rect worldBox(const eng::Node* node) {
        const eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(0, 0));
        const eng::Size s = node->getContentSize();
        const eng::Vec2 b = node->convertToWorldSpace(eng::Vec2(s.width, s.height));
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    // The result's labels stand inside the result frame, less its margin, clear of each other and
    // of the challenge button.
    void expectResultFits(Search* s) {
        std::vector<eng::Scale9Sprite*> frames;
        for (eng::Node* child : s->getChildren())
            if (auto* f = dynamic_cast<eng::Scale9Sprite*>(child); f && f->getPositionY() == Search::kResultY)
                frames.push_back(f);
        ASSERT_EQ(frames.size(), 1u) << "one result frame";
        const eng::Rect frame = worldBox(frames[0]);
        const float m = PanelParts::kInnerMargin;
        const eng::Rect button = worldBox(s->getChallengeButton());
        float right = frame.minX() + m;
        for (int tag : {Search::TAG_LEVEL, Search::TAG_NAME}) {
            auto* label = dynamic_cast<eng::Label*>(s->getChildByTag(tag));
            ASSERT_NE(label, nullptr);
            const eng::Rect box = worldBox(label);
            EXPECT_GE(box.minX(), right - 0.5f) << label->getString();
            EXPECT_GE(box.minY(), frame.minY() - 0.5f) << label->getString();
            EXPECT_LE(box.maxY(), frame.maxY() + 0.5f) << label->getString();
            EXPECT_LE(box.maxX(), button.minX()) << label->getString();
            EXPECT_EQ(label->getLineCount(), 1) << label->getString();
            right = box.maxX();
        }
        EXPECT_LE(button.maxX(), frame.maxX() - m);
    }

    fixtures::OnlineSession online;
    fixtures::LoopbackGameServer& server = online.server();
    int32_t me = 0;
    int32_t ben = 0;
    std::vector<uint8_t> lastBody;
};

TEST_F(PlayerSearchTest, APlayerFoundShowsOnTheResultLineAndNobodyFoundTakesItAway) {
    Search* search = showSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getChallengeButton(), nullptr);
    harness().step(5);
    screenshot("search_empty");
    searchFor(search, "Ben");
    OnlineRequest sent = lastRequest();
    EXPECT_EQ(sent.type, REQ_SEARCH_NAME);
    EXPECT_EQ(sent.playerId, me);
    EXPECT_EQ(sent.text, "Ben");
    EXPECT_EQ(lastBody.size(), 16u + 3u);
    ASSERT_NE(search->getChallengeButton(), nullptr);
    EXPECT_EQ(search->getShownPerson().playerId, ben);
    EXPECT_EQ(shownText(search, Search::TAG_LEVEL), "Lv9");
    EXPECT_EQ(shownText(search, Search::TAG_NAME), "Ben");
    EXPECT_EQ(search->getChildByTag(Search::TAG_NOT_FOUND), nullptr);
    expectResultFits(search);
    screenshot("search_result");

    struct Case {
        const char* name;
        std::string typed;
    };
    const Case misses[] = {{"nobody of the name", "Zed"}, {"one's own name", "Ann"}, {"an empty box", ""}};
    for (const Case& c : misses) {
        SCOPED_TRACE(c.name);
        searchFor(search, "Ben");  // a result first
        ASSERT_NE(search->getChallengeButton(), nullptr);
        searchFor(search, c.typed);
        EXPECT_EQ(lastRequest().text, c.typed);
        EXPECT_EQ(search->getChallengeButton(), nullptr);  // no challenge left for the old answer
        EXPECT_EQ(search->getChildByTag(Search::TAG_LEVEL), nullptr);
        EXPECT_EQ(search->getChildByTag(Search::TAG_NAME), nullptr);
        eng::Node* notice = search->getChildByTag(Search::TAG_NOT_FOUND);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(fixtures::labelTexts(notice), std::vector<std::string>{PanelParts::text(1041)});
        if (c.typed == "Zed") {
            harness().step(5);
            screenshot("search_not_found");
        }
        harness().step(static_cast<int>(Search::kNoticeSeconds * 60) + 5);
        EXPECT_EQ(search->getChildByTag(Search::TAG_NOT_FOUND), nullptr);  // gone after two seconds
    }
    EXPECT_EQ(lastBody.size(), 16u);  // the empty box sends a length of 0
}

TEST_F(PlayerSearchTest, TheNameBoxTakesFourCharactersAndSendsTheirBytes) {
    const std::string e = "\xC3\xA9";  // two bytes
    server.game().addPlayer(e + e + e + e, 4);
    Search* search = showSearch();
    ASSERT_NE(search, nullptr);
    searchFor(search, e + e + e + e + e);  // a fifth character is not taken
    EXPECT_EQ(search->getNameBox()->getText(), e + e + e + e);
    EXPECT_EQ(lastRequest().text, e + e + e + e);
    EXPECT_EQ(lastBody.size(), 24u);
    EXPECT_EQ(shownText(search, Search::TAG_NAME), e + e + e + e);
}

TEST_F(PlayerSearchTest, ALongNameFromTheServerIsShownWholeInsideTheLine) {
    // A 32-byte name without a terminator, straight from the server.
    OnlineReply person;
    person.type = RPL_PERSON;
    person.person.playerId = ben;
    person.person.level = 25;
    net::setFieldText(person.person.name, kLongName);
    server.game().scriptReply(REQ_SEARCH_NAME, net::encodeReply(person));
    Search* search = showSearch();
    ASSERT_NE(search, nullptr);
    searchFor(search, "Sir");
    EXPECT_EQ(shownText(search, Search::TAG_NAME), kLongName);
    EXPECT_EQ(shownText(search, Search::TAG_LEVEL), "Lv25");
    expectResultFits(search);
    screenshot("search_result_long_name");
}

TEST_F(PlayerSearchTest, ChallengingThePlayerFoundOpensTheDuelScreenAfterTheAnswer) {
    ScreenRegistry::registerScreen(LinkedScreen::Duel, &fixtures::markedScene<kDuelStandIn>);
    Search* search = showSearch();
    ASSERT_NE(search, nullptr);
    searchFor(search, "Ben");
    ASSERT_NE(search->getChallengeButton(), nullptr);
    tapCentre(search->getChallengeButton());
    harness().step();
    ASSERT_TRUE(stepUntilReal([] { return runningScene() && runningScene()->getTag() == kDuelStandIn; }));
    search = nullptr;  // replaced
    OnlineRequest sent = lastRequest();
    EXPECT_EQ(sent.type, REQ_MATCH_PLAYER);
    EXPECT_EQ(sent.targetId, ben);
    EXPECT_EQ(client().curMatch.oppId, ben);
    EXPECT_EQ(net::fieldText(client().curMatch.oppName), "Ben");
    const auto matches = server.game().matches();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].side[0], me);  // the challenger plays first
    EXPECT_EQ(matches[0].side[1], ben);
    EXPECT_FALSE(CCLayer_Wait::IsShow());
}

TEST_F(PlayerSearchTest, AChallengeAnsweredByANoticeStaysOnTheSearch) {
    ScreenRegistry::registerScreen(LinkedScreen::Duel, &fixtures::markedScene<kDuelStandIn>);
    client().curMatch.oppId = 4242;  // the match of an earlier reply
    OnlineReply notice;
    notice.type = RPL_NOTICE;
    server.game().scriptReply(REQ_MATCH_PLAYER, net::encodeReply(notice));
    Search* search = showSearch();
    ASSERT_NE(search, nullptr);
    searchFor(search, "Ben");
    ASSERT_NE(search->getChallengeButton(), nullptr);
    tapCentre(search->getChallengeButton());
    harness().step();
    ASSERT_TRUE(stepUntilReal([] { return !CCLayer_Wait::IsShow(); }));
    harness().step(3);
    EXPECT_FALSE(client().take(DoneFlag::MatchPlayer));
    EXPECT_EQ(screen<Search>(), search);  // the busy message shows over the search
    EXPECT_NE(search->getChallengeButton(), nullptr);
}

TEST_F(PlayerSearchTest, AVisitStartsWithoutAnEarlierAnswerAndBackLeadsToTheLobby) {
    client().foundPerson.playerId = ben;  // the answer of an earlier visit
    Search* search = showSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(client().foundPerson.playerId, 0);
    client().raise(DoneFlag::SearchName);  // a late flag shows nobody, never the old answer
    harness().step();
    EXPECT_EQ(search->getChallengeButton(), nullptr);
    harness().keyBack();
    harness().step();
    EXPECT_TRUE(eng::Director::shared().isInTransition());  // through the fade
    search = nullptr;
    ASSERT_TRUE(stepUntil([] { return !eng::Director::shared().isInTransition(); }, 60));
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_ONLINE);
    EXPECT_TRUE(server.game().received().empty());  // nothing was sent without a press
}

}  // namespace
