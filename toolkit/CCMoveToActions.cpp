/*
 * Moves a node between two points, with the shape of the motion left to one virtual function.
 * CCMoveToLine records the start and the distance when the action starts and places the node in
 * update; the Bezier and step variants replace only progress.
 */
#include "toolkit/CCMoveToActions.h"

#include "engine/Node.h"
#include "toolkit/MyBezierat.h"

using keytiming::isShort;
using keytiming::pastStep;

CCMoveToLine* CCMoveToLine::create(float duration, eng::Vec2 point) {
    return eng::makeAutoreleased<CCMoveToLine>(duration, point);
}

bool CCMoveToLine::init(float duration, eng::Vec2 point) {
    if (!initWithDuration(duration)) return false;
    endPos = point;
    return true;
}

// Only the settings are copied; the start point is read afresh when the clone starts.
CCMoveToLine* CCMoveToLine::clone() const { return create(getDuration(), endPos); }

void CCMoveToLine::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    startPos = target->getPosition();
    // Fixed here for the whole run: each update sets an absolute position, so moves made by others
    // meanwhile are overwritten.
    deltaPos = endPos - startPos;
}

float CCMoveToLine::progress(float t) const { return isShort(getDuration()) ? 1.0f : t; }

void CCMoveToLine::update(float t) {
    if (!target_) return;
    // From x = 10 to x = 30, a progress of 0.25 gives 10 + 20 * 0.25 = 15.
    target_->setPosition(startPos + deltaPos * progress(t));
}

CCMoveToBezier* CCMoveToBezier::create(float duration, eng::Vec2 point, float cx1, float cy1, float cx2, float cy2) {
    return eng::makeAutoreleased<CCMoveToBezier>(duration, point, cx1, cy1, cx2, cy2);
}

bool CCMoveToBezier::init(float duration, eng::Vec2 point, float x1, float y1, float x2, float y2) {
    if (!CCMoveToLine::init(duration, point)) return false;
    cx1 = x1;
    cy1 = y1;
    cx2 = x2;
    cy2 = y2;
    return true;
}

CCMoveToBezier* CCMoveToBezier::clone() const { return create(getDuration(), endPos, cx1, cy1, cx2, cy2); }

float CCMoveToBezier::progress(float t) const {
    return MyBezierat(cx1, cy1, cx2, cy2, isShort(getDuration()) ? 1.0f : t);
}

CCMoveToStep* CCMoveToStep::create(float duration, eng::Vec2 point) {
    return eng::makeAutoreleased<CCMoveToStep>(duration, point);
}

CCMoveToStep* CCMoveToStep::clone() const { return create(getDuration(), endPos); }

// The node stays at its start until pastStep accepts the time, then jumps the whole way.
float CCMoveToStep::progress(float t) const { return (isShort(getDuration()) || pastStep(t)) ? 1.0f : 0.0f; }
