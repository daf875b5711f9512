/*
 * Keeps one table of scene makers, indexed by LinkedScreen, and one opener for the friend panel,
 * so menus can open screens without depending on their code. Registering again replaces the
 * earlier entry.
 */
#include "menus/ScreenLinks.h"

#include <array>

#include "engine/Log.h"

namespace {

// Counted from the last enumerator: LoginReward is 5, so there are 6 slots. A screen added after
// it must take its place here, or slot refuses it.
constexpr int kScreenCount = static_cast<int>(LinkedScreen::LoginReward) + 1;

std::array<ScreenLinks::SceneMaker, kScreenCount>& makers() {
    // Made on first use, so registration works even during static initialisation; the empty braces
    // start each slot as null.
    static std::array<ScreenLinks::SceneMaker, kScreenCount> table{};
    return table;
}

ScreenLinks::PanelOpener& friendPanel() {
    static ScreenLinks::PanelOpener opener = nullptr;
    return opener;
}

int slot(LinkedScreen screen) {
    const int i = static_cast<int>(screen);
    // Guards the array against numbers cast from outside the enum.
    return i >= 0 && i < kScreenCount ? i : -1;
}

}  // namespace

void ScreenLinks::registerScene(LinkedScreen screen, SceneMaker maker) {
    const int i = slot(screen);
    if (i >= 0) makers()[static_cast<size_t>(i)] = maker;
}

bool ScreenLinks::hasScene(LinkedScreen screen) {
    const int i = slot(screen);
    return i >= 0 && makers()[static_cast<size_t>(i)] != nullptr;
}

eng::Scene* ScreenLinks::makeScene(LinkedScreen screen) {
    const int i = slot(screen);
    SceneMaker maker = i >= 0 ? makers()[static_cast<size_t>(i)] : nullptr;
    if (!maker) {
        eng::log("screen %d is not available", i);
        return nullptr;
    }
    eng::Scene* scene = maker();
    if (!scene) eng::log("screen %d could not be built", i);
    return scene;
}

void ScreenLinks::registerFriendPanel(PanelOpener opener) { friendPanel() = opener; }

bool ScreenLinks::openFriendPanel(eng::Node* host) {
    if (!friendPanel()) {
        eng::log("the friend panel is not available");
        return false;
    }
    friendPanel()(host);
    return true;
}
