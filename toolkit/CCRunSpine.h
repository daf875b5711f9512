#pragma once
// Plays one named animation of the skeleton node it runs on; lasts the animation's duration.
#include <string>

#include "engine/ActionInterval.h"

class CCSpineNode;

class CCRunSpine : public eng::ActionInterval {
public:
    static CCRunSpine* create(const std::string& name);
    // Takes the duration from the node at once, for sequences (their timing is fixed when built).
    static CCRunSpine* create(const std::string& name, CCSpineNode* node);
    [[nodiscard]] bool init(const std::string& name, float duration);
    CCRunSpine* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float) override {}

    const std::string& getActName() const { return actName; }

private:
    std::string actName;
};
