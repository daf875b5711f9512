#pragma once
// The base of an application object. run() starts the window (or the headless backend) at the
// director's design size, calls applicationDidFinishLaunching, and runs frames at a fixed step of
// 1/60 s until the window is closed, the director ends, or the --frames count is reached.
// Minimising the window calls applicationDidEnterBackground, restoring it
// applicationWillEnterForeground. The engine knows nothing of the application: before run() the
// application gives the director its design size and the file utilities its directory names.
#include <memory>
#include <string>

#include "engine/AppOptions.h"

namespace eng {

class SdlDisplay;

class Application {
public:
    explicit Application(std::string windowTitle);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Set up the director and the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Returns the process exit code: 0 after a normal end, 1 when start-up failed (no design size,
    // no display, or applicationDidFinishLaunching said no), 2 on a bad input script or a
    // screenshot that could not be written.
    int run(const AppOptions& options);
    // Frames run so far by run().
    long getFramesRun() const { return framesRun_; }

    static constexpr float kFrameStep = 1.0f / 60.0f;

private:
    std::string windowTitle_;
    AppOptions options_;
    long framesRun_ = 0;
    bool inBackground_ = false;
};

}  // namespace eng
