#pragma once
// The ticks between the runner's death and what follows it: the revive offer, or in a duel with
// two revives bought the settlement.
#include <cstdint>

enum class DeathDelayStep {
    Counting,     // still waiting
    OfferRevive,  // end of the delay: unschedule the tick, clear the buff slots, add the offer
    Settle,       // end of the delay in a duel out of revives: unschedule, clear, settle
};

class DeathDelay {
public:
    static constexpr int32_t DEATH_DELAY_TICKS = 40;

    // One tick of a dead runner. deathTicks counts up to 40; the tick that finds it at 40 ends the
    // delay and resets it to 0 (the 41st tick after the death). gameMode: GameModeType.
    static DeathDelayStep tick(int32_t& deathTicks, int32_t gameMode, int32_t vsRevives);
};
