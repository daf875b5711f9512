/*
 * Shows two pictures in turn on a white layer, then fades to the title scene. init lays the white
 * ground and schedules update, whose first call after onEnter puts up the first picture; from then
 * on the action sequences drive the order. The first sequence ends in callbackMyLogo, which adds
 * the second picture, and the second ends in callback, which asks ScreenRegistry for the GS_LOGO
 * scene, so the registry has to be filled by then.
 */
#include "app/CCGameState_Logo_Pre.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "toolkit/ScreenRegistry.h"

namespace {
constexpr float kFirstLogoStand = 0.7f;
constexpr float kLogoFade = 1.0f;
constexpr float kSecondLogoStand = 0.7f;
constexpr float kToTitleFade = 2.7f;
const char* const kFirstLogo = "dravimol.png";
const char* const kSecondLogo = "kelvoralogo.png";
}  // namespace

CCGameState_Logo_Pre* CCGameState_Logo_Pre::create() { return eng::makeAutoreleased<CCGameState_Logo_Pre>(); }

eng::Scene* CCGameState_Logo_Pre::scene() {
    eng::Scene* s = eng::Scene::create();
    if (s) s->addChild(create());
    return s;
}

bool CCGameState_Logo_Pre::init() {
    if (!eng::Layer::init()) return false;
    addChild(eng::LayerColor::create(eng::Color4B(255, 255, 255, 255)));
    scheduleUpdate();
    return true;
}

void CCGameState_Logo_Pre::onEnter() {
    eng::Layer::onEnter();
    // Back to zero, so the next update starts the logos whenever the layer is entered.
    frameCount = 0;
}

void CCGameState_Logo_Pre::update(float) {
    // Only the first frame passes; the count keeps rising, so later frames leave here and no
    // second logo chain starts.
    if (frameCount++ != 0) return;
    eng::Size win = eng::Director::shared().getWinSize();
    eng::Sprite* logo = eng::Sprite::create(kFirstLogo);
    if (!logo) return;  // the white screen stays
    logo->setPosition(win.width / 2, win.height / 2);
    addChild(logo);
    // 0.7 s standing plus 1.0 s of fading: the second logo follows about 1.7 s after the first.
    logo->runAction(eng::Sequence::create(eng::DelayTime::create(kFirstLogoStand), eng::FadeOut::create(kLogoFade),
                                          eng::CallFunc::create(this, &CCGameState_Logo_Pre::callbackMyLogo)));
}

void CCGameState_Logo_Pre::callbackMyLogo() {
    eng::Size win = eng::Director::shared().getWinSize();
    eng::Sprite* logo = eng::Sprite::create(kSecondLogo);
    if (!logo) {
        // A missing second picture does not hold up the title.
        callback();
        return;
    }
    logo->setPosition(win.width / 2, win.height / 2);
    // Starts invisible for the fade-in; callback then comes 1.0 + 0.7 = 1.7 s later.
    logo->setOpacity(0);
    addChild(logo);
    logo->runAction(eng::Sequence::create(eng::FadeIn::create(kLogoFade), eng::DelayTime::create(kSecondLogoStand),
                                          eng::CallFunc::create(this, &CCGameState_Logo_Pre::callback)));
}

void CCGameState_Logo_Pre::callback() {
    eng::Scene* title = ScreenRegistry::makeScene(GS_LOGO);
    if (!title) return;
    ScreenRegistry::replaceWith(title, kToTitleFade, eng::Color3B(255, 255, 255));
}
