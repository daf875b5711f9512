#pragma once
// What the track core tells the track layer after set-up and after each update, in the order it
// happened: segments to rebuild, objects to create or hide, sounds, dust.
#include <vector>

enum class TrackEventType {
    SegmentRemoved,   // slot: its node (and the run's barrier pictures of the slot) go
    SegmentPlaced,    // slot: a new segment stands in it (record, position and platform)
    DecorationAdded,  // slot, index into its decorations
    EnemyPlaced,      // slot: the segment's enemy object is (re)made
    ItemPlaced,       // slot: the item box is made
    CoinPlaced,       // slot, index: coin slot
    SpecialPlaced,    // slot: the cloud or diamond pick-up is made
    SpecialTaken,     // slot: hide it
    CoinTaken,        // slot, index: hide it
    ItemTaken,        // slot: hide the item box
    EnemyAttack,      // slot: the enemy loops its attack animation
    EnemyKnockedOut,  // slot: the enemy's knock-out (it plays its own sound)
    Sound,            // index: sound id
    Dust,             // slot, x, y: a take-off dust puff in that segment
    RunnerMoved,      // the runner's x changed (wall crash)
    FallDust,         // the runner's dust node is shown and stopped (a fall step)
};

struct TrackEvent {
    TrackEventType type;
    int slot = -1;
    int index = -1;
    float x = 0;
    float y = 0;
};

using TrackEvents = std::vector<TrackEvent>;
