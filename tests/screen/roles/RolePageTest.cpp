// The role and stage page: reached from the main menu, its cards, buying and trying roles, the
// dress-up preview, go in single play and in the lobby, and the buttons that lead elsewhere.
#include <gtest/gtest.h>

#include <cstdio>

#include "RolesScreen.h"
#include "core/logic/ImageIds.h"
#include "core/logic/OutfitTable.h"
#include "engine/EditBox.h"
#include "menus/CGameState_MainMenu.h"
#include "menus/CGameState_Shop.h"
#include "net/logic/OnlineRequest.h"
#include "run/CGameLayer.h"
#include "run/CGamePlayer.h"
#include "toolkit/CCLayer_Wait.h"
#include "unit/net/FakeOnline.h"

using namespace rolestest;
using eng::Vec2;

namespace {

// Shared fixture for the page tests. The static helpers find a card, price, trial count or figure
// by the tag and design position the page gives it, so moving the page's layout means changing the
// numbers here too. They look the page up afresh on each call, which keeps them usable after the
// page rebuilds its nodes.
class RolePage : public RolesScreen {
protected:
    // The frame button of a role's card.
    static eng::MenuItemSprite* cardItem(int role) {
        Page* p = page();
        if (!p) return nullptr;
        // Cards stand 200 points apart from x 101, so role 2 is looked for at (501, 300). Tag and
        // position must both match, because a role number is a small tag that another item in some
        // menu of the page could carry as well.
        const Vec2 at(101 + 200.0f * static_cast<float>(role), 300);
        for (CCMyMenu* menu : all<CCMyMenu>(p))
            for (eng::MenuItemSprite* item : all<eng::MenuItemSprite>(menu))
                if (item->getTag() == role && item->getPosition() == at) return item;
        return nullptr;
    }
    // The price drawn under a role's card ("" when none).
    static std::string cardPrice(int role) {
        Page* p = page();
        // The price is a direct child of the page, not of the card, so it is found by its exact
        // place: for role 1 that is (288, 251). Call this with the page open, since p is used
        // without a null check.
        const Vec2 at(101 + 200.0f * static_cast<float>(role) - 13, 251);
        for (eng::Node* child : p->getChildren())
            if (auto* n = dynamic_cast<CDrawNumber*>(child); n && n->getPosition() == at)
                return digitsShown(n, IMG_DIGITS_PRICE);
        return "";
    }
    // The trial-run count on a role's card ("" when none).
    static std::string cardTrials(int role) {
        eng::MenuItemSprite* item = cardItem(role);
        // A missing card gives a text of its own, so a test that expects "" for no count fails
        // instead of passing by accident.
        if (!item) return "<no card>";
        // The loop returns on its first number; a card without one falls through to "".
        for (CDrawNumber* n : all<CDrawNumber>(item->getNormalImage())) return digitsShown(n, IMG_DIGITS_PRICE);
        return "";
    }
    static CCSpineNode* figure(int role) {
        Page* p = page();
        return p ? dynamic_cast<CCSpineNode*>(p->getChildByTag(Page::TAG_FIGURE + role)) : nullptr;
    }
    // The attachments a figure shows on its head and over it, in that order.
    static std::vector<std::string> headgear(CCSpineNode* figure) {
        // Both bones are read because headgear can hang on either: one piece shows on "head",
        // another on "toushi". Comparing a single bone could miss a change of dress.
        std::vector<std::string> names = shownOn(figure, "head");
        for (std::string& name : shownOn(figure, "toushi")) names.push_back(name);
        return names;
    }
    // The server client's requests go to the test.
    void useTransport() { profile().userData.setTransport(&transport_); }
    void TearDown() override {
        // The profile holds a plain pointer to this fixture's transport_, so it is taken back
        // before the fixture ends and before the base class tears the game down. Tests that never
        // called useTransport pass through here too.
        profile().userData.setTransport(nullptr);
        RolesScreen::TearDown();
    }

