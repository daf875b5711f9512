#pragma once
// Skeleton key actions that turn a node to an angle the short way (the delta is brought into
// [-180, 180] once, from up to +-540): linearly, eased, or in one step at the end. Rotations
// have no short-key rule: a zero-length key shows its start angle at the first update.
#include "engine/ActionInterval.h"

class CCRotateToLine : public eng::ActionInterval {
public:
    static CCRotateToLine* create(float duration, float angle);
    [[nodiscard]] bool init(float duration, float angle);
    CCRotateToLine* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

protected:
    virtual float progress(float t) const { return t; }
    float endAngle = 0, startAngle = 0, deltaAngle = 0;
};

class CCRotateToBezier : public CCRotateToLine {
public:
    static CCRotateToBezier* create(float duration, float angle, float cx1, float cy1, float cx2, float cy2);
    [[nodiscard]] bool init(float duration, float angle, float cx1, float cy1, float cx2, float cy2);
    CCRotateToBezier* clone() const override;

protected:
    float progress(float t) const override;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
};

class CCRotateToStep : public CCRotateToLine {
public:
    static CCRotateToStep* create(float duration, float angle);
    CCRotateToStep* clone() const override;

protected:
    float progress(float t) const override;
};
