#pragma once
// The common timer of the five timed buffs: their length by the item's upgrade level, the HUD icon
// slots they take, the icon blink near the end, and their sounds. The buff flags and counters are
// the track's (buffOn, buffTicks by BuffType); the icon slots are the run layer's.
#include <array>
#include <cstdint>
#include <optional>

#include "track/logic/TrackTypes.h"

constexpr int kTimedBuffs = 5;
constexpr int kIconSlots = 5;

// The run layer's icon bookkeeping, by BuffType 0..4 and by HUD slot.
struct BuffIcons {
    std::array<bool, kTimedBuffs> hasIcon{};     // the buff's icon sprite exists
    std::array<int32_t, kTimedBuffs> slotOf{};   // the HUD slot that icon stands in
    std::array<uint8_t, kIconSlots> slotUsed{};  // iconSlotUsed
};

enum class BuffPhase {
    Off,      // not running: its icon goes, its effect node is hidden
    Started,  // first tick: start actions and an icon, then the per-tick actions
    Running,  // per-tick actions
    Expired,  // this tick ended it: end actions (the icon goes on the next tick)
};

struct BuffTick {
    int buff = 0;  // BuffType
    BuffPhase phase = BuffPhase::Off;
    int32_t ticks = 0;         // the counter after this tick
    int iconRemovedFrom = -1;  // HUD slot whose icon was removed, or -1
    int iconAddedAt = -1;      // HUD slot given to a new icon, or -1
    bool blink = false;        // the icon starts blinking (120 ticks before the end)
    int sound = 0;             // sound effect to play, 0 for none
};

class BuffTimers {
public:
    static constexpr int32_t BUFF_DURATION[6] = {5, 7, 9, 12, 15, 20};
    static constexpr int32_t kTicksPerUnit = 60;
    static constexpr int32_t kBlinkBeforeEnd = 120;
    static constexpr int SND_CLOUD = 37;
    static constexpr int SND_BUDDHA = 35;
    static constexpr int32_t kCloudSoundEvery = 180;
    static constexpr int32_t kBuddhaSoundEvery = 150;
    // The order in which the buffs run within a tick (and take free icon slots).
    static constexpr int kOrder[kTimedBuffs] = {BUFF_SHIELD, BUFF_CLOUD, BUFF_BUDDHA, BUFF_DOUBLE_GOLD, BUFF_GOURD};

    // The duration value D of an upgrade level; a level outside 0..5 counts as level 0.
    static int32_t duration(int32_t itemLevel);
    // Ticks a buff runs: 60 x D.
    static int32_t lengthTicks(int32_t itemLevel) { return kTicksPerUnit * duration(itemLevel); }

    // The timer of one buff for one tick.
    static BuffTick step(int buff, int32_t itemLevel, int16_t& ticks, uint8_t& on, BuffIcons& icons);
    // The five timers in their order; itemLevels by BuffType.
    static std::array<BuffTick, kTimedBuffs> tick(const uint16_t (&itemLevels)[kTimedBuffs],
                                                  std::array<int16_t, BUFF_SLOTS>& buffTicks,
                                                  std::array<uint8_t, BUFF_SLOTS>& buffOn, BuffIcons& icons);

    // At a death: buffs 0..4 off with their counters at 0.
    static void clearTimed(std::array<int16_t, BUFF_SLOTS>& buffTicks, std::array<uint8_t, BUFF_SLOTS>& buffOn);
    // At the end of the death delay: all seven slots, the knock-back's included.
    static void clearAll(std::array<int16_t, BUFF_SLOTS>& buffTicks, std::array<uint8_t, BUFF_SLOTS>& buffOn);
    // A revive: every icon removed and its slot freed, then a free cloud sprint and the knock-back
    // set to walk back. Returns the HUD slots whose icons were removed.
    static std::array<bool, kIconSlots> revive(std::array<int16_t, BUFF_SLOTS>& buffTicks,
                                               std::array<uint8_t, BUFF_SLOTS>& buffOn, int16_t& knockPhase,
                                               BuffIcons& icons);

    // The Buddha light's scale at a counter value: grows over the first 120 ticks, shrinks over
    // the last 120; nothing in between (the scale stays as it is).
    static std::optional<float> buddhaScale(int32_t ticks, int32_t itemLevel);
};