    // Records what would have been sent. GoogleTest builds a new fixture for each test, so posts
    // starts empty every time and can be indexed from 0.
    FakeTransport transport_;
};

TEST_F(RolePage, PlaySoloOnTheMainMenuOpensThePageWithRoleZeroHighlighted) {
    showState<CGameState_MainMenu>(GS_MAIN_MENU);
    harness().tap(Vec2(500, 90));  // "Play Solo"
    harness().step();
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_SINGLE);
    expectFade();
    Page* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(profile().gameMode, MODE_SINGLE);
    EXPECT_EQ(p->getPageRole(), 0);
    EXPECT_FALSE(p->isOnline());
    EXPECT_EQ(p->getNameBox(), nullptr);  // single play has no name box or friend controls
    EXPECT_EQ(p->getChildByTag(Page::TAG_FRIEND_BUTTON), nullptr);
    EXPECT_EQ(p->getChildByTag(Page::TAG_FRIEND_TAB), nullptr);
    EXPECT_EQ(p->getGoItem()->getTag(), Page::TAG_GO);
    for (int r = 0; r < kRoleCount; ++r) EXPECT_NE(figure(r), nullptr) << r;
    harness().step(20);
    screenshot("rolepage-new-profile");
}

TEST_F(RolePage, EachCardShowsItsMarkLockTrialRunsAndPrice) {
    // One card's state and the look expected from it. An empty trialCount also means that no trial
    // icon may be drawn.
    struct Case {
        const char* what;
        int role;
        bool owned;
        int32_t trials;
        bool mark, lock;
        std::string trialCount, price;
    };
    // The rows run on one profile and what they write stays: role 3 is first seen locked and then
    // bought, in that order. currentRole is never touched, so role 0 keeps the mark throughout.
    const Case cases[] = {
        {"role 0, highlighted", 0, true, 0, true, false, "", ""},
        {"role 1, locked", 1, false, 0, false, true, "", "50"},
        {"role 2, on trial: its count instead of the lock, the price still", 2, false, 2, false, false, "2", "100"},
        {"role 3, locked", 3, false, 0, false, true, "", "150"},
        {"role 3, bought", 3, true, 0, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stuAppSave_tag& s = profile().appSave;
        s.roleOwned[c.role] = c.owned ? 1 : 0;
        // trialRunsOf gives a pointer that may be null, for a role without a trial counter; the
        // row's count is then not written.
        if (int32_t* t = s.trialRunsOf(c.role)) *t = c.trials;
        showPage();
        eng::MenuItemSprite* card = cardItem(c.role);
        ASSERT_NE(card, nullptr);
        // A card has separate images for its normal and pressed look. Both are checked, so that a
        // mark or lock doesn't vanish while a finger is on the card.
        for (eng::Node* image : {card->getNormalImage(), card->getSelectedImage()}) {
            EXPECT_EQ(showsImage(image, IMG_MARK_SELECTED), c.mark);
            EXPECT_EQ(showsImage(image, IMG_LOCK), c.lock);
            EXPECT_EQ(showsImage(image, IMG_ICON_TRIAL), !c.trialCount.empty());
        }
        EXPECT_EQ(cardTrials(c.role), c.trialCount);
        EXPECT_EQ(cardPrice(c.role), c.price);
    }
}

TEST_F(RolePage, FourDressedCards) {
    stuAppSave_tag& s = profile().appSave;
    s.roleOwned[1] = 1;
    // Each piece of headgear is set both as owned and as worn. The index is the wardrobe slot:
    // slot 3 shows as head_yuhangyuan, slot 1 as head_nanguatou.
    s.roleClothes[1].headOwned[3] = 1;
    s.roleClothes[1].headWorn[3] = 1;  // the pig wears the helmet
    s.roleClothes[0].headOwned[1] = 1;
    s.roleClothes[0].headWorn[1] = 1;  // the monkey the pumpkin
    // trialRuns is not indexed by role: entry 0 belongs to role 2, as the trial test below shows
    // with cardTrials(2).
    s.trialRuns[0] = 2;
    s.diamonds = 120;
    s.gold = 6400;
    saveProfile();
    showPage();
    EXPECT_EQ(shownOn(figure(0), "head"), std::vector<std::string>{"head_nanguatou"});
    EXPECT_EQ(shownOn(figure(1), "head"), std::vector<std::string>{"head_yuhangyuan"});
    EXPECT_EQ(shownOn(figure(2), "toushi"), std::vector<std::string>{"player4_tstg0"});
    // 150 frames end before the first change of try-on headgear, which the puff test below places
    // after frame 170, so role 3 still wears its first choice in the picture.
    harness().step(150);
    screenshot("rolepage-cards");
}

TEST_F(RolePage, BuyingRoleOneWith49And50Diamonds) {
    // Role 1 costs 50, so 49 is one short and 50 leaves exactly zero.
    profile().appSave.diamonds = 49;
    Page* p = showPage();
    harness().tap(cardFrame(1));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_PRICE_DIAMOND);
    // The page's own role moves to the tapped card while the question is open. The saved
    // currentRole is a separate value, found still at 0 after the cancel.
    EXPECT_EQ(p->getPageRole(), 1);
    // Confirming without enough diamonds swaps the price question for another dialog, so dialog()
    // has to be fetched again; a pointer kept from before would be stale.
    answerDialog(true);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_NO_DIAMOND);
    EXPECT_EQ(profile().appSave.diamonds, 49);
    EXPECT_EQ(profile().appSave.roleOwned[1], 0);
    answerDialog(false);  // cancel: everything as it was
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(profile().appSave.currentRole, 0);

    profile().appSave.diamonds = 50;
    // Cleared here so that the single confirm sound counted below belongs to this purchase and not
    // to the failed one.
    eng::AudioEngine::shared().clearHistory();
    harness().tap(cardFrame(1));
    answerDialog(true);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(profile().appSave.diamonds, 0);
    EXPECT_EQ(profile().appSave.roleOwned[1], 1);
    EXPECT_EQ(profile().appSave.currentRole, 1);
    // The file is read back as well as the profile, to show that buying saves at once. Ownership
    // is one byte per role, hence the + 1 for role 1.
    EXPECT_EQ(fileInt(kSaveDiamonds), 0);
    EXPECT_EQ(fileByte(CCTotalManager::kSaveFile, kSaveRoleOwned + 1), 1);
    EXPECT_EQ(fileInt(kSaveCurrentRole), 1);
    EXPECT_EQ(played("effect", SND_CONFIRM), 1);
    // Rebuilt with role 1 highlighted, without its lock, price or puff.
    ASSERT_EQ(page(), p);
    EXPECT_TRUE(showsImage(cardItem(1)->getNormalImage(), IMG_MARK_SELECTED));
    EXPECT_FALSE(showsImage(cardItem(1)->getNormalImage(), IMG_LOCK));
    EXPECT_EQ(cardPrice(1), "");
    harness().step();
    EXPECT_EQ(p->getChildByTag(Page::TAG_PUFF + 1), nullptr);
    // Role 2 is still locked, so it keeps its puff; just the bought role loses it.
    EXPECT_NE(p->getChildByTag(Page::TAG_PUFF + 2), nullptr);
}

