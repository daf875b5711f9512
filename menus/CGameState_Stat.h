#pragma once
// The statistics screen: sixteen lines of lifetime figures (totals and bests of the runs, the runs
// played, the game's version and maker) in a short list inside a panel, dragged up and down. When
// a touch ends anywhere on the screen (but on the back button) the list glides back into its range
// with a sound.
#include "core/logic/ImageIds.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"

namespace eng {
class Scene;
}

class CGameState_Stat : public eng::Layer, public eng::ScrollViewDelegate {
public:
    static constexpr float kListWidth = 526;
    static constexpr float kListHeight = 180;
    static constexpr float kContentHeight = 510;
    static constexpr float kListBottom = 124;
    static constexpr float kRowStep = 30;
    static constexpr float kValueDx = 360;
    static constexpr int kPanelFrame = IMG_PANEL;

    // A new scene holding a new statistics screen; null when it cannot be built.
    static eng::Scene* scene();
    static CGameState_Stat* create();
    [[nodiscard]] bool init() override;

    void backCallback(eng::Ref* sender);
    void keyBackClicked() override;
    void touchesBegan(const eng::TouchList&) override {}
    void touchesMoved(const eng::TouchList&) override {}
    void touchesEnded(const eng::TouchList& touches) override;
    // Stops the list's own motion and glides it back into its range.
    void adjustScrollView();

    void scrollViewDidScroll(eng::ScrollView*) override {}

    eng::ScrollView* getListView() const { return listView; }
    eng::Node* getListContent() const { return listContent; }

protected:
    CGameState_Stat() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

private:
    void addRows();

    eng::Size winSize;
    eng::ScrollView* listView = nullptr;  // child
    eng::Node* listContent = nullptr;     // the list view's container
};
