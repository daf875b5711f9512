/*
 * Scales a node from the scale it has when the action starts to a fixed end scale. Starting stores
 * the start values and the differences, and an update adds the differences multiplied by the
 * fraction that the virtual progress returns. The eased and stepped variants replace that fraction
 * and reuse the rest of the linear action.
 */
#include "toolkit/CCMyScaleToActions.h"

#include "engine/Node.h"
#include "toolkit/MyBezierat.h"

using keytiming::isShort;
using keytiming::pastStep;

CCMyScaleToLine* CCMyScaleToLine::create(float duration, float sx, float sy) {
    return eng::makeAutoreleased<CCMyScaleToLine>(duration, sx, sy);
}

bool CCMyScaleToLine::init(float duration, float sx, float sy) {
    if (!initWithDuration(duration)) return false;
    endScaleX = sx;
    endScaleY = sy;
    return true;
}

CCMyScaleToLine* CCMyScaleToLine::clone() const { return create(getDuration(), endScaleX, endScaleY); }

void CCMyScaleToLine::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    startScaleX = target->getScaleX();
    startScaleY = target->getScaleY();
    // The difference comes from the node's scale at start, not at creation: from 0.5 to 2 it is
    // 1.5, and a fraction of 0.5 then shows 1.25.
    deltaScaleX = endScaleX - startScaleX;
    deltaScaleY = endScaleY - startScaleY;
}

float CCMyScaleToLine::progress(float t) const { return isShort(getDuration()) ? 1.0f : t; }

void CCMyScaleToLine::update(float t) {
    if (!target_) return;
    float f = progress(t);
    target_->setScaleX(startScaleX + f * deltaScaleX);
    target_->setScaleY(startScaleY + f * deltaScaleY);
}

CCMyScaleToBezier* CCMyScaleToBezier::create(float duration, float sx, float sy, float cx1, float cy1, float cx2,
                                             float cy2) {
    return eng::makeAutoreleased<CCMyScaleToBezier>(duration, sx, sy, cx1, cy1, cx2, cy2);
}

bool CCMyScaleToBezier::init(float duration, float sx, float sy, float x1, float y1, float x2, float y2) {
    if (!CCMyScaleToLine::init(duration, sx, sy)) return false;
    cx1 = x1;
    cy1 = y1;
    cx2 = x2;
    cy2 = y2;
    return true;
}

CCMyScaleToBezier* CCMyScaleToBezier::clone() const {
    return create(getDuration(), endScaleX, endScaleY, cx1, cy1, cx2, cy2);
}

// A short key is eased at time 1 instead of t, so it does not wait for the curve.
float CCMyScaleToBezier::progress(float t) const {
    return MyBezierat(cx1, cy1, cx2, cy2, isShort(getDuration()) ? 1.0f : t);
}

CCMyScaleToStep* CCMyScaleToStep::create(float duration, float sx, float sy) {
    return eng::makeAutoreleased<CCMyScaleToStep>(duration, sx, sy);
}

CCMyScaleToStep* CCMyScaleToStep::clone() const { return create(getDuration(), endScaleX, endScaleY); }

// There is no value in between: the start scale holds until pastStep accepts t, and a short key
// skips that wait.
float CCMyScaleToStep::progress(float t) const { return (isShort(getDuration()) || pastStep(t)) ? 1.0f : 0.0f; }
