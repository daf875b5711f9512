/*
 * Hides the target on update(), whatever time is passed, and offers a new Show as the reverse.
 */
#include "engine/Hide.h"

#include "engine/Node.h"
#include "engine/Show.h"

namespace eng {

Hide* Hide::create() { return makeAutoreleased<Hide>(); }

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

}  // namespace eng
