#pragma once
// A screen without a game-state number is shown in a plain scene of its own.
namespace eng {
class Node;
class Scene;
}  // namespace eng

// A new scene holding the screen; null when the screen is null or the scene cannot be made.
eng::Scene* sceneOf(eng::Node* screen);
