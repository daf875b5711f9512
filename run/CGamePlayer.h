#pragma once
// The runner, and a replayed duel opponent: the role's skeleton dressed in its headgear and weapon,
// a dust puff at its feet, and the actions the swipes and the run's tick ask of it.
#include <cstdint>

#include "track/CGameObject.h"

class CGamePlayer : public CGameObject {
public:
    // other: a replayed opponent, dressed from its recorded run head. Null when the role's
    // skeleton cannot be made. A role outside 0..3 is taken as role 0.
    static CGamePlayer* create(float x, float y, int32_t role, bool other);
    [[nodiscard]] virtual bool init(float x, float y, int32_t role, bool other);

    void changeSkin(int32_t role, bool other);
    // Back to running (also the end of the attack and slide animations; the node is ignored).
    void run(eng::Node* node = nullptr);
    // Only while running.
    void attack(int32_t role, int16_t weapon);
    void slip();
    // A first or second jump; a third is refused.
    void jump1(int32_t role);
    void dead();
    void idle();
    void hurtWithDamage(int damage);

    int16_t weaponId = 0;
    int16_t headGearId = 0;
    CCSpineNode* dust = nullptr;  // a child of the skeleton

    // The jump sound of a role, the attack sound of a weapon (0 for none).
    static int jumpSound(int32_t role);
    static int attackSound(int16_t weapon);
    // Which attack animation a role plays with a weapon: 1 "attack", 2 "attack2", 3 "attack3".
    static int attackChoice(int32_t role, int16_t weapon);

protected:
    CGamePlayer() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Node::init;

private:
    void showDust(const char* name, bool forever);
};
