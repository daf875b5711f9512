/*
 * Sets the target visible on every update, whatever the time passed in, and names Hide as its
 * reverse.
 */
#include "engine/Show.h"

#include "engine/Hide.h"
#include "engine/Node.h"

namespace eng {

Show* Show::create() { return makeAutoreleased<Show>(); }

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

}  // namespace eng
