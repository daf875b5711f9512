#pragma once
// Skeleton key actions that move a node to a point: linearly, eased on a Bezier curve, or in one
// step at the end. A key shorter than 0.001 s lands on its point at its first update.
#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

class CCMoveToLine : public eng::ActionInterval {
public:
    static CCMoveToLine* create(float duration, eng::Vec2 point);
    [[nodiscard]] bool init(float duration, eng::Vec2 point);
    CCMoveToLine* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

protected:
    // Fraction of the way for time fraction t.
    virtual float progress(float t) const;
    eng::Vec2 endPos, startPos, deltaPos;
};

class CCMoveToBezier : public CCMoveToLine {
public:
    static CCMoveToBezier* create(float duration, eng::Vec2 point, float cx1, float cy1, float cx2, float cy2);
    [[nodiscard]] bool init(float duration, eng::Vec2 point, float cx1, float cy1, float cx2, float cy2);
    CCMoveToBezier* clone() const override;

protected:
    float progress(float t) const override;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
};

class CCMoveToStep : public CCMoveToLine {
public:
    static CCMoveToStep* create(float duration, eng::Vec2 point);
    CCMoveToStep* clone() const override;

protected:
    float progress(float t) const override;
};
