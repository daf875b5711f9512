/*
 * Passes a link number to the one handler the process holds, if it is set.
 */
#include "menus/StartUrlJNI.h"

namespace {

StartUrlHandler& handler() {
    static StartUrlHandler current = nullptr;
    return current;
}

}  // namespace

void SetStartUrlHandler(StartUrlHandler h) { handler() = h; }

extern "C" void StartUrlJNI(int id) {
    if (StartUrlHandler h = handler()) h(id);
}