TEST_F(RolePage, TheNotEnoughDiamondsQuestionOpensTheShopOverThePage) {
    Page* p = showPage();
    harness().tap(cardFrame(3));
    answerDialog(true);
    ASSERT_EQ(dialog()->getKind(), DLG_NO_DIAMOND);
    answerDialog(true);
    harness().step();
    auto* shop = screen<CGameState_Shop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(profile().liveShop, shop);
    expectFade();
    harness().keyBack();  // the shop's back pops it
    harness().step(2);
    // Comparing with the pointer from before proves that the shop was pushed over the page and
    // popped, not that a new page was made.
    EXPECT_EQ(page(), p);  // shown as it was, without the dialog
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(profile().liveShop, nullptr);
    EXPECT_EQ(profile().appSave.roleOwned[3], 0);
}

TEST_F(RolePage, ARoleWithTrialRunsIsHighlightedWithoutADialogAndItsRunSpendsOne) {
    profile().appSave.trialRuns[0] = 2;
    Page* p = showPage();
    harness().tap(cardFrame(2));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(p->getPageRole(), 2);
    EXPECT_EQ(profile().appSave.currentRole, 2);
    EXPECT_EQ(fileInt(kSaveCurrentRole), 2);
    EXPECT_TRUE(showsImage(cardItem(2)->getNormalImage(), IMG_MARK_SELECTED));
    EXPECT_EQ(cardTrials(2), "2");
    // With the tutorial pending, go would open the tutorial instead of a run, as the test of go in
    // single play shows.
    profile().appSave.tutorialPending = 0;
    harness().tap(kGo);
    harness().step();
    EXPECT_EQ(runningState(), GS_RUN);
    // Highlighting left the count at 2; starting the run takes it to 1, in the profile and in the
    // file.
    EXPECT_EQ(profile().appSave.trialRuns[0], 1);
    EXPECT_EQ(fileInt(kSaveTrialRuns), 1);
    ASSERT_NE(profile().liveRun, nullptr);
    EXPECT_EQ(CGameLayer::live()->runner->kind, ROLE_MONK);
}

