/*
 * Advances each buff's counter by one per tick and reports what happened in a BuffTick, leaving
 * sprites and sounds to the caller. The on flag starts a buff from outside; step clears it when
 * the time is up and frees the icon's slot on the following tick. The icon bookkeeping is shared
 * by all five buffs, so the order in which they are stepped decides who gets the lowest free slot.
 */
#include "run/logic/BuffTimers.h"

namespace {

constexpr float kBuddhaScaleTicks = 240.0f;
constexpr int32_t kBuddhaGrowTicks = 120;
constexpr int32_t kBuddhaShrinkUnits = 2;

int freeSlot(const BuffIcons& icons) {
    for (int i = 0; i < kIconSlots; ++i) {
        if (icons.slotUsed[size_t(i)] == 0) return i;
    }
    return -1;
}

}  // namespace

int32_t BuffTimers::duration(int32_t itemLevel) {
    // Keeps the table read below within its six entries.
    if (itemLevel < 0 || itemLevel > 5) itemLevel = 0;
    return BUFF_DURATION[itemLevel];
}

BuffTick BuffTimers::step(int buff, int32_t itemLevel, int16_t& ticks, uint8_t& on, BuffIcons& icons) {
    BuffTick out;
    out.buff = buff;
    const size_t b = size_t(buff);
    const int32_t d = duration(itemLevel);
    if (on == 0) {
        out.phase = BuffPhase::Off;
        if (icons.hasIcon[b]) {
            const int32_t slot = icons.slotOf[b];
            if (slot >= 0 && slot < kIconSlots) icons.slotUsed[size_t(slot)] = 0;
            icons.hasIcon[b] = false;
            out.iconRemovedFrom = slot;
        }
        // The cloud's counter is left as it is while the buff is off; the others start again from
        // 0.
        if (buff != BUFF_CLOUD) ticks = 0;
    } else if (ticks / kTicksPerUnit < d) {
        // At level 0 (D = 5) the counter runs from 1 to 300, since 299 / 60 is still 4; the next
        // tick finds 300 / 60 = 5 and expires. The longest run, 1200 ticks, fits in int16_t.
        ticks = int16_t(ticks + 1);
        out.phase = ticks == 1 ? BuffPhase::Started : BuffPhase::Running;
        // An icon is asked for on the first tick only. If no slot is free, the buff runs its whole
        // length without one.
        if (out.phase == BuffPhase::Started && !icons.hasIcon[b]) {
            const int slot = freeSlot(icons);
            if (slot >= 0) {
                icons.slotUsed[size_t(slot)] = 1;
                icons.slotOf[b] = slot;
                icons.hasIcon[b] = true;
                out.iconAddedAt = slot;
            }
        }
        // The first sound comes at tick 180, not at the start.
        if (buff == BUFF_CLOUD && ticks % kCloudSoundEvery == 0) out.sound = SND_CLOUD;
        if (buff == BUFF_BUDDHA && ticks % kBuddhaSoundEvery == 0) out.sound = SND_BUDDHA;
    } else {
        out.phase = BuffPhase::Expired;
        on = 0;
        ticks = 0;
    }
    out.ticks = ticks;
    // At level 0 this is tick 300 - 120 = 180. The equality holds for a single tick, so the blink
    // is started once per run of the buff.
    out.blink = ticks == kTicksPerUnit * d - kBlinkBeforeEnd && icons.hasIcon[b];
    return out;
}

std::array<BuffTick, kTimedBuffs> BuffTimers::tick(const uint16_t (&itemLevels)[kTimedBuffs],
                                                   std::array<int16_t, BUFF_SLOTS>& buffTicks,
                                                   std::array<uint8_t, BUFF_SLOTS>& buffOn, BuffIcons& icons) {
    std::array<BuffTick, kTimedBuffs> out;
    for (int i = 0; i < kTimedBuffs; ++i) {
        const size_t b = size_t(kOrder[i]);
        // Results stand in kOrder, not by BuffType; BuffTick::buff tells which buff an entry
        // belongs to.
        out[size_t(i)] = step(kOrder[i], itemLevels[b], buffTicks[b], buffOn[b], icons);
    }
    return out;
}

void BuffTimers::clearTimed(std::array<int16_t, BUFF_SLOTS>& buffTicks, std::array<uint8_t, BUFF_SLOTS>& buffOn) {
    for (size_t b = 0; b < size_t(kTimedBuffs); ++b) {
        // Icons are not touched here. The next step finds the buff off and gives its slot back.
        if (buffOn[b]) {
            buffOn[b] = 0;
            buffTicks[b] = 0;
        }
    }
}

void BuffTimers::clearAll(std::array<int16_t, BUFF_SLOTS>& buffTicks, std::array<uint8_t, BUFF_SLOTS>& buffOn) {
    buffTicks.fill(0);
    buffOn.fill(0);
}

std::array<bool, kIconSlots> BuffTimers::revive(std::array<int16_t, BUFF_SLOTS>& buffTicks,
                                                std::array<uint8_t, BUFF_SLOTS>& buffOn, int16_t& knockPhase,
                                                BuffIcons& icons) {
    std::array<bool, kIconSlots> removed{};
    for (size_t b = 0; b < size_t(kTimedBuffs); ++b) {
        // The slots are noted before the bookkeeping is wiped, as the caller needs them to remove
        // the icons.
        if (icons.hasIcon[b]) {
            const int32_t slot = icons.slotOf[b];
            if (slot >= 0 && slot < kIconSlots) removed[size_t(slot)] = true;
        }
        icons.hasIcon[b] = false;
        icons.slotOf[b] = 0;
    }
    icons.slotUsed.fill(0);
    knockPhase = 1;
    buffOn[BUFF_CLOUD] = 1;
    // Starting from 0 makes the next step report Started, which also takes a new icon slot.
    buffTicks[BUFF_CLOUD] = 0;
    return removed;
}

std::optional<float> BuffTimers::buddhaScale(int32_t ticks, int32_t itemLevel) {
    const int32_t d = duration(itemLevel);
    // Tick 60 gives 0.25, and the growth ends just below 0.5.
    if (ticks < kBuddhaGrowTicks) return float(ticks) / kBuddhaScaleTicks;
    // At level 0 the shrinking begins at tick 180 with 120 / 240 = 0.5 and reaches 0 at tick 300.
    if (ticks / kTicksPerUnit >= d - kBuddhaShrinkUnits) return float(kTicksPerUnit * d - ticks) / kBuddhaScaleTicks;
    return std::nullopt;
}
