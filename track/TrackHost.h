#pragma once
// What the track layer asks of the run that hosts it. The run sets itself as the host when it
// builds its track; a track without a host (the tutorial's, a test's) skips these.
class TrackHost {
public:
    virtual ~TrackHost() = default;
    // A segment slot was emptied: whatever the run drew over that segment goes too.
    virtual void segmentRemoved(int slot) = 0;
    // The runner started to fall: its dust puff shows.
    virtual void runnerFalls() = 0;
};
