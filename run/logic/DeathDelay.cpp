#include "run/logic/DeathDelay.h"

#include "run/logic/RevivePrice.h"

DeathDelayStep DeathDelay::tick(int32_t& deathTicks, int32_t gameMode, int32_t vsRevives) {
    // A counter above the limit (it never gets there by counting) ends the delay too.
    if (deathTicks < DEATH_DELAY_TICKS) {
        deathTicks += 1;
        return DeathDelayStep::Counting;
    }
    deathTicks = 0;
    return RevivePrice::offerAfterDeath(gameMode, vsRevives) ? DeathDelayStep::OfferRevive : DeathDelayStep::Settle;
}
