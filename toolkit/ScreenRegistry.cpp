/*
 * Holds one process-wide table of function pointers that build screens, and turns a state or
 * screen number into a scene change at the director. Making and entering are two steps: makeScene
 * looks up the maker and returns null when there is none or it fails, and replaceWith and
 * pushScreen hand the director a scene only when it is not null. A failed change therefore leaves
 * the running scene as it was. State scenes are wrapped in a CGameScene, while a LinkedScreen's
 * maker returns the whole scene itself.
 */
#include "toolkit/ScreenRegistry.h"

#include <array>
#include <map>

#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TransitionFade.h"
#include "toolkit/CGameScene.h"

namespace {

constexpr int kScreenCount = static_cast<int>(LinkedScreen::Count_);

struct Table {
    std::map<int, ScreenRegistry::LayerMaker> states;
    std::array<ScreenRegistry::SceneMaker, kScreenCount> screens{};
    ScreenRegistry::PanelOpener friendPanel = nullptr;
    ScreenRegistry::MessageCloser friendMessageCloser = nullptr;
};

// Built on the first call, so a registration made while other globals are still being set up finds
// a ready table.
Table& table() {
    static Table t;
    return t;
}

// The array index of a screen, or -1 for Count_ and for numbers cast from outside the enum. Shop
// gives 0 and LoginReward 11; Count_ is 12 and gives -1.
int slot(LinkedScreen screen) {
    const int i = static_cast<int>(screen);
    return i >= 0 && i < kScreenCount ? i : -1;
}

ScreenRegistry::SceneMaker screenMaker(LinkedScreen screen) {
    const int i = slot(screen);
    return i >= 0 ? table().screens[static_cast<size_t>(i)] : nullptr;
}

// The scene behind a fade of `fade` seconds through `colour` when fade > 0 and the fade can be
// made; else the scene.
eng::Scene* throughFade(eng::Scene* scene, float fade, eng::Color3B colour = eng::Color3B::black()) {
    if (fade > 0) {
        if (eng::TransitionFade* t = eng::TransitionFade::create(fade, scene, colour)) return t;
    }
    return scene;
}

}  // namespace

void ScreenRegistry::registerState(GameStateType state, LayerMaker maker) {
    // A null maker erases the entry instead of being stored. has() looks only at the key and
    // makeLayer calls the maker without a null check, so both need this.
    if (maker) table().states[state] = maker;
    else
        table().states.erase(state);
}

void ScreenRegistry::registerScreen(LinkedScreen screen, SceneMaker maker) {
    const int i = slot(screen);
    // Here null is stored as it is, since the array has a place for each screen and screenMaker
    // reads null as not registered.
    if (i >= 0) table().screens[static_cast<size_t>(i)] = maker;
}

void ScreenRegistry::registerFriendPanel(PanelOpener opener, MessageCloser closer) {
    table().friendPanel = opener;
    table().friendMessageCloser = closer;
}

void ScreenRegistry::clear() { table() = Table{}; }

bool ScreenRegistry::has(GameStateType state) { return table().states.count(state) != 0; }

bool ScreenRegistry::has(LinkedScreen screen) { return screenMaker(screen) != nullptr; }

eng::Node* ScreenRegistry::makeLayer(GameStateType state) {
    auto it = table().states.find(state);
    if (it == table().states.end()) {
        eng::log("game state %d has no screen; staying where we are", static_cast<int>(state));
        return nullptr;
    }
    eng::Node* layer = it->second();
    if (!layer)
        eng::log("the screen of game state %d could not be built; staying where we are", static_cast<int>(state));
    return layer;
}

eng::Scene* ScreenRegistry::makeScene(GameStateType state) {
    if (!has(state)) {
        eng::log("game state %d has no screen; staying where we are", static_cast<int>(state));
        return nullptr;
    }
    CGameScene* scene = CGameScene::create(state);
    // A scene that came back without its layer counts as a failure too, so replaceWith does not
    // enter an empty screen.
    return scene && scene->getLayer() ? scene : nullptr;
}

eng::Scene* ScreenRegistry::makeScene(LinkedScreen screen) {
    SceneMaker maker = screenMaker(screen);
    if (!maker) {
        eng::log("screen %d is not available; staying where we are", slot(screen));
        return nullptr;
    }
    eng::Scene* scene = maker();
    if (!scene) eng::log("screen %d could not be built; staying where we are", slot(screen));
    return scene;
}

bool ScreenRegistry::replaceWith(eng::Scene* scene, float fade) {
    if (!scene) return false;
    eng::Director::shared().replaceScene(throughFade(scene, fade));
    return true;
}

bool ScreenRegistry::replaceWith(eng::Scene* scene, float fade, eng::Color3B through) {
    if (!scene) return false;
    eng::Director::shared().replaceScene(throughFade(scene, fade, through));
    return true;
}

// makeScene may return null; the scene overload turns that into false.
bool ScreenRegistry::replaceWith(GameStateType state, float fade) { return replaceWith(makeScene(state), fade); }

bool ScreenRegistry::replaceWith(LinkedScreen screen, float fade) { return replaceWith(makeScene(screen), fade); }

bool ScreenRegistry::pushScreen(LinkedScreen screen, float fade) {
    eng::Scene* scene = makeScene(screen);
    if (!scene) return false;
    eng::Director::shared().pushScene(throughFade(scene, fade));
    return true;
}

bool ScreenRegistry::pushScreen(eng::Scene* scene) {
    if (!scene) return false;
    eng::Director::shared().pushScene(scene);
    return true;
}

bool ScreenRegistry::popScreen() {
    eng::Director& director = eng::Director::shared();
    // The running scene counts as one, so a screen to go back to needs at least two.
    if (director.getSceneCount() < 2) return false;
    director.popScene();
    return true;
}

// The fallback is built only when nothing could be popped, so just one of the two changes happens.
bool ScreenRegistry::goBack(GameStateType fallback) { return popScreen() || replaceWith(fallback); }

bool ScreenRegistry::openShop() {
    // The check reads the live shop itself, not a flag kept here.
    if (CCTotalManager::shared()->liveShop) return false;
    return pushScreen(LinkedScreen::Shop, kButtonFade);
}

bool ScreenRegistry::openFriendPanel(eng::Node* host, const FriendPanelTags& tags) {
    if (!table().friendPanel) {
        eng::log("the friend panel is not available");
        return false;
    }
    table().friendPanel(host, tags);
    return true;
}

bool ScreenRegistry::reopenFriendPanel(eng::Node* host, const FriendPanelTags& tags) {
    if (!host) return false;
    // The pieces carry eight tags in a row: with firstPiece 100, tags 100 to 107 are cleared. The
    // inner loop goes on until no child has the tag, so pieces sharing one all go.
    for (int tag = tags.firstPiece; tag < tags.firstPiece + 8; ++tag)
        while (eng::Node* piece = host->getChildByTag(tag)) piece->removeFromParentAndCleanup(true);
    return openFriendPanel(host, tags);
}

bool ScreenRegistry::closeFriendMessage(eng::Node* host) {
    // The closer is optional at registration, so it is tested before the call.
    return table().friendMessageCloser && table().friendMessageCloser(host);
}
