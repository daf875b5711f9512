#pragma once
// The stage carousel of the role and stage page, a child layer of the page: the four stage cards
// and the two arrows, turned by dragging or by the arrows; the card in front is the current stage,
// and a locked one is bought there for gold. Its rules are StageCarousel's (roles/logic); this
// layer owns the cards' nodes and the turn they stand at, which outlast a rebuild of the page.
//
// The layer registers no touch handler of its own: the page takes every touch at its priority and
// hands the ones the carousel follows to beginDrag / moveDrag / endDrag, so the carousel sees a
// touch exactly when the page does. The arrows are menus at the page's priority, the cards at
// TOUCH_PRIO_STAGE_CARD.
#include <cstdint>

#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "roles/logic/StageCarousel.h"

class CCMyMenu;
class StageCarouselHost;
namespace eng {
class Touch;
}

class StageCarouselLayer : public eng::Layer {
public:
    static constexpr int TAG_STAGE_CARD = 100;  // + stage: the card inside its menu
    static constexpr int TAG_STAGE_MENU = 200;  // + stage
    static constexpr int TAG_LEFT_ARROW = 204;
    static constexpr int TAG_RIGHT_ARROW = 205;
    static constexpr int TOUCH_PRIO_ARROW = 1;
    static constexpr int TOUCH_PRIO_STAGE_CARD = 2;

    // The carousel with the current stage in front, for a host that outlives it (its page). Null
    // when it cannot be built. The cards are drawn by Show_Stage.
    static StageCarouselLayer* create(StageCarouselHost* host);
    [[nodiscard]] bool init() override;

    // ---- drawing ----
    void Show_Stage();
    void Clean_Stage();
    // Draws the cards again when the profile's stage flags changed since they were drawn.
    void followOwnedStages();

    // ---- turning ----
    // Snaps every card to its quarter place, saves the stage in front and draws the cards again.
    void adjustPosition();
    void TurnLeft_Stage(eng::Ref* sender);
    void TurnRight_Stage(eng::Ref* sender);
    // One finger at a time: a touch while another is followed is left alone.
    void beginDrag(eng::Touch* touch);
    void moveDrag(eng::Touch* touch);
    void endDrag(eng::Touch* touch);
    // Follows no finger any more.
    void dropFinger() { dragTouchId = -1; }

    // ---- buying a stage ----
    void Click_Change_Stage(eng::Ref* sender);
    void Buy_Stage(eng::Ref* sender);
    void sure_Buy_Stage(eng::Ref* sender);

    // ---- for checks ----
    const StageCarousel::Angles& getStageAngles() const { return stageAngles; }
    eng::MenuItemSprite* getStageItem(int stage) const;
    CCMyMenu* getStageMenu(int stage) const;
    eng::Rect getVisibleRect() const;

protected:
    StageCarouselLayer() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void placeCards();
    void addStageCard(int stage);
    void addArrow(StageCarousel::Arrow arrow);
    void turnBy(StageCarousel::Arrow arrow);

    StageCarouselHost* host = nullptr;  // borrowed: the page this layer stands on
    eng::Size windowSize;
    eng::MenuItemSprite* stageItems[kStageCount] = {};  // children of stageMenus
    CCMyMenu* stageMenus[kStageCount] = {};             // children
    StageCarousel::Angles stageAngles{};
    StageCarousel::Drag drag;  // touchStart, touchNow, touchInCarousel, carouselDragged
    int dragTouchId = -1;      // the finger the carousel follows
    int16_t stageToBuy = 0;
    uint8_t stageOwnedSeen[kStageCount] = {};
};
