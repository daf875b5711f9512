/*
 * Plays its children back to back on one timeline: initWithActions turns their durations into end
 * fractions, and update maps the overall fraction t to one child and a local fraction. running_
 * and next_ carry progress from one update to the next, so startWithTarget has to reset them
 * before a replay. A child may stop the whole sequence while it is being updated, hence the
 * repeated looks at target_.
 */
#include "engine/Sequence.h"

#include <algorithm>

namespace eng {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        total += std::max(0.0f, a->getDuration());
    }
    // Durations 1 and 3 give a total of 4 and ends of 0.25 and 1.
    float sum = 0;
    for (FiniteTimeAction* a : actions_) {
        sum += std::max(0.0f, a->getDuration());
        ends_.push_back(total > 0 ? sum / total : 0.0f);
    }
    // Rounding in the running sum could leave the last end slightly off 1.
    if (!ends_.empty()) ends_.back() = 1.0f;
    return initWithDuration(total);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return createWithVector(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithVector(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_ = -1;
    next_ = 0;
    finished_ = false;
}

void Sequence::stop() {
    if (running_ >= 0) {
        FiniteTimeAction* a = actions_[static_cast<size_t>(running_)];
        // Cleared before the call, so a stop() that comes back in from the child does not stop it
        // twice.
        running_ = -1;
        a->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (finished_ || actions_.empty() || !target_) return;
    const int n = static_cast<int>(actions_.size());
    int index = n - 1;
    // A t exactly on a split belongs to the later child: with ends 0.25 and 1, t = 0.25 picks
    // index 1.
    for (int i = 0; i < n; ++i)
        if (t < ends_[static_cast<size_t>(i)]) {
            index = i;
            break;
        }
    Node* target = target_;
    while (next_ <= index) {
        if (running_ >= 0) {
            FiniteTimeAction* done = actions_[static_cast<size_t>(running_)];
            running_ = -1;
            done->update(1);
            if (!target_) return;  // stopped from inside the child
            done->stop();
        }
        running_ = next_++;
        FiniteTimeAction* child = actions_[static_cast<size_t>(running_)];
        child->startWithTarget(target);
        if (running_ < index) {
            running_ = -1;
            child->update(1);
            if (!target_) return;
            child->stop();
        }
    }
    // A t that has moved back into an earlier child is ignored, as next_ never goes backwards
    // here.
    if (running_ != index) return;
    const size_t i = static_cast<size_t>(index);
    const float begin = i == 0 ? 0.0f : ends_[i - 1];
    const float span = ends_[i] - begin;
    // With ends 0.25 and 1, t = 0.625 gives the second child (0.625 - 0.25) / 0.75 = 0.5.
    const float local = span > 0 ? std::clamp((t - begin) / span, 0.0f, 1.0f) : 1.0f;
    FiniteTimeAction* child = actions_[i];
    if (index == n - 1 && local >= 1.0f) finished_ = true;
    child->update(local);
    if (finished_ && target_ && running_ == index) {
        running_ = -1;
        child->stop();
    }
}

}  // namespace eng
