#pragma once
// The daily-login reward panel: seven day columns with each day's reward, marks on the days
// already taken and, when the last server-clock reply paid today's reward, a notice naming it and
// an animated mark on today's column; on the seventh day of a streak the banner of the seven-day
// achievement, once. It only shows what the server client has paid and saved; back returns to the
// main menu.
#include <cstdint>

#include "engine/Layer.h"

namespace eng {
class Scene;
}

class CCSpineNode;

class CGameState_DengLu : public eng::Layer {
public:
    static constexpr int TAG_NOTICE = 0;
    static constexpr int Z_BANNER = 14;
    static constexpr int TOUCH_PRIO_MENU = 1;
    static constexpr float kFirstColumnX = 108;
    static constexpr float kColumnStep = 100;
    static constexpr float kMarkHoldSeconds = 3;
    static constexpr int kTodayMarkSkeleton = 217;
    static constexpr int kStreakAchievement = 49;

    // A new scene holding a new panel; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_DengLu* create();
    [[nodiscard]] bool init() override;

    void Show_Get_Money_Diamond(unsigned short isDiamond, unsigned short value);
    void Remove_Tishi(eng::Node* node);
    void backCallback(eng::Ref* sender);

    // The x of day column k.
    static float columnX(int k) { return kFirstColumnX + kColumnStep * static_cast<float>(k); }
    // Today's animated mark while a reward is due, else null.
    CCSpineNode* getTodayMark() const { return todayMark; }

protected:
    CGameState_DengLu() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addColumns();
    void addAmount(int value, eng::Vec2 at);
    void addDueReward();
    void addBackButton();

    eng::Size windowSize;
    CCSpineNode* todayMark = nullptr;  // child
};
