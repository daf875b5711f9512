/*
 * Turns a node from the rotation it has at start to a given angle. Starting fixes the signed
 * difference once, and updates add the part of it that progress returns; the eased and stepped
 * variants replace only that fraction.
 */
#include "toolkit/CCRotateToActions.h"

#include "engine/Node.h"
#include "toolkit/MyBezierat.h"

CCRotateToLine* CCRotateToLine::create(float duration, float angle) {
    return eng::makeAutoreleased<CCRotateToLine>(duration, angle);
}

bool CCRotateToLine::init(float duration, float angle) {
    if (!initWithDuration(duration)) return false;
    endAngle = angle;
    return true;
}

CCRotateToLine* CCRotateToLine::clone() const { return create(getDuration(), endAngle); }

void CCRotateToLine::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    startAngle = target->getRotation();
    deltaAngle = endAngle - startAngle;
    // One correction picks the shorter way round: from 170 to -170 the difference is -340, which
    // becomes 20, so the node ends at 190, the same direction as -170. A difference of exactly 180
    // or -180 is left alone.
    if (deltaAngle > 180) deltaAngle -= 360;
    if (deltaAngle < -180) deltaAngle += 360;
}

void CCRotateToLine::update(float t) {
    if (!target_) return;
    target_->setRotation(startAngle + progress(t) * deltaAngle);
}

CCRotateToBezier* CCRotateToBezier::create(float duration, float angle, float cx1, float cy1, float cx2, float cy2) {
    return eng::makeAutoreleased<CCRotateToBezier>(duration, angle, cx1, cy1, cx2, cy2);
}

bool CCRotateToBezier::init(float duration, float angle, float x1, float y1, float x2, float y2) {
    if (!CCRotateToLine::init(duration, angle)) return false;
    cx1 = x1;
    cy1 = y1;
    cx2 = x2;
    cy2 = y2;
    return true;
}

CCRotateToBezier* CCRotateToBezier::clone() const { return create(getDuration(), endAngle, cx1, cy1, cx2, cy2); }

// The raw t goes into the curve, with no test for a short duration as the scale actions have.
float CCRotateToBezier::progress(float t) const { return MyBezierat(cx1, cy1, cx2, cy2, t); }

CCRotateToStep* CCRotateToStep::create(float duration, float angle) {
    return eng::makeAutoreleased<CCRotateToStep>(duration, angle);
}

CCRotateToStep* CCRotateToStep::clone() const { return create(getDuration(), endAngle); }

// The node stays at its start angle until pastStep accepts t, then takes the whole difference at
// once.
float CCRotateToStep::progress(float t) const { return keytiming::pastStep(t) ? 1.0f : 0.0f; }
