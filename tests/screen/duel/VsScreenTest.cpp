// The duel screen of an open match, against the server in process: what it shows for each turn,
// and where its buttons lead.
#include "tests/screen/duel/VsScreen.h"

#include "core/logic/OutfitTable.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/CDrawNumber.h"

namespace dueltest {
namespace {

TEST_F(VsScreen, FreshTurnShowsBothRolesAndStartsADuelRun) {
    logIn();
    const int32_t rival = server.game().addPlayer("Rival", 12, 2);
    stuAppSave_tag& s = profile().appSave;
    s.level = 7;
    s.roleClothes[0].weaponEquipped[0] = 0;
    s.roleClothes[0].weaponEquipped[2] = 1;  // the third staff
    s.roleClothes[0].headWorn[1] = 1;
    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    harness().step(30);
    screenshot("duel_fresh_turn");
    EXPECT_EQ(screen->getMyWeaponId(), WPN_MOBANG);
    EXPECT_EQ(screen->getMyHeadGearId(), HEAD_NANGUATOU);
    ASSERT_NE(screen->getOppSkeleton(), nullptr);
    EXPECT_EQ(screen->getOppSkeleton()->getScaleX(), -1);
    EXPECT_EQ(screen->getMySkeleton()->getScaleX(), 1);
    ASSERT_NE(screen->getPlayButton(), nullptr);
}

}  // namespace
}  // namespace dueltest
