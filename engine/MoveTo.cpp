#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    MoveTo* a = new MoveTo();
    if (!a->initWithDuration(duration)) {
        delete a;
        return nullptr;
    }
    a->end_ = position;
    a->autorelease();
    return a;
}

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

}  // namespace eng
