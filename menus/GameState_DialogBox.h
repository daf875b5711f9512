#pragma once
// The help pages and the second text page: text lines from the string table in a clipped,
// vertically draggable view under a title plate, with arrow figures that tell whether more text
// lies above or below, and a back button to the main menu. A running figure shows while the page
// settles; the text can be dragged from the 60th frame on. The help page also carries the switch
// that turns the tutorial run on or off for the next start.
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "toolkit/GameStateType.h"

class CCSpineNode;
namespace eng {
class MenuItemToggle;
}

class GameState_DialogBox : public eng::Layer, public eng::ScrollViewDelegate {
public:
    static constexpr float kViewWidth = 526;
    static constexpr float kViewHeight = 300;  // its top a margin below the title banner
    static constexpr int kReadyFrame = 60;
    static constexpr float kBackFade = 0.4f;

    // Null when the page cannot be built.
    static GameState_DialogBox* create(GameStateType state, int firstTextId, int count);
    [[nodiscard]] virtual bool init(GameStateType state, int firstTextId, int count);
    ~GameState_DialogBox() override;

    void myUpdate(float dt);
    void jiaochengCallback(eng::Ref* sender);
    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;

    void scrollViewDidScroll(eng::ScrollView*) override {}

    GameStateType getState() const { return state; }
    int getFrameCount() const { return frameCount; }
    int getContentHeight() const { return contentHeight; }
    eng::ScrollView* getScrollView() const { return scrollView; }
    eng::Node* getContainer() const { return container; }
    CCSpineNode* getLoadingSpine() const { return loadingSpine; }
    CCSpineNode* getUpArrow() const { return upArrow; }
    CCSpineNode* getDownArrow() const { return downArrow; }
    eng::MenuItemToggle* getTutorialToggle() const { return tutorialToggle; }

protected:
    GameState_DialogBox() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addTitle();
    void addTutorialSwitch();
    void addBackButton();
    void addArrows();
    void measureLines();
    void createLines();
    void updateArrows();

    int frameCount = 0;
    eng::Size winSize;
    eng::ScrollView* scrollView = nullptr;  // child
    eng::Node* container = nullptr;         // the scroll view's container
    int contentHeight = 0;
    int lineCount = 0;
    int firstTextId = 0;
    GameStateType state = GS_HELP;
    CCSpineNode* loadingSpine = nullptr;            // child until the page is ready, then null
    CCSpineNode* upArrow = nullptr;                 // child
    CCSpineNode* downArrow = nullptr;               // child
    eng::MenuItemToggle* tutorialToggle = nullptr;  // in a child menu; help page only
};
