#pragma once
// Skeleton key actions on a slot node: its picture's colour and opacity (the colour jumps at the
// end of the key, the opacity fades over it), and the attachment it shows (changed at the end).
#include <cstdint>

#include "engine/ActionInterval.h"

class CCMySetCol_A : public eng::ActionInterval {
public:
    static CCMySetCol_A* create(float duration, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    [[nodiscard]] bool init(float duration, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    CCMySetCol_A* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    int16_t startAlpha = 255, deltaAlpha = 0;
};

class CCMySetDisplay : public eng::ActionInterval {
public:
    // index: all ones (-1) hides the picture.
    static CCMySetDisplay* create(float duration, uint32_t index);
    [[nodiscard]] bool init(float duration, uint32_t index);
    CCMySetDisplay* clone() const override;
    void update(float t) override;

private:
    uint32_t displayIndex = 0xFFFFFFFFu;
};
