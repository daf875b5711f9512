#pragma once
// The item upgrade hub: a panel for each of the five run items with its level marks, an info
// button for the item's buff lengths and an upgrade button with the price (gold for levels 0 to 3,
// diamonds for level 4; a badge at the top level), and three tabs along the bottom that lead to
// the achievements, the statistics and, by the game mode, the tasks (single play) or the server's
// rank lists (online play).
//
// An upgrade is asked for, confirmed in a dialog, and only then paid: a short balance offers the
// shop instead. After each upgrade the screen is built again from the profile. Every frame it
// watches for the rank lists' reply, which replaces it with the rank lists.
#include <cstdint>

#include "engine/Layer.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

class CGameState_UpGradeItems : public eng::Layer {
public:
    static constexpr int TOUCH_PRIO_MENU = 1;
    static constexpr int Z_BANNER = 14;
    static constexpr int kPanelTags = 100;  // item panel i has tag 100 + i
    // The tabs' tags; the button tags of item i are i + 1.
    static constexpr int TAB_TASKS = 0;
    static constexpr int TAB_ACHIEVEMENTS = 2;
    static constexpr int TAB_STATS = 3;
    static constexpr int TAB_RANK_LISTS = 4;
    static constexpr float kFade = 0.4f;

    // A new scene holding a new hub; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_UpGradeItems* create();
    [[nodiscard]] bool init() override;

    // An info button: the item-info box of the button's item.
    void Click_ToolInfo(eng::Ref* sender);
    // An upgrade button: the confirmation with the item's price.
    void Click_Shengji(eng::Ref* sender);
    // The confirmation's handler: pays and upgrades, or offers the shop.
    void Shengji(eng::Ref* sender);
    // The not-enough-money confirmation's handler: the shop.
    void sureShengji(eng::Ref* sender);
    // A tab.
    void Goto_Sub_Interface(eng::Ref* sender);
    void OnTimer(float dt);
    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;

    int getSelectedItem() const { return selectedItem; }

protected:
    CGameState_UpGradeItems() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void build();
    void rebuild();
    void addItemPanel(int item);
    void addInfoButton(eng::Node* panel, int item);
    void addLevelMarks(eng::Node* panel, int level);
    void addUpgradeButton(eng::Node* panel, int item, int level);
    void addTabs();
    void addDialog(int kind, int value, void (CGameState_UpGradeItems::*handler)(eng::Ref*));

    eng::Size winSize;
    int32_t selectedItem = -1;
};
