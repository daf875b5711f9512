#pragma once
// Skeleton key actions that scale a node on x and y: linearly, eased, or in one step at the end.
// A key shorter than 0.001 s lands on its scale at its first update.
#include "engine/ActionInterval.h"

class CCMyScaleToLine : public eng::ActionInterval {
public:
    static CCMyScaleToLine* create(float duration, float sx, float sy);
    [[nodiscard]] bool init(float duration, float sx, float sy);
    CCMyScaleToLine* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

protected:
    virtual float progress(float t) const;
    float endScaleX = 1, endScaleY = 1;
    float startScaleX = 1, startScaleY = 1;
    float deltaScaleX = 0, deltaScaleY = 0;
};

class CCMyScaleToBezier : public CCMyScaleToLine {
public:
    static CCMyScaleToBezier* create(float duration, float sx, float sy, float cx1, float cy1, float cx2, float cy2);
    [[nodiscard]] bool init(float duration, float sx, float sy, float cx1, float cy1, float cx2, float cy2);
    CCMyScaleToBezier* clone() const override;

protected:
    float progress(float t) const override;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
};

class CCMyScaleToStep : public CCMyScaleToLine {
public:
    static CCMyScaleToStep* create(float duration, float sx, float sy);
    CCMyScaleToStep* clone() const override;

protected:
    float progress(float t) const override;
};