TEST_F(RolePage, ALockedRoleAsksItsPriceAndStaysAsItWasWhenCancelled) {
    Page* p = showPage();
    // The node is remembered to tell a rebuild from a page left alone: a rebuild would make new
    // figures.
    CCSpineNode* monkey = figure(0);
    harness().tap(cardFrame(3));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getKind(), DLG_PRICE_DIAMOND);
    EXPECT_EQ(figure(0), monkey);  // not rebuilt
    answerDialog(false);
    EXPECT_EQ(page(), p);
    EXPECT_EQ(figure(0), monkey);
    EXPECT_EQ(profile().appSave.currentRole, 0);
    EXPECT_TRUE(showsImage(cardItem(0)->getNormalImage(), IMG_MARK_SELECTED));
}

TEST_F(RolePage, LockedRolesTryOnHeadgearBehindAPuffForAsLongAsThePageIsOpen) {
    profile().appSave.roleOwned[2] = 1;  // role 2 bought: it is not dressed up
    // The choices must be scripted before the page is built, because building dresses the figures.
    // Locked roles draw in role order and the bought role 2 draws nothing, so 3 goes to role 1 and
    // 7 to role 3.
    RandomSource::game().script({3, 7});
    Page* p = showPage();
    // Role 1 in headgear slot 3, role 3 in its own head (the last choice).
    EXPECT_EQ(shownOn(figure(1), "head"), std::vector<std::string>{"head_yuhangyuan"});
    EXPECT_EQ(shownOn(figure(3), "head"), std::vector<std::string>{"baigujing_tou"});
    EXPECT_NE(p->getChildByTag(Page::TAG_PUFF + 1), nullptr);
    EXPECT_EQ(p->getChildByTag(Page::TAG_PUFF + 2), nullptr);
    EXPECT_NE(p->getChildByTag(Page::TAG_PUFF + 3), nullptr);
    // What each figure wears on its head, not which node it is: a figure let go may leave its
    // address to the next one made.
    const std::vector<std::string> pig = headgear(figure(1));
    const std::vector<std::string> monk = headgear(figure(2));
    // The puff waits two seconds and plays its animation; then the figure is dressed again.
    harness().step(170);
    EXPECT_EQ(headgear(figure(1)), pig);
    // The next two choices are put in place before the change, which falls within the 15 frames
    // that follow: 0 dresses role 1 and 6 dresses role 3.
    RandomSource::game().script({0, 6});
    harness().step(15);
    EXPECT_NE(headgear(figure(1)), pig);
    EXPECT_EQ(headgear(figure(2)), monk);
    EXPECT_EQ(shownOn(figure(1), "toushi"), std::vector<std::string>{"head_alalei"});
    EXPECT_EQ(shownOn(figure(3), "head"), std::vector<std::string>{"baigujing_qiuzhang"});
    // The puff is there again after the change, ready for another round.
    EXPECT_NE(p->getChildByTag(Page::TAG_PUFF + 1), nullptr);
}

