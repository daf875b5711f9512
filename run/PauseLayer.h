#pragma once
// The pause screen pushed over a run: the run's snapshot under a column of buttons (resume,
// restart outside duels, settings, quit). It leaves the run's state alone: it pops itself, puts the
// run's tick back and leaves a request in the profile (resume, restart, quit) that the tick acts
// on. The settings panel holds the in-run music and effect switches; quitting asks first.
#include <array>
#include <cstdint>

#include "engine/Layer.h"

namespace eng {
class LayerColor;
class Menu;
class RenderTexture;
class Scene;
}  // namespace eng

class PauseLayer : public eng::Layer {
public:
    // The buttons' actions, carried as their items' tags.
    enum PauseActionType : int {
        PAUSE_ACTION_RESUME = 0,
        PAUSE_ACTION_RESTART = 1,
        PAUSE_ACTION_SETTINGS = 2,
        PAUSE_ACTION_QUIT = 3,
    };
    static constexpr int kMaxButtons = 4;
    static constexpr int TAG_DIALOG = 6;

    // A scene with the snapshot (may be null) at the window's centre at z 0 and the layer at z 1
    // with the back key enabled; without the layer when it cannot be made.
    static eng::Scene* scene(eng::RenderTexture* snapshot);
    static PauseLayer* create();
    [[nodiscard]] bool init() override;

    // Handler of every pause button, by the sender's tag.
    void backCallback(eng::Ref* sender);
    void setMusic(eng::Ref* sender);
    void setSound(eng::Ref* sender);
    // The settings panel's back button.
    void backPauseMenu(eng::Ref* sender);
    // The quit confirmation's confirm button.
    void backMainMenu(eng::Ref* sender);
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    // Back to the run (when active): its stage music, the scene popped, the run active and its
    // tick scheduled, and the request that makes the next tick remove the dimmer.
    void resume();

    // The pause buttons in order, their actions, and the settings panel while it is open.
    const std::array<eng::Menu*, kMaxButtons>& getButtonMenus() const { return buttonMenus; }
    int buttonCount() const { return buttonCount_; }
    eng::LayerColor* getSettingsVeil() const { return settingsVeil; }
    eng::Menu* getSettingsBackMenu() const { return settingsBackMenu; }

    std::array<eng::Menu*, kMaxButtons> buttonMenus{};  // children, in button order
    eng::Menu* settingsBackMenu = nullptr;              // on the settings veil
    uint8_t active = 1;
    uint8_t quitDialogOpen = 0;
    eng::LayerColor* settingsVeil = nullptr;  // child while the settings are open

protected:
    PauseLayer() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addButton(int index, int action);
    void openSettings();
    void addSwitch(int k, bool on);
    // Pops the pause scene and puts the live run's tick back.
    void backToRun();

    int buttonCount_ = 0;
};
