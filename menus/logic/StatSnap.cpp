#include "menus/logic/StatSnap.h"

#include <cmath>
#include <limits>

StatSnapMove StatSnap::fromOffset(float offset) {
    // Whole points; a value beyond the 32-bit range (or not a number) counts as the nearer end.
    double whole = std::trunc(static_cast<double>(offset));
    if (std::isnan(whole)) whole = 0;
    if (whole < std::numeric_limits<int32_t>::min()) whole = std::numeric_limits<int32_t>::min();
    if (whole > std::numeric_limits<int32_t>::max()) whole = std::numeric_limits<int32_t>::max();
    const int64_t v = static_cast<int64_t>(whole);
    StatSnapMove move;
    if (v < kTop) {
        move.target = kTop;
        move.seconds = static_cast<float>(kTop - v) / kPointsPerSecond;
    } else if (v > kBottom) {
        move.target = kBottom;
        move.seconds = static_cast<float>(v - kBottom) / kPointsPerSecond;
    } else {
        move.target = static_cast<int32_t>(v);
        move.seconds = kStaySeconds;
    }
    return move;
}