TEST_F(RolePage, TheHighlightedCardLeadsToTheWardrobeWhenItExists) {
    for (bool wardrobe : {false, true}) {
        SCOPED_TRACE(wardrobe);
        // Registering null takes the screen away, so the first round runs without a wardrobe
        // whatever was registered before.
        ScreenRegistry::registerScreen(LinkedScreen::Wardrobe, wardrobe ? &markedScene<5103> : nullptr);
        Page* p = showPage();
        // Without a wardrobe the page stays and both touch points are tried. With one, the first
        // tap leaves the page, so the loop breaks after cardBase.
        for (Vec2 at : {cardBase(0), cardFrame(0)}) {
            eng::AudioEngine::shared().clearHistory();
            harness().tap(at);
            harness().step();
            EXPECT_EQ(played("effect", SND_CLICK), 1);
            if (!wardrobe) {
                EXPECT_FALSE(eng::Director::shared().isInTransition());
                EXPECT_EQ(page(), p);  // the player stays on the page
                continue;
            }
            EXPECT_EQ(runningScene()->getTag(), 5103);
            expectFade();
            break;
        }
    }
}

TEST_F(RolePage, TheItemsButtonPushesTheUpgradeHubWhenItExists) {
    for (bool hub : {false, true}) {
        SCOPED_TRACE(hub);
        ScreenRegistry::registerScreen(LinkedScreen::UpgradeItems, hub ? &markedScene<4103> : nullptr);
        Page* p = showPage();
        harness().tap(kItems);
        harness().step();
        if (!hub) {
            EXPECT_FALSE(eng::Director::shared().isInTransition());
            EXPECT_EQ(page(), p);
            continue;
        }
        EXPECT_EQ(runningScene()->getTag(), 4103);
        expectFade();
        // Popping must bring back the very page object, which shows that the hub was pushed and
        // did not replace the page.
        eng::Director::shared().popScene();
        harness().step();
        EXPECT_EQ(page(), p);
    }
}

TEST_F(RolePage, BackAndTheBackKeyGoToTheMainMenu) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        showPage();
        if (key) harness().keyBack();
        else
            harness().tap(kBack);
        harness().step();
        EXPECT_EQ(runningState(), GS_MAIN_MENU);
        expectFade();
        EXPECT_EQ(profile().gameMode, MODE_MENU);
    }
}

TEST_F(RolePage, GoInSinglePlayStartsTheTutorialFirstThenARunWithTheChosenRoleAndStage) {
    stuAppSave_tag& s = profile().appSave;
    s.roleOwned[1] = 1;
    s.stageOwned[2] = 1;
    ASSERT_EQ(s.tutorialPending, 1);
    struct Case {
        int state;
        int pendingAfter;
    };
    // The order matters. The first go finds the tutorial pending, opens it and clears the flag;
    // the second round starts from that cleared flag and so reaches the run.
    for (const Case& c : {Case{GS_TEACH, 0}, Case{GS_RUN, 0}}) {
        SCOPED_TRACE(c.state);
        profile().fromRoleChoose = 0;
        // Put back to 0 so that two left taps end on stage 2 in both rounds; the first round
        // leaves it at 2.
        s.currentStage = 0;
        showPage();
        harness().tap(kLeftArrow);
        harness().tap(kLeftArrow);    // stage 2 in front
        harness().tap(cardFrame(1));  // the page is built again; the carousel stands as it was
        ASSERT_EQ(s.currentStage, 2);
        ASSERT_EQ(StageCarousel::frontStage(page()->getStageAngles()), 2);
        harness().tap(kGo);
        // Checked before the next step: the flag is cleared and saved by the tap itself, not by
        // the screen that opens.
        EXPECT_EQ(s.tutorialPending, c.pendingAfter);
        EXPECT_EQ(fileByte(CCTotalManager::kSaveFile, menustest::kSaveTutorialPending), c.pendingAfter);
        EXPECT_EQ(profile().fromRoleChoose, 1);
        harness().step();
        EXPECT_EQ(runningState(), c.state);
        expectFade();
        if (c.state != GS_RUN) continue;
        CGameLayer* run = CGameLayer::live();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->stage, 2);
        EXPECT_EQ(run->runner->kind, ROLE_PIG);
    }
}

