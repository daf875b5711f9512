#pragma once
// The track core on the built content: the resource pack of the assets directory read through the
// game's pack manager (a temporary writable directory takes its copy), the map library fed from it,
// and a driver that runs the track the way the run does: the band speed by distance, the timed
// buffs running out, and a runner that jumps from time to time and is put back on its feet after
// a death. Every line the engine or the map library logs is kept.
#include <memory>
#include <string>
#include <vector>

#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "core/logic/RandomSource.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "run/logic/BuffTimers.h"
#include "run/logic/SpeedBands.h"
#include "tests/fixtures/ScratchDir.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/TrackCore.h"

namespace realtrack {

// The built pack served through CCResManager::shared() while it lives.
class BuiltContent {
public:
    explicit BuiltContent(const std::string& assetsDir) {
        if (!dataDir_.ok()) return;
        eng::setLogHandler([this](const std::string& line) { logged.push_back(line); });
        eng::FileUtils::shared().setAssetsPath(assetsDir);
        eng::FileUtils::shared().setWritablePath(dataDir_.path() + "/");
        SingleTon<CCResManager>::destroy();
        ok_ = CCResManager::Reload();
    }
    ~BuiltContent() {
        SingleTon<CCResManager>::destroy();
        eng::FileUtils::shared().reset();
        eng::setLogHandler({});
    }
    BuiltContent(const BuiltContent&) = delete;
    BuiltContent& operator=(const BuiltContent&) = delete;

    bool ok() const { return ok_; }
    static MapLibrary::Loader loader() {
        return [](long id, std::vector<uint8_t>& out) {
            return id >= 0 && CCResManager::shared()->LoadFileData(static_cast<unsigned long>(id), out);
        };
    }

    std::vector<std::string> logged;

private:
    fixtures::ScratchDir dataDir_{"kwed-realtrack"};
    bool ok_ = false;
};

// One track of a theme on the built content, driven tick by tick.
class Track {
public:
    static constexpr float kDt = 1.0f / 30.0f;

    Track(std::vector<std::string>& log, int theme, long seed)
        : rng(seed),
          pilotRng(seed + 1),
          maps(BuiltContent::loader(), [&log](const std::string& line) { log.push_back(line); }),
          core(maps, rng, theme, 0) {
        initOk = core.init();
        core.takeEvents();
    }

    // One tick: the band speed, the track update, the buffs' timers, then the runner's next move.
    TrackOutput tick() {
        TrackState& s = core.state();
        if (!s.buff(BUFF_CLOUD)) SpeedBands::update(speed, s.distanceM);
        else
            speed.runSpeed = SpeedBands::cloudCap(s.distanceM);
        s.speed = SpeedBands::trackSpeed(speed.runSpeed, s.slopeType);
        const TrackOutput out = core.update(kDt, in);
        BuffTimers::tick(kLevels, s.buffTicks, s.buffOn, icons);
        in.runnerState = out.runnerState;
        in.jumpPhase = out.jumpPhase;
        in.jumpCount = out.jumpCount;
        if (out.runnerState == AS_DEAD) {
            ++deaths;
            BuffTimers::clearAll(s.buffTicks, s.buffOn);
            s.knockPhase = 0;
            s.runnerY = 0;
            s.runnerX = RUNNER_X;
            in.runnerState = AS_RUN;
            in.jumpPhase = JP_TAKEOFF;
            in.jumpCount = 0;
        } else if (out.runnerState == AS_JUMP && out.jumpPhase == JP_LANDED) {
            in.runnerState = AS_RUN;
            in.jumpPhase = JP_TAKEOFF;
        } else if ((out.runnerState == AS_RUN || out.runnerState == AS_ON_PLATFORM) && pilotRng.below(25) == 0) {
            in.runnerState = AS_JUMP;
            in.jumpPhase = JP_TAKEOFF;
            in.jumpCount = 1;
        }
        in.runnerScreenY = static_cast<float>(95.0 - s.runnerY);
        return out;
    }

    TrackState& st() { return core.state(); }

    RandomSource rng;
    RandomSource pilotRng;  // the runner's choices, apart from the track's draws
    MapLibrary maps;
    TrackCore core;
    TrackInput in;
    RunSpeedState speed{7.0f, 0.0f};
    BuffIcons icons;
    long deaths = 0;
    bool initOk = false;

private:
    static constexpr uint16_t kLevels[kTimedBuffs] = {0, 0, 0, 0, 0};
};

}  // namespace realtrack
