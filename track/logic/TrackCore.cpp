/*
 * Runs one tick of the track: it copies the runner's input into the shared state, scrolls the
 * segments, replaces those that have left on the left, then runs physics and contacts slot by
 * slot. The generator, recorder, physics and contacts work on the same TrackState, so each step
 * sees what the previous one changed. Results go back through TrackOutput, while events wait in
 * the state until takeEvents collects them. init lays the first segments and belongs before the
 * first update.
 */
#include "track/logic/TrackCore.h"

#include <cmath>

#include "track/logic/MapLibrary.h"

namespace {
// Drops the fraction on each call: 100 advanced by 7.6 gives 107, and the lost 0.6 is not carried
// over.
int32_t advance(int32_t value, double speed) { return static_cast<int32_t>(std::trunc(double(value) + speed)); }
}  // namespace

TrackCore::TrackCore(MapLibrary& maps, RandomSource& rng, int theme, int role)
    : generator_(state_, maps, rng, role), recorder_(state_, generator_, rng), physics_(state_), contacts_(state_) {
    // A theme outside the known range falls back to THEME_0.
    state_.theme = (theme >= THEME_0 && theme <= THEME_3) ? theme : THEME_0;
}

bool TrackCore::init() {
    recorder_.clearRecord();
    return generator_.layBase();
}

void TrackCore::setOpponentRecords(std::vector<stuOnlineMapInfo_tag> records) {
    recorder_.setOpponentRecords(std::move(records));
}

TrackEvents TrackCore::takeEvents() {
    TrackEvents out;
    // The swap leaves the state's queue empty, so an event is handed out once.
    out.swap(state_.events);
    return out;
}

TrackOutput TrackCore::update(float dt, const TrackInput& in) {
    state_.runnerState = in.runnerState;
    state_.jumpPhase = in.jumpPhase;
    state_.jumpCount = in.jumpCount;
    state_.runnerScreenY = in.runnerScreenY;
    state_.opponentX = in.opponentX;

    scroll(dt);
    recycle(in);
    pass(in);

    TrackOutput out;
    out.runnerState = state_.runnerState;
    out.jumpPhase = state_.jumpPhase;
    out.jumpCount = state_.jumpCount;
    out.deathCause = state_.deathCause;
    out.killerKind = state_.killerKind;
    out.slopeType = state_.slopeType;
    out.runnerY = state_.runnerY;
    out.opponentY = state_.opponentY;
    out.runnerX = state_.runnerX;
    out.speed = state_.speed;
    out.kills = state_.kills;
    return out;
}

void TrackCore::scroll(float dt) {
    // Taken before the loop so that the segments move by the same distance and stay joined. Unlike
    // the counters below, it depends on dt.
    const double step = state_.speed * double(dt) * kScrollScale;
    for (int s = 0; s <= state_.lastSlot; ++s) {
        if (s == 0) {
            const double v = state_.speed;
            state_.travel = advance(state_.travel, v);
            state_.distanceM = state_.travel / 30;
            state_.sinceEnemy = advance(state_.sinceEnemy, v);
            state_.sinceCloud = advance(state_.sinceCloud, v);
            state_.sinceDiamond = advance(state_.sinceDiamond, v);
            state_.sinceOverlay = advance(state_.sinceOverlay, v);
            state_.sinceItem = advance(state_.sinceItem, v);
            state_.cleanTravel = advance(state_.cleanTravel, v);
        }
        TrackSegment& seg = state_.segment(s);
        seg.x = static_cast<float>(double(seg.x) - step);
    }
}

void TrackCore::recycle(const TrackInput& in) {
    // Every segment is at least one point wide, so this ends; the bound keeps a tick finite whatever
    // the data.
    for (int n = 0; n < TRACK_SLOTS; ++n) {
        const int s = state_.headSlot;
        TrackSegment& old = state_.segment(s);
        // The head is the leftmost segment, so if it is still in range the ones behind it are too.
        if (!(old.x <= -old.width - kRecycleMargin)) break;
        state_.headSlot = s == state_.lastSlot ? 0 : s + 1;
        // Must come before the slot is refilled, because the generator writes the new segment into
        // the same slot. Its position and width are copied below for the same reason.
        if (in.recording) recorder_.saveOnLineMap(s, old);
        const float oldX = old.x;
        const float oldWidth = old.width;
        state_.emit(TrackEventType::SegmentRemoved, s);
        // Forget the slot if it was remembered as special or overlay, since it is about to hold a
        // different segment.
        if (state_.specialSlot == s) state_.specialSlot = -1;
        if (state_.overlaySlot == s) state_.overlaySlot = -1;
        if (in.replaying && recorder_.hasRecordToReplay()) {
            recorder_.generateOnLineMap(s, state_.theme, state_.prevSlot(s));
        } else {
            generator_.generateNewMap(s);
            generator_.generateSpeedUp(s);
        }
        TrackSegment& fresh = state_.segment(s);
        // Joins the new segment to the track's right end. With oldX = -600, trackLength 6000, old
        // width 500 and new width 700, it lands at 5400 and trackLength becomes 6200.
        fresh.x = oldX + state_.trackLength;
        state_.trackLength = state_.trackLength - oldWidth + fresh.width;
        state_.buildingSlot = -1;
        state_.emit(TrackEventType::SegmentPlaced, s);
    }
}

void TrackCore::pass(const TrackInput& in) {
    // Declared outside the loop because ground writes g only for the segment under the runner;
    // later slots reuse that value.
    float g = 0.0f;
    // The cloud buff is read at every step: a cloud taken in one slot protects in the next.
    auto cloud = [this] { return state_.buff(BUFF_CLOUD); };
    for (int s = 0; s <= state_.lastSlot; ++s) {
        // Reset for each slot so that an edge found in one pit does not allow a landing during
        // another slot's step.
        state_.pitEdgeX = -1;
        physics_.ground(s, g, cloud());
        physics_.motion(s, g, cloud());
        physics_.frontWall(s, cloud());
        if (in.replaying) physics_.opponentGround(s);
        // Runs last, so contacts see the runner's position after this slot's motion and wall
        // check.
        contacts_.apply(s, g, in.shieldShowing);
    }
}
