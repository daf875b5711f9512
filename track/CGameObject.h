#pragma once
// Everything on the track that takes part in contacts: the runner, a replayed opponent, enemies and
// pick-ups. The object stays at its parent's origin and owns one skeleton node, which is what moves
// on screen; it keeps an action state, a kind, half sizes and a hit box and an attack box.
#include <cstdint>

#include "engine/Node.h"
#include "track/logic/BoundingBox.h"

namespace eng {
class Action;
class FiniteTimeAction;
}  // namespace eng
class CCSpineNode;

class CGameObject : public eng::Node {
public:
    ~CGameObject() override = default;

    virtual float getCenterToSides() const { return centerToSides; }
    virtual void setCenterToSides(float v) { centerToSides = v; }
    virtual float getCenterToBottom() const { return centerToBottom; }
    virtual void setCenterToBottom(float v) { centerToBottom = v; }
    virtual _BoundingBox getHitbox() const { return hitbox; }
    virtual void setHitbox(_BoundingBox box) { hitbox = box; }
    virtual _BoundingBox getAttackBox() const { return attackBox; }
    virtual void setAttackBox(_BoundingBox box) { attackBox = box; }

    // A box whose local rectangle is (offset, size) and whose actual one is at the object's
    // position plus offset.
    _BoundingBox createBoundingBoxWithOrigin(BoxPoint offset, BoxPoint size) const;
    // The actual rectangles again from the current position.
    void transformBoxes();

    CCSpineNode* getSkeleton() const { return skeleton; }

    int32_t actionState = -1;  // ActorStateType
    int32_t previousState = -1;
    int32_t jumpPhase = 0;  // JumpPhaseType
    int32_t jumpCount = 0;
    int16_t kind = 0;  // runner: RoleType; enemy: EnemyKindType; pick-up: ToolType

protected:
    CGameObject() = default;

    // The skeleton's own actions and every bone's stopped, and its pose reset.
    void stopSkeleton();
    // Plays an animation of the skeleton once (then runs after, when given) or forever; the
    // action, or null without a skeleton.
    eng::Action* playOnce(const char* name, eng::FiniteTimeAction* after = nullptr);
    eng::Action* playForever(const char* name);

    CCSpineNode* skeleton = nullptr;  // a child of the object
    // The last action built for each purpose; run by the skeleton, not owned here.
    eng::Action* idleAction = nullptr;
    eng::Action* runAction = nullptr;
    eng::Action* attackAction = nullptr;
    eng::Action* attack2Action = nullptr;
    eng::Action* attack3Action = nullptr;
    eng::Action* jumpAction = nullptr;
    eng::Action* deadAction = nullptr;
    float centerToSides = 0;
    float centerToBottom = 0;
    _BoundingBox hitbox;
    _BoundingBox attackBox;
};
