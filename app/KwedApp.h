#pragma once
// The game's application object: start-up, going to the background and coming back, and the
// end of the program. It tells the engine what the engine does not know of the game: the design
// size and the names of the data directory and of the directory variables.
#include "app/GameOptions.h"
#include "engine/Application.h"
#include "engine/Geometry.h"

class KwedApp : public eng::Application {
public:
    // The design surface, in points; the window opens at this size.
    static constexpr eng::Size kDesignSize{800, 480};

    explicit KwedApp(const GameOptions& options);
    ~KwedApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Gives the engine the design size and the directory names ($XDG_DATA_HOME/kwed/, KWED_ASSETS,
    // KWED_DATA_DIR). The constructor does it; tests that run the game in the harness call it
    // before the harness starts.
    static void configureEngine();
    // The launch steps without the window: managers, pack, definitions and the first scene.
    // Used by applicationDidFinishLaunching and by tests that start the game in the harness.
    static bool startGame(const GameOptions& options);
    // Ends the audio engine and deletes the three managers, in their order.
    static void endGame();

private:
    GameOptions options_;
};
