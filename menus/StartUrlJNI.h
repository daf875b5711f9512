#pragma once
// Opens an external link by number through the platform. On a phone this reaches the
// application's Java side; the desktop has no such side, so the call does nothing unless a
// handler has been set (start-up or tests may set one). It never fails.
extern "C" void StartUrlJNI(int id);

// What StartUrlJNI hands the number to; null (the default) ignores it.
using StartUrlHandler = void (*)(int id);
void SetStartUrlHandler(StartUrlHandler handler);