TEST_F(RolePage, GoOnALockedStageOnlyShowsTheNoticeInBothModes) {
    // In the lobby go would send a request; with the fake transport in place, an empty posts list
    // proves that a locked stage stops it first.
    useTransport();
    for (GameStateType state : {GS_ROLE_CHOOSE_SINGLE, GS_ROLE_CHOOSE_ONLINE}) {
        SCOPED_TRACE(state);
        profile().appSave.tutorialPending = 0;
        Page* p = showPage(state);
        harness().tap(kLeftArrow);  // stage 1, not bought
        ASSERT_EQ(profile().appSave.currentStage, 1);
        EXPECT_TRUE(showsImage(p->getGoItem()->getNormalImage(), IMG_BTN_ROUND_LOCKED));
        harness().tap(kGo);
        harness().step(30);
        harness().tap(kGo);  // a second notice within the two seconds
        harness().step();
        EXPECT_EQ(page(), p);
        EXPECT_FALSE(eng::Director::shared().isInTransition());
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(transport_.posts.empty());
        EXPECT_FALSE(CCLayer_Wait::IsShow());
        int notices = 0;
        // Notices share one tag and getChildByTag returns a single node, so they are counted by
        // hand, each match adding 1.
        for (eng::Node* child : p->getChildren()) notices += child->getTag() == Page::TAG_STAGE_NOTICE;
        EXPECT_EQ(notices, 2);
        // By now the first notice has stood for at least 30 + 1 + 95 = 126 frames and the second
        // for 96, with the two seconds ending in between. The 35 frames further down carry the
        // second past its end too.
        harness().step(95);  // the first is gone, the second stays its two seconds
        int left = 0;
        for (eng::Node* child : p->getChildren()) left += child->getTag() == Page::TAG_STAGE_NOTICE;
        EXPECT_EQ(left, 1);
        harness().step(35);
        EXPECT_EQ(p->getChildByTag(Page::TAG_STAGE_NOTICE), nullptr);
        // The arrow saved stage 1. Profile and file both go back to 0, or the left tap of the next
        // round would bring stage 2 to the front.
        profile().appSave.currentStage = 0;
        ASSERT_TRUE(profile().SaveDataData(SAVE_PROFILE));
    }
}

