// The role page's ways to the screens of this build, with the real screens registered as the game
// registers them: the items button to the upgrade hub and back, the highlighted card to the
// wardrobe and back.
#include <gtest/gtest.h>

#include "RolesScreen.h"
#include "menus/CGameState_UpGradeItems.h"
#include "roles/GameMenu_Chang_Clothes.h"

using namespace rolestest;

namespace {

class RolePageRoutes : public RolesScreen {
protected:
    // Steps until the running scene holds a layer of type T and no fade is running.
    template <class T>
    T* until(int frames) {
        for (int i = 0; i < frames; ++i) {
            T* t = screen<T>();
            if (t && !eng::Director::shared().isInTransition()) return t;
            harness().step();
        }
        return screen<T>();
    }
};

}  // namespace

TEST_F(RolePageRoutes, TheItemsButtonOpensTheHubAndItsBackReturnsToThePage) {
    Page* p = showPage();
    ASSERT_NE(p, nullptr);
    harness().tap(kItems);
    ASSERT_NE(until<CGameState_UpGradeItems>(60), nullptr);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2u);  // pushed over the page
    harness().keyBack();
    EXPECT_EQ(until<Page>(60), p);  // popped: the same page
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1u);
}

TEST_F(RolePageRoutes, TheHighlightedCardOpensTheWardrobeAndItsBackReturnsToThePage) {
    profile().appSave.currentRole = 0;
    ASSERT_NE(showPage(), nullptr);
    harness().tap(cardBase(0));
    ASSERT_NE(until<GameMenu_Chang_Clothes>(60), nullptr);
    harness().keyBack();
    EXPECT_NE(until<Page>(60), nullptr);  // a fresh page of single play
    EXPECT_EQ(runningState(), GS_ROLE_CHOOSE_SINGLE);
}
