/*
 * Finds the parameter whose x is t, then returns y there; the bisection relies on x rising with
 * the parameter, which holds while cx1 and cx2 stay within 0..1.
 */
#include "toolkit/MyBezierat.h"

#include <cmath>

float MyBezierat(float cx1, float cy1, float cx2, float cy2, float t) {
    auto curve = [](float c1, float c2, float s) {
        float u = 1.0f - s;
        return 3.0f * s * u * u * c1 + 3.0f * s * s * u * c2 + s * s * s;
    };
    float lo = 0.0f, hi = 1.0f;
    while (std::fabs(lo - hi) > 0.0001f) {
        float s = (lo + hi) * 0.5f;
        if (t < curve(cx1, cx2, s)) hi = s;
        else
            lo = s;
    }
    return curve(cy1, cy2, (lo + hi) * 0.5f);
}
