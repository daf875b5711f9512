#pragma once
// One bone of a skeleton node. Its engine visit draws nothing: the skeleton draws slot by slot,
// walking the bone tree once per slot (visit(slotIndex, ...)).
#include <cstdint>
#include <string>
#include <vector>

#include "core/logic/SpineDefs.h"
#include "engine/Node.h"

class CCSkinesNode;

class CCBonesNode : public eng::Node {
public:
    static CCBonesNode* create(const stuBonesExp* bone);
    [[nodiscard]] virtual bool init(const stuBonesExp* bone);

    void visit(eng::Renderer& renderer, const eng::Affine& parentToWorld) override;
    // Draws the slot with that index if it hangs below this bone.
    // opacity: the skeleton's own, multiplied into each slot's picture as it is drawn.
    virtual void visit(int slotIndex, eng::Renderer& renderer, const eng::Affine& parentToWorld, uint8_t opacity);
    // The rest pose of the bone, then of its slots.
    virtual void defaultState();
    // Stops this bone's actions and those of its slots.
    virtual void MyStop();
    // Shows only the slots of this bone with that exact name.
    void SetSkin(const char* slotName);
    // Hangs a slot on the bone; a bone shows only its first slot until SetSkin picks another.
    void MyAddChild(CCSkinesNode* slot);

    const std::string& getName() const { return name; }
    const std::vector<CCSkinesNode*>& getSlots() const { return slots; }

protected:
    using eng::Node::init;

    std::string name;
    const stuBonesExp* boneExp = nullptr;  // owned by the skeleton manager
    std::vector<CCSkinesNode*> slots;      // children of this node
};
