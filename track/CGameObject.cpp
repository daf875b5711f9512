/*
 * Starts and stops animations on the skeleton child and rebuilds the contact boxes from the
 * object's own position. Both play helpers wrap a named animation in an action that the skeleton
 * itself runs, so stopSkeleton can end it through stopAllActions.
 */
#include "track/CGameObject.h"

#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"

_BoundingBox CGameObject::createBoundingBoxWithOrigin(BoxPoint offset, BoxPoint size) const {
    return ::createBoundingBoxWithOrigin(BoxPoint{getPositionX(), getPositionY()}, offset, size);
}

void CGameObject::transformBoxes() {
    ::transformBoxes(BoxPoint{getPositionX(), getPositionY()}, getScaleX(), hitbox, attackBox);
}

void CGameObject::stopSkeleton() {
    if (!skeleton) return;
    skeleton->stopAllActions();
    skeleton->MyStop();
    skeleton->defaultState(true);
}

eng::Action* CGameObject::playOnce(const char* name, eng::FiniteTimeAction* after) {
    if (!skeleton) return nullptr;
    CCRunSpine* play = CCRunSpine::create(name, skeleton);
    // When the animation action cannot be made, after is dropped too and never runs.
    if (!play) return nullptr;
    if (!after) return skeleton->runAction(play);
    return skeleton->runAction(eng::Sequence::create(play, after));
}

eng::Action* CGameObject::playForever(const char* name) {
    if (!skeleton) return nullptr;
    CCRunSpine* play = CCRunSpine::create(name, skeleton);
    if (!play) return nullptr;
    return skeleton->runAction(eng::RepeatForever::create(play));
}
