#pragma once
// A skeleton of the skeleton file as a tree of bone and slot nodes, playing its named animations
// with one CCSpineTimelines action per animation. Slots are drawn in slot order under their bones'
// transforms.
#include <cstdint>
#include <string>
#include <vector>

#include "core/logic/SpineDefs.h"
#include "engine/Node.h"

class CCBonesNode;
class CCSkinesNode;
class CCSpineTimelines;

class CCSpineNode : public eng::Node {
public:
    // Null when the id is not in the skeleton file.
    static CCSpineNode* create(int id);
    [[nodiscard]] virtual bool init(int id);
    ~CCSpineNode() override;

    // Starts the named animation from the rest pose; its duration in seconds, 0 when absent.
    float RunNewAct(const std::string& name);
    float GetActDuration(const std::string& name) const;
    // The last animation started has played to its end and shows its last pose.
    bool animationPlayedThrough() const;
    // With true: every bone back to its rest pose.
    void defaultState(bool reset);
    // Stops the actions of every bone and slot (not those on the skeleton node itself).
    void MyStop();
    // The first bone of that name shows only its slots of slotName.
    void MySetSking(const char* boneName, const char* slotName);

    void draw(eng::Renderer& renderer, const eng::Affine& nodeToWorld) override;
    // The whole skeleton drawn at this opacity (255 opaque), over what its animations set.
    void setDrawOpacity(uint8_t opacity) { drawOpacity_ = opacity; }
    uint8_t getDrawOpacity() const { return drawOpacity_; }

    const stuSpineExp* getSpineExp() const { return spineExp; }
    const std::vector<CCBonesNode*>& getAllBones() const { return allBones; }
    const std::vector<CCSkinesNode*>& getSlotNodes() const { return slotNodes; }

protected:
    using eng::Node::init;

    const stuSpineExp* spineExp = nullptr;
    std::vector<CCBonesNode*> allBones;  // children in the tree
    std::vector<CCBonesNode*> rootBones;
    std::vector<CCSkinesNode*> slotNodes;  // null for slots without attachments

private:
    void dropTimelines();
    CCSpineTimelines* timelines_ = nullptr;  // retained: the animation playing, or the last one
    uint8_t drawOpacity_ = 255;
};
