/*
 * Starts a named animation on a skeleton node and then only lets time pass, since the node's own
 * timelines move the bones.
 */
#include "toolkit/CCRunSpine.h"

#include "toolkit/CCSpineNode.h"

CCRunSpine* CCRunSpine::create(const std::string& name) { return eng::makeAutoreleased<CCRunSpine>(name, 1.0f); }

CCRunSpine* CCRunSpine::create(const std::string& name, CCSpineNode* node) {
    return eng::makeAutoreleased<CCRunSpine>(name, node ? node->GetActDuration(name) : 0.0f);
}

bool CCRunSpine::init(const std::string& name, float duration) {
    if (!initWithDuration(duration)) return false;
    actName = name;
    return true;
}

CCRunSpine* CCRunSpine::clone() const { return eng::makeAutoreleased<CCRunSpine>(actName, getDuration()); }

void CCRunSpine::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    auto* spine = dynamic_cast<CCSpineNode*>(target);
    // The duration given at creation is replaced by the one the node reports; a target that is no
    // skeleton node gets 0.
    setDuration(spine ? spine->RunNewAct(actName) : 0.0f);
}
