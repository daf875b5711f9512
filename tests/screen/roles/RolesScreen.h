#pragma once
// The headless game for the role and stage page: the menu screens' fixture (built content, a fresh
// profile, the game's screens) with the page shown by its game state, and the page's controls
// where the player touches them.
#include <string>
#include <vector>

#include "core/CCImageManager.h"
#include "core/logic/RandomSource.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "roles/CGameState_Role_Choose.h"
#include "tests/fixtures/DrawnDigits.h"
#include "tests/fixtures/SaveFileLayout.h"
#include "tests/screen/menus/MenusScreen.h"
#include "toolkit/CCBonesNode.h"
#include "toolkit/CCMyMenu.h"
#include "toolkit/CCSkinesNode.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogLayer.h"

namespace rolestest {

using fixtures::all;
using fixtures::digitsShown;
using Page = CGameState_Role_Choose;

// Where the player touches, in design points.
inline eng::Vec2 cardFrame(int role) { return eng::Vec2(101 + 200.0f * static_cast<float>(role), 330); }
inline eng::Vec2 cardBase(int role) { return eng::Vec2(101 + 200.0f * static_cast<float>(role), 225); }
const eng::Vec2 kGo(722, 74);
const eng::Vec2 kBack(78, 74);
const eng::Vec2 kItems(400, 170);
const eng::Vec2 kLeftArrow(185, 78);
const eng::Vec2 kRightArrow(615, 78);
const eng::Vec2 kFrontCard(400, 78);

using namespace fixtures::savefile;

using fixtures::markedScene;

class RolesScreen : public menustest::MenusScreen {
protected:
    void SetUp() override {
        MenusScreen::SetUp();
        RandomSource::game().seed48(4711);
    }

    // A fresh page of the state, after its first frame.
    Page* showPage(GameStateType state = GS_ROLE_CHOOSE_SINGLE) {
        Page* page = showState<Page>(state);
        EXPECT_NE(page, nullptr);
        return page;
    }
    static Page* page() { return screen<Page>(); }

    // The confirm dialog open on the page, or null.
    static DialogLayer* dialog() {
        Page* p = page();
        return p ? dynamic_cast<DialogLayer*>(p->getChildByTag(Page::TAG_DIALOG)) : nullptr;
    }
    // Presses the dialog's confirm (right) or cancel (left) button.
    void answerDialog(bool confirm) {
        DialogLayer* d = dialog();
        ASSERT_NE(d, nullptr);
        std::vector<eng::MenuItem*> buttons = all<eng::MenuItem>(d->getMenu());
        ASSERT_EQ(buttons.size(), 2u);
        tapCentre(buttons[confirm ? 1 : 0]);
        harness().step();
    }
    // A drag with finger 0: down at from, moves to each point in turn (one a frame), up at the last.
    void drag(eng::Vec2 from, const std::vector<eng::Vec2>& through, bool lift = true) {
        harness().press(from);
        harness().step();
        for (eng::Vec2 p : through) {
            harness().moveTo(p);
            harness().step();
        }
        if (lift) {
            harness().release(through.empty() ? from : through.back());
            harness().step();
        }
    }

    void saveProfile() { ASSERT_TRUE(profile().SaveDataData(SAVE_PROFILE)); }
    int32_t fileInt(size_t offset) const { return le32(dataFile(CCTotalManager::kSaveFile), offset); }
};

// Whether a sprite under root shows image id.
inline bool showsImage(eng::Node* root, int id) {
    eng::SpriteFrame* frame = CCImageManager::shared()->GetCCFrameById(id);
    if (!frame) return false;
    for (eng::Sprite* s : all<eng::Sprite>(root)) {
        eng::SpriteFrame* f = s->displayFrame();
        if (f && f->getTexture() == frame->getTexture() && f->getRect() == frame->getRect()) return true;
    }
    return false;
}

// The names of the attachments a figure's bone shows.
inline std::vector<std::string> shownOn(CCSpineNode* figure, const std::string& bone) {
    std::vector<std::string> names;
    if (!figure) return names;
    for (CCBonesNode* b : figure->getAllBones()) {
        if (b->getName() != bone) continue;
        for (CCSkinesNode* slot : b->getSlots())
            if (slot->isVisible()) names.push_back(slot->getName());
        break;
    }
    return names;
}

}  // namespace rolestest
