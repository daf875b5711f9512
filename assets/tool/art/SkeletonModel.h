#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One skeleton definition as the skeleton file stores it, in plain values (points, degrees,
// seconds, factors). Rotation is in degrees, clockwise positive; y grows upwards.
namespace art {

struct BoneDef {
    std::string name;
    int parent = 0;  // own index for a root
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
};

struct AttachmentDef {
    int imageId = 0;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotDef {
    std::string name;
    int bone = 0;
    int defaultDisplay = 0;  // -1 shows nothing
    std::vector<AttachmentDef> attachments;
};

// Curve index -1 = linear.
struct ValueKey {
    double duration = 0;  // from the previous key of the timeline
    double a = 0, b = 0;
    int curve = -1;
};

struct BoneTimelineDef {
    int bone = 0;
    std::vector<ValueKey> scaleKeys, moveKeys, rotateKeys;
};

struct DisplayKey {
    double duration = 0;
    int attachment = -1;
};

struct ColorKey {
    double duration = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct SlotTimelineDef {
    int slot = 0;
    std::vector<DisplayKey> displayKeys;
    std::vector<ColorKey> colorKeys;
};

struct CurveDef {
    double cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
};

struct AnimationDef {
    std::string name;
    double duration = 0;
    std::vector<BoneTimelineDef> boneTimelines;
    std::vector<SlotTimelineDef> slotTimelines;
    std::vector<CurveDef> curves;
};

struct SkeletonDef {
    std::uint32_t id = 0;
    std::string label;
    std::vector<BoneDef> bones;
    std::vector<SlotDef> slots;
    std::vector<AnimationDef> animations;
};

}  // namespace art
