/*
 * Runs the game's life from launch to shutdown. The constructor configures the engine, startGame
 * brings up managers, screens, random numbers and data in a fixed order and runs the first scene,
 * and endGame, called by the destructor, takes the managers down again. The background and
 * foreground handlers stop and restart animation and music between those two points.
 */
#include "app/KwedApp.h"

#include <cstdlib>
#include <ctime>

#include "app/GameHooks.h"
#include "app/ScreenTable.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/DataFiles.h"
#include "core/logic/RandomSource.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "online/PaidDuelsFile.h"
#include "toolkit/ScreenRegistry.h"

namespace {
constexpr int kHttpTimeoutSeconds = 10;
constexpr const char* kWindowTitle = "kwed";
constexpr const char* kDataDirName = "kwed";
constexpr const char* kAssetsVariable = "KWED_ASSETS";
constexpr const char* kDataDirVariable = "KWED_DATA_DIR";
}  // namespace

KwedApp::KwedApp(const GameOptions& options) : eng::Application(kWindowTitle), options_(options) { configureEngine(); }

KwedApp::~KwedApp() { endGame(); }

void KwedApp::configureEngine() {
    eng::Director::shared().setDesignSize(kDesignSize);
    eng::FileUtils::shared().setNames({kDataDirName, kAssetsVariable, kDataDirVariable});
}

bool KwedApp::startGame(const GameOptions& options) {
    eng::HttpClient::shared().setTimeoutForConnect(kHttpTimeoutSeconds);
    eng::HttpClient::shared().setTimeoutForRead(kHttpTimeoutSeconds);
    // The writable directory becomes a search path before the managers load, so files placed there
    // can be found by them.
    eng::FileUtils::shared().addSearchPath(eng::FileUtils::shared().getWritablePath());
    // A write cut short by a kill leaves its temporary file; nothing else in the directory goes.
    DataFiles::removeStaleTemporaries(
        DataFiles::writablePath(), {CCResManager::kPackFile, CCTotalManager::kSettingsFile, CCTotalManager::kSaveFile,
                                    CCTotalManager::kVersionFile, CCTotalManager::kKeyFile, PaidDuelsFile::kFile});

    CCResManager::shared();
    CCDefManager::shared();
    CCTotalManager::shared();
    // Needs CCTotalManager, whose user data it connects.
    GameHooks::connectProfile(options);
    // Must come before makeScene below, which looks up GS_LOGO_PRE in this table.
    ScreenTable::fill();

    // One seed feeds both generators: a seed from the options makes their sequences repeatable,
    // otherwise the clock gives a new one.
    long seed = options.engine.hasSeed ? static_cast<long>(options.engine.seed) : static_cast<long>(time(nullptr));
    srand48(seed);
    RandomSource::game().seed48(seed);

    CCResManager::Reload();
    // A pack that could not be copied means nothing can be written there: the player is told
    // once, as for a failed save of the profile.
    if (const int error = CCResManager::shared()->copyError()) CCTotalManager::shared()->saveNotice.record(error);
    CCDefManager::Reload();

    eng::Director::shared().setAnimationInterval(1.0 / 60.0);
    eng::Scene* first = ScreenRegistry::makeScene(GS_LOGO_PRE);
    // Without a first scene the launch is reported as failed and nothing is run.
    if (!first) return false;
    eng::Director::shared().runWithScene(first);
    return true;
}

void KwedApp::endGame() {
    // Audio ends while the managers still exist.
    eng::AudioEngine::shared().end();
    SingleTon<CCResManager>::destroy();
    SingleTon<CCDefManager>::destroy();
    SingleTon<CCTotalManager>::destroy();
}

bool KwedApp::applicationDidFinishLaunching() { return startGame(options_); }

void KwedApp::applicationDidEnterBackground() {
    eng::Director::shared().stopAnimation();
    // The run is paused here but not resumed on return: coming back to the foreground restarts
    // animation and music, and the player finds the pause menu.
    GameHooks::pauseLiveRun();
    eng::AudioEngine::shared().pauseBackgroundMusic();
}

void KwedApp::applicationWillEnterForeground() {
    eng::Director::shared().startAnimation();
    eng::AudioEngine::shared().resumeBackgroundMusic();
}
