#pragma once
// Turns window events into touches (design points, y up) and the back / menu keys, and is the one
// entry point through which the window, the input script and the test harness feed input.
//
// Mouse: the left button is finger 0 (press, drag, release). Touch-screen fingers get ids from 1.
// Keys: Escape and the platform back key are back; F1 and the menu key are menu.
#include <map>
#include <string>

#include "engine/Geometry.h"

union SDL_Event;

namespace eng {

class InputRouter {
public:
    enum class WindowChange { None, Background, Foreground, Quit };

    explicit InputRouter(Size designSize) : design_(designSize) {}

    // --- entry points (design points)
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void keyBack();
    void keyMenu();
    // Typed text (UTF-8), for the edit box being edited; nothing when none is.
    void text(const std::string& utf8);

    // One window event; windowWidth/Height are the window's size in the event's units. Answers
    // what it means for the application's life cycle.
    WindowChange handleEvent(const SDL_Event& event, int windowWidth, int windowHeight);
    // Lets go of every touch (focus lost, shutting down).
    void cancelAll();

private:
    Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight) const;
    Size design_;
    bool mouseDown_ = false;
    std::map<long long, int> fingers_;  // SDL finger -> touch id
    int nextFinger_ = 1;
};

}  // namespace eng
