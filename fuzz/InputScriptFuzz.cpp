// The input script given with --input: a script that parses holds its events in frame order,
// within the event cap, texts valid and within their size; a refused one says which line. The
// events written back as a script, one line each, parse to the same events.
#include <cstdio>
#include <string>

#include "FuzzCheck.h"
#include "engine/InputScript.h"

namespace {

using Event = eng::InputScript::Event;

constexpr long kMaxFrame = 100000000L;

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

std::string lineOf(const eng::InputScript& script, const Event& e) {
    std::string f = std::to_string(e.frame) + " ";
    switch (e.kind) {
        case Event::Kind::Down: return f + "down " + number(e.location.x) + " " + number(e.location.y);
        case Event::Kind::Move: return f + "move " + number(e.location.x) + " " + number(e.location.y);
        case Event::Kind::Up: return f + "up " + number(e.location.x) + " " + number(e.location.y);
        case Event::Kind::KeyBack: return f + "key back";
        case Event::Kind::KeyMenu: return f + "key menu";
        case Event::Kind::Text: return f + "text " + script.textOf(e);
    }
    return f;
}

bool sameEvent(const eng::InputScript& sa, const Event& a, const eng::InputScript& sb, const Event& b) {
    return a.frame == b.frame && a.kind == b.kind && a.location.x == b.location.x && a.location.y == b.location.y &&
           (a.kind != Event::Kind::Text || sa.textOf(a) == sb.textOf(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::InputScript script;
    std::string error;
    if (!script.parse(text, error)) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        FUZZ_CHECK(script.events().empty());
        return 0;
    }
    const std::vector<Event>& events = script.events();
    FUZZ_CHECK(events.size() <= 1000000u);
    bool framesWritable = true;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        FUZZ_CHECK(e.frame >= 0);
        if (i > 0) FUZZ_CHECK(events[i - 1].frame <= e.frame);
        if (e.kind == Event::Kind::Text) {
            const std::string& typed = script.textOf(e);
            FUZZ_CHECK(!typed.empty() && typed.size() <= eng::InputScript::kMaxTextBytes);
            FUZZ_CHECK(typed.find('\n') == std::string::npos && typed.find('\0') == std::string::npos);
        }
        // A swipe's moves may run past the largest frame a line can name.
        if (e.frame > kMaxFrame) framesWritable = false;
    }
    FUZZ_CHECK(script.lastFrame() == (events.empty() ? -1 : events.back().frame));
    if (!framesWritable) return 0;

    // "\r\n" ends each line: a text that ends in '\r' keeps it.
    std::string written;
    for (const Event& e : events) written += lineOf(script, e) + "\r\n";
    eng::InputScript again;
    FUZZ_CHECK(again.parse(written, error));
    FUZZ_CHECK(again.events().size() == events.size());
    for (size_t i = 0; i < events.size(); ++i) FUZZ_CHECK(sameEvent(again, again.events()[i], script, events[i]));
    return 0;
}
