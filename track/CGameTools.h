#pragma once
// A pick-up on the track: a coin (skeleton 21) or an item box (skeleton 24) wearing the skin of its
// content, made from a given content code or drawn by distance band.
#include <cstdint>

#include "track/CGameObject.h"

class RandomSource;

class CGameTools : public CGameObject {
public:
    static constexpr float kHalfWidth = 45.0f;
    static constexpr float kHalfHeight = 39.0f;

    // Content drawn by the distance band (a coin's value, or an item box's content other than
    // lastContent), from the game's random source.
    static CGameTools* create(float x, float y, int skeletonId, long distance, int lastContent);
    // A given ToolContentType. Null when the skeleton cannot be had.
    static CGameTools* create(float x, float y, int skeletonId, int content);
    [[nodiscard]] virtual bool init(float x, float y, int skeletonId, long distance, int lastContent);
    [[nodiscard]] virtual bool init(float x, float y, int skeletonId, int content);

    // Plays "daoju" forever while idle (nothing calls it).
    void idle();
    // The coin's animation of its value: "1", "2", "3", or "2", "4", "6" under double gold; looped
    // from its creation, played once when double gold starts or ends.
    void playCoin(bool doubleGold, bool forever);

    // The skin an item content shows on "daojutubiao", null for none; food by the current role.
    static const char* contentSkin(int content, int32_t currentRole);

    int32_t contentCode = -1;  // ToolContentType drawn by the distance-band init
    uint8_t attracted = 0;

protected:
    CGameTools() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Node::init;

private:
    bool makeSkeleton(float x, float y, int skeletonId);
    void setContent(int content);
    void setSizes();
};
