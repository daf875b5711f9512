#pragma once
// The skeleton definitions of data file 3: bones, slots with their attachments, and animations
// made of timed keys. Values are already converted from the file's fixed point (x / 10000).
#include <cstdint>
#include <string>
#include <vector>

struct stuBonesExp {
    std::string name;
    int parent = 0;  // own index = root
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // degrees, clockwise positive
    bool isRoot(int ownIndex) const { return parent == ownIndex; }
};

struct stuSkinDisplayExp {
    int imageId = 0;
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct stuSkinsExp {
    std::string name;
    int bone = 0;             // -1 when the file named a bone that does not exist: never drawn
    int defaultDisplay = -1;  // -1 shows nothing
    std::vector<stuSkinDisplayExp> displays;
    int displayCount() const { return static_cast<int>(displays.size()); }
};

struct stuScaleKeyExp {
    float duration = 0;
    float scaleX = 1, scaleY = 1;
    int curve = -1;
};
struct stuMoveKeyExp {
    float duration = 0;
    float x = 0, y = 0;
    int curve = -1;
};
struct stuRotateKeyExp {
    float duration = 0;
    float rotation = 0;
    int curve = -1;
};
struct stuDisplayKeyExp {
    float duration = 0;
    int display = -1;
};
struct stuColorKeyExp {
    float duration = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};
struct stuCurveExp {
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
};

struct stuBoneActExp {
    int bone = 0;
    std::vector<stuScaleKeyExp> scaleKeys;
    std::vector<stuMoveKeyExp> moveKeys;
    std::vector<stuRotateKeyExp> rotateKeys;
};

struct stuSkinActExp {
    int slot = 0;
    std::vector<stuDisplayKeyExp> displayKeys;
    std::vector<stuColorKeyExp> colorKeys;
};

struct stuActExp {
    std::string name;
    float duration = 0;
    std::vector<stuBoneActExp> boneActs;
    std::vector<stuSkinActExp> skinActs;
    std::vector<stuCurveExp> curves;
};

struct stuSpineExp {
    uint32_t id = 0;
    std::vector<stuBonesExp> bones;
    std::vector<stuSkinsExp> skins;
    std::vector<stuActExp> acts;
    int boneCount() const { return static_cast<int>(bones.size()); }
    int skinCount() const { return static_cast<int>(skins.size()); }
    int actCount() const { return static_cast<int>(acts.size()); }
    // The animation with that exact name, or null.
    const stuActExp* findAct(const std::string& name) const;
};

// Reads a whole skeleton file. Skeletons read completely before a fault are kept; a count that
// runs past the end of the data stops the reading there. Indexes that point outside their
// skeleton are made harmless (see the reader), each with a log line through logLine.
std::vector<stuSpineExp> parseSkeletonFile(const uint8_t* data, size_t size, void (*logLine)(const char*) = nullptr);
