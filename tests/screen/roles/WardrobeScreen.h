#pragma once
// The headless game for the wardrobe's screen tests (see ScreenTest): the wardrobe of a role
// opened through the screen table as the role page opens it, its row buttons found by tag and
// pressed as a player would, and the save file read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/testing/TestHarness.h"
#include "roles/GameMenu_Chang_Clothes.h"
#include "tests/fixtures/NodeSearch.h"
#include "tests/fixtures/SaveFileLayout.h"
#include "tests/fixtures/ScreenTest.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/ScreenRegistry.h"

namespace wardrobetest {

using fixtures::all;

class WardrobeScreen : public fixtures::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        profile().gameMode = MODE_SINGLE;
    }

    static stuAppSave_tag& save() { return profile().appSave; }

    // Opens the wardrobe of a role through the screen table, as the role page does.
    GameMenu_Chang_Clothes* openWardrobe(int role) {
        save().currentRole = role;
        harness().show(ScreenRegistry::makeScene(LinkedScreen::Wardrobe));
        return wardrobe();
    }
    // The wardrobe on the running scene, or null.
    static GameMenu_Chang_Clothes* wardrobe() { return screen<GameMenu_Chang_Clothes>(); }
    // The list's button with that tag, or null.
    static eng::MenuItem* rowButton(int tag) {
        GameMenu_Chang_Clothes* w = wardrobe();
        if (!w) return nullptr;
        for (eng::MenuItem* item : all<eng::MenuItem>(w->getListContainer()))
            if (item->getTag() == tag) return item;
        return nullptr;
    }
    static std::vector<int> rowButtonTags() {
        std::vector<int> tags;
        if (GameMenu_Chang_Clothes* w = wardrobe())
            for (eng::MenuItem* item : all<eng::MenuItem>(w->getListContainer())) tags.push_back(item->getTag());
        return tags;
    }
    // Where the middle of an item is on screen.
    static eng::Vec2 centreOf(eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }
    // Taps the middle of a button and steps a frame.
    void tapItem(const eng::Node* item) {
        tapCentre(item);
        harness().step();
    }
    // The confirm dialog on the wardrobe, or null.
    static DialogLayer* dialog() {
        GameMenu_Chang_Clothes* w = wardrobe();
        return w ? dynamic_cast<DialogLayer*>(w->getChildByTag(DialogLayer::TAG_DIALOG)) : nullptr;
    }
    // Presses the dialog's confirm (right) or cancel (left) button.
    void answer(bool confirm) {
        DialogLayer* d = dialog();
        ASSERT_NE(d, nullptr);
        std::vector<eng::MenuItem*> buttons = all<eng::MenuItem>(d->getMenu());
        ASSERT_EQ(buttons.size(), 2u);
        tapItem(buttons[confirm ? 1 : 0]);
    }
    // Drags the list up by dy points (showing rows further down), from just inside its lower
    // edge, and lets it come to rest.
    void dragList(float dy) {
        GameMenu_Chang_Clothes* w = wardrobe();
        ASSERT_NE(w, nullptr);
        const eng::Rect r = w->listRect();
        const eng::Vec2 from(r.origin.x + 8, r.origin.y + 10);
        harness().swipe(from, eng::Vec2(from.x, from.y + dy), 20);
        harness().step(120);
    }
    // The attachment the preview shows on a bone ("" when none).
    static std::string shownSkin(CCSpineNode* skeleton, const std::string& bone) {
        if (!skeleton) return "";
        for (CCBonesNode* b : skeleton->getAllBones()) {
            if (b->getName() != bone) continue;
            for (CCSkinesNode* slot : b->getSlots())
                if (slot->isVisible()) return slot->getName();
            return "";
        }
        return "";
    }

    std::vector<uint8_t> saveFile() const { return dataFile(CCTotalManager::kSaveFile); }
    static int32_t le32(const std::vector<uint8_t>& b, size_t at) { return fixtures::savefile::le32(b, at); }
    static int16_t le16(const std::vector<uint8_t>& b, size_t at) {
        return int16_t(uint16_t(b.at(at) | b.at(at + 1) << 8));
    }
};

// Offsets in the save file.
constexpr size_t kGold = 112;
constexpr size_t kDiamonds = 116;
constexpr size_t kWeaponId = 88;
constexpr size_t kHeadGearId = 90;
constexpr size_t kAllHeadsHonor = 792 + 37;
// A flag of a role's outfit block: weaponOwned 40, weaponEquipped 46, weaponUnlocked 52,
// headOwned 58, headWorn 65, headUnlocked 72.
constexpr size_t roleFlag(int role, size_t field, int slot) { return 280 + 80 * size_t(role) + field + size_t(slot); }
constexpr size_t kWeaponOwned = 40, kWeaponEquipped = 46, kWeaponUnlocked = 52;
constexpr size_t kHeadOwned = 58, kHeadWorn = 65, kHeadUnlocked = 72;

}  // namespace wardrobetest
