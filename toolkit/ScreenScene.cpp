/*
 * Wraps a screen node in a new scene, or returns null.
 */
#include "toolkit/ScreenScene.h"

#include "engine/Scene.h"

eng::Scene* sceneOf(eng::Node* screen) {
    if (!screen) return nullptr;
    eng::Scene* s = eng::Scene::create();
    if (s) s->addChild(screen);
    return s;
}
