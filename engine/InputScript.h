#pragma once
// A script of timed input, one event a line:
//   FRAME down X Y | FRAME move X Y | FRAME up X Y | FRAME swipe X1 Y1 X2 Y2 FRAMES
//   FRAME key back | FRAME key menu | FRAME text STRING
// in design points (y up). A text event types the rest of its line (after the one space that
// follows "text") into the edit box being edited, as the keyboard would; it must be valid UTF-8
// of at most kMaxTextBytes bytes, and does nothing while no box is being edited. FRAME counts the frames already run:
// events of frame N are fed just before the frame that follows N frames (frame 0 comes before the first frame). A swipe
// presses at its start, moves once on each of the next FRAMES frames and lets go at its end.
// Blank lines and lines starting with '#' are ignored. The touches use finger 0.
// A swipe lasts at most 600 frames and a script holds at most 1,000,000 events; a script past
// either is refused like any other bad script.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class InputRouter;

class InputScript {
public:
    struct Event {
        enum class Kind { Down, Move, Up, KeyBack, KeyMenu, Text };
        long frame = 0;
        Kind kind = Kind::Down;
        Vec2 location;
        uint32_t text = 0;  // Text: which of the script's texts (textOf); kept apart, so events stay small
    };
    static constexpr size_t kMaxTextBytes = 1024;

    // Reads a whole script; false with "line N: ..." in error on the first bad line.
    [[nodiscard]] bool parse(const std::string& text, std::string& error);
    [[nodiscard]] bool load(const std::string& path, std::string& error);

    // Feeds the events of one frame, in the order written.
    void feed(long frame, InputRouter& router) const;
    const std::vector<Event>& events() const { return events_; }
    // What a text event types.
    const std::string& textOf(const Event& e) const;
    // The last frame that has an event (-1 when empty).
    long lastFrame() const;

private:
    std::vector<Event> events_;  // by frame, then in the order written
    std::vector<std::string> texts_;
};

}  // namespace eng
