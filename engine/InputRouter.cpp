/*
 * Translates SDL events into design-space touches, key presses and typed text, and passes them to
 * the shared touch dispatcher, the keypad dispatcher and the edit box. handleEvent ends in the
 * same small entry points that other callers can use directly. A press has to be accepted before
 * its moves and release count: mouseDown_ records this for the mouse and fingers_ for touch
 * screens, and handleEvent drops moves and releases that have no such record.
 */
#include "engine/InputRouter.h"

#include <SDL.h>

#include "engine/EditBox.h"
#include "engine/KeypadDispatcher.h"
#include "engine/SdlRenderer.h"
#include "engine/TouchDispatcher.h"

namespace eng {

void InputRouter::touchDown(int id, Vec2 location) { TouchDispatcher::shared().touchBegan(id, location); }
void InputRouter::touchMove(int id, Vec2 location) { TouchDispatcher::shared().touchMoved(id, location); }
void InputRouter::touchUp(int id, Vec2 location) { TouchDispatcher::shared().touchEnded(id, location); }
void InputRouter::keyBack() { KeypadDispatcher::shared().dispatchBack(); }
void InputRouter::keyMenu() { KeypadDispatcher::shared().dispatchMenu(); }
void InputRouter::text(const std::string& utf8) { EditBox::handleTextInput(utf8.c_str()); }

// With the held button and fingers forgotten, their later moves and releases find no record in
// handleEvent and are ignored, so the dispatcher hears nothing more from them after the cancel.
void InputRouter::cancelAll() {
    mouseDown_ = false;
    fingers_.clear();
    TouchDispatcher::shared().cancelAllTouches();
}

Vec2 InputRouter::windowToDesign(float x, float y, int windowWidth, int windowHeight) const {
    return SdlRenderer::pixelToDesign(Vec2(x, y), design_, windowWidth, windowHeight);
}

InputRouter::WindowChange InputRouter::handleEvent(const SDL_Event& e, int windowWidth, int windowHeight) {
    switch (e.type) {
        case SDL_QUIT: return WindowChange::Quit;
        case SDL_APP_WILLENTERBACKGROUND: return WindowChange::Background;
        case SDL_APP_DIDENTERFOREGROUND: return WindowChange::Foreground;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowChange::Background;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) return WindowChange::Foreground;
            return WindowChange::None;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a finger as a mouse. Those copies carry SDL_TOUCH_MOUSEID and
            // are skipped here and below, or one finger would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouseDown_ = true;
            touchDown(0, windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y), windowWidth,
                                        windowHeight));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            touchMove(0, windowToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), windowWidth,
                                        windowHeight));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            touchUp(0, windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y), windowWidth,
                                      windowHeight));
            break;
        case SDL_FINGERDOWN: {
            const long long key = static_cast<long long>(e.tfinger.fingerId);
            if (fingers_.count(key)) break;
            const int id = nextFinger_++;
            // Ids run from 1 to 1000000 and then start at 1 again, which leaves 0 to the mouse.
            if (nextFinger_ > 1000000) nextFinger_ = 1;
            fingers_[key] = id;
            // SDL gives finger positions as fractions from 0 to 1 with y down, so y is flipped:
            // 0.25 on a design 320 high becomes 0.75 * 320 = 240.
            touchDown(id, Vec2(e.tfinger.x * design_.width, (1.0f - e.tfinger.y) * design_.height));
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId));
            if (it == fingers_.end()) break;
            touchMove(it->second, Vec2(e.tfinger.x * design_.width, (1.0f - e.tfinger.y) * design_.height));
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId));
            if (it == fingers_.end()) break;
            const int id = it->second;
            // The id is copied out first because erasing invalidates the iterator.
            fingers_.erase(it);
            touchUp(id, Vec2(e.tfinger.x * design_.width, (1.0f - e.tfinger.y) * design_.height));
            break;
        }
        case SDL_TEXTINPUT: text(e.text.text); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            // An edit box being typed into takes its editing keys first (backspace repeats).
            if (key == SDLK_BACKSPACE && EditBox::handleKey(EditBoxKey::BACKSPACE)) break;
            // Only the backspace check stands above this line, so holding Escape or the menu key
            // acts once, however long it is held.
            if (e.key.repeat) break;
            if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && EditBox::handleKey(EditBoxKey::RETURN)) break;
            // Escape goes on to keyBack only if the edit box did not take it, so a single press is
            // not used twice.
            if (key == SDLK_ESCAPE && EditBox::handleKey(EditBoxKey::ESCAPE)) break;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) keyBack();
            else if (key == SDLK_F1 || key == SDLK_MENU)
                keyMenu();
            break;
        }
        default: break;
    }
    return WindowChange::None;
}

}  // namespace eng
