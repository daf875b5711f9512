/*
 * Turns a text script into a list of input events sorted by frame and replays them through an
 * InputRouter. load reads the file with a size cap and hands the text to parse, which expands each
 * swipe into single touches and keeps typed strings in a separate table. feed is then called with
 * a frame number and looks up that frame's events by binary search, which works only because parse
 * sorted them. It keeps no playback position, so asking for the same frame again feeds the same
 * events again.
 */
#include "engine/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/InputRouter.h"
#include "engine/Utf8.h"

namespace eng {

namespace {

// Even with the longest swipe added, a frame number stays at or below 100000600 and fits a 32-bit
// long.
constexpr long kMaxFrame = 100000000L;
// A swipe of ten seconds and a million stored events are far beyond any real script; the
// caps keep a hostile or mistyped file from taking the memory of the machine.
constexpr long kMaxSwipeFrames = 600L;
constexpr size_t kMaxEvents = 1000000u;
// This is 16777216 bytes. load checks it after each block, so the buffer passes the cap by at most
// one block of 4096 bytes.
constexpr size_t kMaxScriptBytes = 16u << 20;

bool readNumber(std::istringstream& in, float& v) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    v = std::strtof(word.c_str(), &end);
    // The whole word must be a number: "12px" stops at the 'p' and fails. The finite check refuses
    // "inf" and "nan", which strtof accepts.
    return end != word.c_str() && *end == '\0' && std::isfinite(v);
}

bool readCount(std::istringstream& in, long low, long high, long& v) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    const long long n = std::strtoll(word.c_str(), &end, 10);
    // The range is checked while the value is still a long long, before narrowing to long. On
    // overflow strtoll returns its largest or smallest value, which falls outside the ranges used
    // here and is refused as well.
    if (end == word.c_str() || *end != '\0' || n < low || n > high) return false;
    v = static_cast<long>(n);
    return true;
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    // Everything is collected in locals and swapped in at the very end, so a script that fails to
    // parse leaves the events loaded before it untouched.
    std::vector<Event> events;
    std::vector<std::string> texts;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline splits at '\n' only, so a file with CRLF line ends would otherwise leave a '\r'
        // at the end of a text event.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        long frame = 0;
        if (!readCount(in, 0, kMaxFrame, frame)) return fail("a frame number is expected");
        std::string verb;
        in >> verb;
        Event e;
        e.frame = frame;
        if (verb == "down" || verb == "move" || verb == "up") {
            if (!readNumber(in, e.location.x) || !readNumber(in, e.location.y)) return fail("X Y expected");
            e.kind = verb == "down" ? Event::Kind::Down : verb == "move" ? Event::Kind::Move : Event::Kind::Up;
            events.push_back(e);
        } else if (verb == "swipe") {
            Vec2 from, to;
            long frames = 0;
            if (!readNumber(in, from.x) || !readNumber(in, from.y) || !readNumber(in, to.x) || !readNumber(in, to.y))
                return fail("X1 Y1 X2 Y2 expected");
            if (!readCount(in, 1, kMaxSwipeFrames, frames))
                return fail("a swipe needs FRAMES from 1 to " + std::to_string(kMaxSwipeFrames));
            // A swipe adds one press, FRAMES moves and one release. The room is checked before the
            // first is stored, so a swipe cannot push the list past the cap.
            if (events.size() + static_cast<size_t>(frames) + 2 > kMaxEvents)
                return fail("the script holds more than " + std::to_string(kMaxEvents) + " events");
            e.kind = Event::Kind::Down;
            e.location = from;
            events.push_back(e);
            for (long k = 1; k <= frames; ++k) {
                // For "10 swipe 0 0 100 0 4", the moves fall on frames 11 to 14 at x = 25, 50, 75
                // and 100. The press was on frame 10.
                const float t = static_cast<float>(k) / frames;
                Event m;
                m.frame = frame + k;
                m.kind = Event::Kind::Move;
                m.location = from + (to - from) * t;
                events.push_back(m);
            }
            Event up;
            // The release shares its frame with the last move. It is stored after that move, and
            // the stable sort keeps it there.
            up.frame = frame + frames;
            up.kind = Event::Kind::Up;
            up.location = to;
            events.push_back(up);
        } else if (verb == "key") {
            std::string which;
            in >> which;
            if (which == "back") e.kind = Event::Kind::KeyBack;
            else if (which == "menu")
                e.kind = Event::Kind::KeyMenu;
            else
                return fail("key back or key menu expected");
            events.push_back(e);
        } else if (verb == "text") {
            // The rest of the line, as written: one space ends the verb, the text keeps the rest.
            const std::streampos at = in.tellg();
            // The stream position is -1 when the verb ended the line, which leaves rest empty and
            // is refused below. For "5 text  hi" with two spaces, rest starts as "  hi" and is
            // stored as " hi".
            std::string rest = at < 0 ? std::string() : line.substr(static_cast<size_t>(at));
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
            if (rest.empty()) return fail("text needs a STRING");
            if (rest.size() > kMaxTextBytes)
                return fail("a text holds at most " + std::to_string(kMaxTextBytes) + " bytes");
            // If sanitizing changes the string, it was not valid UTF-8. A NUL is refused
            // separately because text travels on as a C string, which would end there.
            if (rest.find('\0') != std::string::npos || sanitizeUtf8(rest) != rest) return fail("a text must be UTF-8");
            e.kind = Event::Kind::Text;
            e.text = static_cast<uint32_t>(texts.size());
            texts.push_back(std::move(rest));
            events.push_back(e);
            if (events.size() > kMaxEvents)
                return fail("the script holds more than " + std::to_string(kMaxEvents) + " events");
            // This skips the check for surplus words below, since the text has already claimed the
            // rest of the line.
            continue;
        } else {
            return fail("unknown event \"" + verb + "\"");
        }
        std::string extra;
        if (in >> extra) return fail("unexpected \"" + extra + "\"");
        if (events.size() > kMaxEvents)
            return fail("the script holds more than " + std::to_string(kMaxEvents) + " events");
    }
    // Lines may be written in any frame order. Stability matters because events of one frame must
    // stay in the order written, such as a press before its release.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    events_.swap(events);
    texts_.swap(texts);
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read \"" + path + "\"";
        return false;
    }
    std::string text;
    char buffer[4096];
    // The last block is usually shorter than the buffer, which makes read fail although bytes
    // arrived. Testing gcount keeps that tail.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes) {
            error = "\"" + path + "\" is too large";
            return false;
        }
    }
    return parse(text, error);
}

void InputScript::feed(long frame, InputRouter& router) const {
    // Finds the first event at or after the frame. If the frame has no events, the loop below
    // stops at once.
    auto it =
        std::lower_bound(events_.begin(), events_.end(), frame, [](const Event& e, long f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case Event::Kind::Down: router.touchDown(0, it->location); break;
            case Event::Kind::Move: router.touchMove(0, it->location); break;
            case Event::Kind::Up: router.touchUp(0, it->location); break;
            case Event::Kind::KeyBack: router.keyBack(); break;
            case Event::Kind::KeyMenu: router.keyMenu(); break;
            case Event::Kind::Text: router.text(textOf(*it)); break;
        }
    }
}

const std::string& InputScript::textOf(const Event& e) const {
    static const std::string none;
    // Events of other kinds, or with an index past this script's table, give an empty string. It
    // is static so that the returned reference stays valid.
    return e.kind == Event::Kind::Text && e.text < texts_.size() ? texts_[e.text] : none;
}

long InputScript::lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

}  // namespace eng