TEST_F(RolePage, TheLobbyHasANameBoxAndItsGoAsksForTheDuels) {
    useTransport();
    // Set before the page is shown, because the name box takes its text from here when it is
    // built.
    std::snprintf(profile().userData.myName, sizeof profile().userData.myName, "%s", "Kiko");
    profile().appSave.playerId = 4321;
    profile().appSave.roleOwned[2] = 1;
    profile().appSave.currentRole = 2;
    Page* p = showPage(GS_ROLE_CHOOSE_ONLINE);
    EXPECT_EQ(profile().gameMode, MODE_ONLINE);
    eng::EditBox* box = p->getNameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "Kiko");
    EXPECT_EQ(box->getPosition(), Vec2(101 + 400, 391));  // above the highlighted card's frame
    EXPECT_EQ(box->getMaxLength(), 4);
    // The box already holds its four characters, so nothing of the inserted text fits. Ending the
    // edit sends the name even though it did not change.
    box->beginEditing();
    box->insertText("Moonlight");
    EXPECT_EQ(box->getText(), "Kiko");  // four characters at most
    box->endEditing();
    EXPECT_NE(p->getChildByTag(Page::TAG_FRIEND_BUTTON), nullptr);
    EXPECT_NE(p->getChildByTag(Page::TAG_FRIEND_TAB), nullptr);
    // Go carries another tag in the lobby than in single play, where it equals TAG_GO.
    EXPECT_NE(p->getGoItem()->getTag(), Page::TAG_GO);
    harness().step(30);
    screenshot("rolepage-lobby");

    // Ending the edit sent the name, without waiting for the answer.
    ASSERT_EQ(transport_.posts.size(), 1u);
    OnlineRequest rename;
    ASSERT_EQ(net::decodeRequest(transport_.posts[0].body, rename), net::RequestStatus::Ok);
    EXPECT_EQ(rename.type, REQ_SET_NAME);
    EXPECT_EQ(rename.text, "Kiko");
    EXPECT_FALSE(CCLayer_Wait::IsShow());

    harness().tap(kGo);
    // The rename is still posts[0], so the request from go is the second one. Unlike the rename it
    // puts up the wait layer.
    ASSERT_EQ(transport_.posts.size(), 2u);
    OnlineRequest sent;
    ASSERT_EQ(net::decodeRequest(transport_.posts[1].body, sent), net::RequestStatus::Ok);
    EXPECT_EQ(transport_.posts[1].body.size(), 12u);
    EXPECT_EQ(sent.type, REQ_MATCH_LIST);
    EXPECT_EQ(sent.playerId, 4321);
    EXPECT_EQ(sent.replyType, 9);
    EXPECT_TRUE(CCLayer_Wait::IsShow());
    EXPECT_EQ(profile().fromRoleChoose, 0);
}

TEST_F(RolePage, TheRepliesItWaitsForOpenTheirScreensWhenTheyExist) {
    struct Case {
        DoneFlag flag;
        LinkedScreen screen;
    };
    const Case cases[] = {
        {DoneFlag::MatchList, LinkedScreen::QuickMatch},
        {DoneFlag::MailBox, LinkedScreen::MailBox},
        {DoneFlag::MatchPlayer, LinkedScreen::Duel},
    };
    for (const Case& c : cases) {
        for (bool registered : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.screen) << " registered " << registered);
            ScreenRegistry::registerScreen(c.screen, registered ? &markedScene<6100> : nullptr);
            Page* p = showPage(GS_ROLE_CHOOSE_ONLINE);
            // Raising the flag stands in for an answer from the server; no transport is needed,
            // since the page looks at the flags on its next frame.
            profile().userData.raise(c.flag);
            harness().step();
            // take reports whether the flag was still up. False means the page has used up the
            // reply, even when no screen is registered to open.
            EXPECT_FALSE(profile().userData.take(c.flag));
            EXPECT_FALSE(eng::Director::shared().isInTransition());  // a reply changes the screen at once
            if (registered) EXPECT_EQ(runningScene()->getTag(), 6100);
            else
                EXPECT_EQ(page(), p);
        }
    }
}

// A stage bought on a screen pushed over the page shows when the page comes back.
TEST_F(RolePage, StageFlagsChangedUnderThePageRedrawTheCarouselOnTheNextFrame) {
    Page* p = showPage();
    harness().tap(kLeftArrow);
    CCMyMenu* before = p->getStageMenu(1);
    ASSERT_TRUE(showsImage(p->getGoItem()->getNormalImage(), IMG_BTN_ROUND_LOCKED));
    ASSERT_TRUE(showsImage(p->getStageItem(1), IMG_LOCK));
    // The flag is written straight into the profile with no call to the page, which has to notice
    // the change by itself during the next step.
    profile().appSave.stageOwned[1] = 1;
    harness().step();
    // A different menu node shows that the card was built again, not merely recoloured. Go changes
    // its look in the same frame, because stage 1 is still in front and is now owned.
    EXPECT_NE(p->getStageMenu(1), before);
    EXPECT_FALSE(showsImage(p->getStageItem(1), IMG_LOCK));
    EXPECT_TRUE(showsImage(p->getGoItem()->getNormalImage(), IMG_ROUND_FACE));
}

}  // namespace
