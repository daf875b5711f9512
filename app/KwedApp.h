#pragma once
// The game's application object: start-up, going to the background and coming back, and the
// end of the program.
#include "engine/Application.h"

class KwedApp : public eng::Application {
public:
    KwedApp() = default;
    ~KwedApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The launch steps without the window: managers, pack, definitions and the first scene.
    // Used by applicationDidFinishLaunching and by tests that start the game in the harness.
    static bool startGame(const eng::AppOptions& options);
    // Ends the audio engine and deletes the three managers, in their order.
    static void endGame();
};
