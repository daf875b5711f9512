#pragma once
// Helpers for the item upgrade hub and the screens its tabs lead to: finding pictures by image
// number, the hub's buttons, the labels of a node, and the save file's fields.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenusScreen.h"
#include "core/CCImageManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "menus/CGameState_UpGradeItems.h"
#include "tests/fixtures/SaveFileLayout.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/DialogLayer.h"
#include "toolkit/PanelParts.h"
#include "toolkit/UiStyle.h"

namespace menustest {

using namespace fixtures::savefile;

class ProgressScreen : public MenusScreen {
protected:
    // The node shows picture id of the image table.
    static bool shows(const eng::Node* node, int id) {
        auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite && sprite->isFrameDisplayed(CCImageManager::shared()->GetCCFrameById(id));
    }
    // The nodes under root that show picture id.
    static std::vector<eng::Sprite*> pictures(eng::Node* root, int id) {
        std::vector<eng::Sprite*> out;
        for (eng::Sprite* s : all<eng::Sprite>(root))
            if (shows(s, id)) out.push_back(s);
        return out;
    }
    // The texts of the labels under root, in tree order.
    static std::vector<std::string> texts(eng::Node* root) { return fixtures::labelTexts(root); }
    static std::string text(unsigned id) { return PanelParts::text(id); }
    // A node's content rectangle in window points (nodes that are not rotated).
    static eng::Rect worldBox(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        const eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(0, 0));
        const eng::Vec2 b = node->convertToWorldSpace(eng::Vec2(s.width, s.height));
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    CGameState_UpGradeItems* hub() { return screen<CGameState_UpGradeItems>(); }
    // Shows a new hub as the only scene.
    CGameState_UpGradeItems* showHub() {
        harness().show(ScreenRegistry::makeScene(LinkedScreen::UpgradeItems));
        return hub();
    }
    eng::Node* panel(int item) {
        return hub() ? hub()->getChildByTag(CGameState_UpGradeItems::kPanelTags + item) : nullptr;
    }
    // The menu item of item's panel whose normal image shows picture id.
    eng::MenuItemSprite* panelButton(int item, int id) {
        for (eng::MenuItemSprite* b : all<eng::MenuItemSprite>(panel(item)))
            if (shows(b->getNormalImage(), id)) return b;
        return nullptr;
    }
    eng::MenuItemSprite* upgradeButton(int item) { return panelButton(item, 5328); }
    eng::MenuItemSprite* infoButton(int item) { return panelButton(item, 110); }
    // The hub's tab with a tag, or null.
    eng::MenuItemSprite* tab(int tag) {
        for (eng::Node* child : hub()->getChildren()) {
            if (!dynamic_cast<CCMyMenu*>(child)) continue;
            for (eng::MenuItemSprite* item : all<eng::MenuItemSprite>(child))
                if (item->getTag() == tag) return item;
        }
        return nullptr;
    }
    // The confirm dialog on the hub, or null.
    DialogLayer* dialog() {
        return hub() ? dynamic_cast<DialogLayer*>(hub()->getChildByTag(DialogLayer::TAG_DIALOG)) : nullptr;
    }
    // Presses the dialog's right (confirm) or left (cancel) button.
    void answer(bool confirm) {
        DialogLayer* d = dialog();
        ASSERT_NE(d, nullptr);
        const std::vector<eng::MenuItem*> items = all<eng::MenuItem>(d->getMenu());
        ASSERT_EQ(items.size(), 2u);
        tapCentre(items[confirm ? 1 : 0]);
    }

    int32_t saved32(size_t offset) const { return le32(dataFile(CCTotalManager::kSaveFile), offset); }
    int saved16(size_t offset) const {
        const std::vector<uint8_t> b = dataFile(CCTotalManager::kSaveFile);
        return offset + 2 <= b.size() ? b[offset] | b[offset + 1] << 8 : -1;
    }
};

using fixtures::markedScene;

}  // namespace menustest
