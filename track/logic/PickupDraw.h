#pragma once
// The random contents of coins and item boxes by distance band.
class RandomSource;

namespace track {

// A coin's content code: TC_COIN_1, TC_COIN_2 or TC_COIN_3.
int drawCoinContent(RandomSource& rng, int distanceM);
// An item box's content code (food, double gold, gourd, Buddha light or shield), drawn again while
// it equals lastContent.
int drawItemContent(RandomSource& rng, int distanceM, int lastContent);

}  // namespace track
