#pragma once
// An enemy or obstacle on the track, made from a track enemy code: its kind, skeleton (three
// pictures for a barrier), idle loop, a dropper's fall, and the knock-out with its sound.
#include <cstdint>

#include "track/CGameObject.h"

class CGameEnemy : public CGameObject {
public:
    // Null when the code is not one the track makes or its skeleton cannot be had.
    static CGameEnemy* create(float x, float y, int32_t code);
    [[nodiscard]] virtual bool init(float x, float y, int32_t code);

    void idle();
    // A dropper's fall to 60 points above its placed y.
    void run();
    void luoShi(eng::Node* node);
    void dead();

    // Knock-out sound of a kind, 0 for none.
    static int knockOutSound(int kind);
    // Height of a barrier's pictures above its place by code (70, 80, 90).
    static int barrierHeight(int32_t code);

    int32_t placeX = 0;
    int32_t placeY = 0;
    CCSpineNode* hitEffect = nullptr;
    CCSpineNode* dust = nullptr;

protected:
    CGameEnemy() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Node::init;
};
