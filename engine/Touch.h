#pragma once
// One finger (or the mouse button) from press to release. Locations are design points, y up.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Moves the touch: the current location becomes the previous one.
    void moveTo(Vec2 location);

private:
    Touch() = default;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

using TouchList = std::vector<Touch*>;

}  // namespace eng
