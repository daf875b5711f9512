#pragma once
// The wardrobe of one role: a scrolling list of the role's weapons beside the seven headgear items
// that all roles share, each row showing the item's icon and what can be done with it (equipped
// or worn, equip or wear, buy for gold once the player's level allows it, else a lock with the
// level and a price in diamonds), and the role dressed in what it has on, looping its attack.
//
// The screen keeps nothing of its own but where the list was scrolled to and the preview's head:
// every purchase, equip and take-off saves the profile and builds the whole screen again from it
// (OnTimer, never scheduled), the list staying where the player left it. A purchase the player
// cannot pay offers the shop. Back (button or key) goes to the role and stage page of the current
// mode; the wardrobe is replaced, never popped.
#include <cstdint>

#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/ScrollViewDelegate.h"

class CCSpineNode;
namespace eng {
class Scene;
class ScrollView;
}  // namespace eng

class GameMenu_Chang_Clothes : public eng::Layer, public eng::ScrollViewDelegate {
public:
    // Tags of the row buttons: a weapon's equip button is its slot, its buy button 6 + slot; a
    // headgear item's wear or take-off button is 12 + slot, its buy button 19 + slot.
    static constexpr int TAG_EQUIP_WEAPON = 0;
    static constexpr int TAG_BUY_WEAPON = 6;
    static constexpr int TAG_WEAR_HEAD = 12;
    static constexpr int TAG_BUY_HEAD = 19;
    static constexpr int TAG_PREVIEW = 29;
    // The tag of the preview's looping animation action.
    static constexpr int TAG_PREVIEW_ACTION = 30;
    static constexpr int TOUCH_PRIO_MENU = 1;
    static constexpr float kButtonFade = 0.4f;
    // The list: a 640 x 180 window at (w/2 - 320, 154) onto 595 points of rows, 85 apart.
    static constexpr float kListWidth = 640;
    static constexpr float kListHeight = 180;
    static constexpr float kListBottom = 154;
    static constexpr float kListContent = 595;
    static constexpr float kRowPitch = 85;
    // A saved offset with this y means none was saved: the first build shows the top.
    static constexpr float kNoSavedOffset = 1000;

    // Null when the role is not 0..3 or the screen cannot be built.
    static eng::Scene* scene(unsigned short role);
    static GameMenu_Chang_Clothes* create(unsigned short role);
    [[nodiscard]] virtual bool init(unsigned short role);

    // Builds the whole screen from the profile.
    void OnTimer(float dt);
    // Dresses the preview in what the role wears and holds.
    void changeSkin(short role);

    void backCallback(eng::Ref* sender);
    void Click_Buy_Weapon(eng::Ref* sender);
    void Buy_Weapon(eng::Ref* sender);
    void sure_Buy_Weapon(eng::Ref* sender);
    void EquipWeapon(eng::Ref* sender);
    void Click_Buy_HeadGear(eng::Ref* sender);
    void Buy_HeadGear(eng::Ref* sender);
    void sure_Buy_HeadGear(eng::Ref* sender);
    void EquipHeadGear(eng::Ref* sender);
    void UnEquipHeadGear(eng::Ref* sender);

    void keyBackClicked() override;
    void scrollViewDidScroll(eng::ScrollView*) override {}

    eng::ScrollView* getItemList() const { return itemList; }
    eng::Layer* getListContainer() const { return listContainer; }
    CCSpineNode* getPreview() const { return preview; }
    int16_t getPreviewHeadId() const { return previewHeadId; }
    // The list's rectangle on screen; row buttons refuse presses that begin outside it.
    eng::Rect listRect() const;

protected:
    GameMenu_Chang_Clothes() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addFrame();
    void addWeaponRow(int slot);
    void addHeadRow(int slot);
    void addPreview();
    // Puts a row button into the list in its own menu, refusing presses outside the list.
    void addRowButton(eng::MenuItem* item, eng::Vec2 at, int tag);
    // The centre line of row r in the list container.
    float rowCentre(int row) const;
    // Saves the profile, then builds the screen again where the list was.
    void saveAndRebuild();
    void rebuild();
    // Offers a purchase of the item with the price it has now.
    void offer(bool inGold, int32_t price, eng::MenuHandler confirm);
    // The shortage question that leads to the shop.
    void offerShop(bool gold, eng::MenuHandler confirm);
    void openShop();

    eng::Size winSize;
    unsigned short role = 0;
    int16_t buyWeaponSlot = 0;
    int16_t buyHeadSlot = 0;
    eng::ScrollView* itemList = nullptr;  // child, made anew by each build
    eng::Layer* listContainer = nullptr;  // in the item list
    CCSpineNode* preview = nullptr;       // child, made anew by each build
    int16_t previewHeadId = 0;
    int16_t previewWeaponSlot = 0;
    eng::Vec2 savedOffset{0, kNoSavedOffset};
    float rowFrameHeight = 0;  // of the row frame picture, which places the rows' middles
};
