/*
 * Default action behaviour; stop clears target_ but keeps originalTarget_, which
 * ActionManager::removeAction searches by.
 */
#include "engine/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) { target_ = originalTarget_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace eng
