/*
 * Builds the track on a shared TrackState, which holds the slots, the gap counters, the pending
 * pits and the events. layBase fills the slots once; afterwards generateNewMap(slot) starts from
 * the segment in the slot before, fills and decorates that one, then picks the new record and may
 * hang a platform over it. Each choice reaches the next call through the previous segment's
 * mapNumber, slope and overlayHeight, so slots have to be generated in track order.
 * generateSpeedUp writes into the segment standing in its slot and so must follow generateNewMap,
 * which replaces that segment whole.
 */
#include "track/logic/TrackGenerator.h"

#include <algorithm>

#include "core/logic/ImageIds.h"
#include "core/logic/RandomSource.h"
#include "track/logic/GroundSurface.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/PickupDraw.h"
#include "track/logic/TrackTables.h"

namespace {
constexpr long kThemeOneFlats = 251;  // 251..264, theme 1's further low flats
constexpr int kThemeOneFlatCount = 14;
// The kind that makes generateTools place an item box; any other kind, such as the 21 passed in
// this file, places a coin.
constexpr int kItemBox = 24;
// Offsets from the new segment's left edge, 80 apart like the columns of placeAlong.
constexpr float kOverlayCoinX[3] = {-100.0f, -20.0f, 60.0f};
// First coin slot after the 0..16 that placeAlong uses, so the three platform coins (17..19) never
// overwrite coins lying along the same segment.
constexpr int kPlatformCoinSlot = 17;
// How far into a picture its foot is measured against the ground: a picture on a slope sinks a
// little on its uphill side rather than float on its downhill side.
constexpr float kFootProbe = 20.0f;
// A foot this far below the ground's top is still in its surface band (tufts set into the grass).
constexpr float kSurfaceBand = 10.0f;

int imageOf(int base, long offset) { return base + static_cast<int>(offset); }
}  // namespace

// Keeps references to the state, the maps and the random source, so all three must outlive the
// generator.
TrackGenerator::TrackGenerator(TrackState& state, MapLibrary& maps, RandomSource& rng, int role)
    : state_(state), maps_(maps), rng_(rng), role_(role) {}

long TrackGenerator::base() const { return track::baseRecord(state_.theme); }

bool TrackGenerator::fiftyFifty() { return rng_.below(100) <= 49; }

// Covers the theme's two flats, the records chosen between levels (base + 4..9), the pit entries
// and exits (base + 12..15) and the pit itself. The platform's record, base + 10, is not a track
// segment and is refused.
bool TrackGenerator::isTrackRecord(long id) const {
    long b = base();
    if (id == b || id == b + 1 || (id >= b + 4 && id <= b + 9) || (id >= b + 12 && id <= b + 15)) return true;
    if (id == track::kPitRecord) return true;
    return state_.theme == THEME_1 && id >= kThemeOneFlats && id < kThemeOneFlats + kThemeOneFlatCount;
}

// Tries the record, then the base record, then a built-in blank, so the caller gets a usable
// segment in each case. ok reports the first try alone: it is false even when the base record
// stepped in. No x is set here; placing the segment is left to the caller.
TrackSegment TrackGenerator::makeSegment(long resId, bool* ok) {
    uint16_t ts = maps_.tileSize();
    auto build = [&](long id, TrackSegment& out) {
        std::shared_ptr<const MapRecord> rec = maps_.record(id);
        // A tile size of 0 counts as a missing record, because it would give the segment a width
        // of 0.
        if (!rec || ts == 0) return false;
        out = TrackSegment();
        out.mapResId = id;
        out.record = rec;
        out.mapNumber = static_cast<int>(rec->head().mapNumber);
        out.widthTiles = rec->head().width;
        out.width = float(rec->head().width) * float(ts);
        out.leftGround = rec->head().leftGround;
        out.rightGround = rec->head().rightGround;
        return true;
    };
    TrackSegment seg;
    bool found = build(resId, seg);
    if (ok) *ok = found;
    if (found) return seg;
    maps_.log("err map init");
    // When the base record itself was asked for, it has just failed, so the second try is skipped.
    if (resId != base() && build(base(), seg)) return seg;
    seg = TrackSegment();
    seg.mapResId = base();
    // The rules recover a record id as mapNumber + 100. Storing base - 100 makes the blank count
    // as the base record when the next segment is chosen.
    seg.mapNumber = static_cast<int>(base() - 100);
    // Two tiles at the 50 units per tile of placeAlong match kBlankWidth, and give the blank one
    // column for coins, items or an enemy.
    seg.widthTiles = 2;
    seg.width = kBlankWidth;
    seg.blank = true;
    return seg;
}

bool TrackGenerator::platformAvailable() { return maps_.record(base() + 10) != nullptr; }

float TrackGenerator::standingY(int slot, const TrackDecoration& d, bool& overPit) const {
    const TrackSegment& seg = state_.segment(slot);
    // A centred picture's width is known only where it is drawn; its middle is the segment's.
    const float foot = seg.x + (d.centred ? seg.width / 2 : d.x + kFootProbe);
    // The first slot with ground under the foot decides. A pit only sets overPit and the search
    // goes on, since another slot's ground may still reach there.
    overPit = false;
    for (int s = 0; s < TRACK_SLOTS; ++s) {
        if (s == state_.buildingSlot) continue;  // not placed yet
        const TrackSegment& under = state_.segment(s);
        float top = 0;
        if (!GroundSurface::heightAt(under, foot - under.x, top)) {
            if (under.isPit() && foot >= under.x && foot < under.x + under.width) overPit = true;
            continue;
        }
        overPit = false;  // a neighbour's drawn ground reaches over the pit's edge
        // With the ground's top at 115 the surface band starts at 105: a picture at 110 keeps its
        // height, one at 20 is lifted to 115.
        return d.y >= top - kSurfaceBand ? d.y : top;
    }
    return d.y;  // past the laid track: nothing to stand on, nothing to be inside
}

// Stores a copy of d with its height corrected, so a caller can reuse d for another picture. The
// event carries the picture's index in decorations and is sent after the push; a picture that is
// left out sends none.
void TrackGenerator::addDecoration(int slot, const TrackDecoration& d) {
    TrackSegment& seg = state_.segment(slot);
    TrackDecoration placed = d;
    bool overPit = false;
    placed.y = standingY(slot, d, overPit);
    // A picture whose foot would stand in a pit has nothing to stand on: it is left out.
    if (overPit) return;
    seg.decorations.push_back(placed);
    state_.emit(TrackEventType::DecorationAdded, slot, static_cast<int>(seg.decorations.size()) - 1);
}

// ---- set-up -------------------------------------------------------------------------------------

bool TrackGenerator::layBase() {
    bool all = true;
    // trackLength is the running right edge: each segment starts at the sum of the widths before
    // it, so blanks of 100 would start at 0, 100, 200 and so on.
    state_.trackLength = 0;
    for (int slot = 0; slot < TRACK_SLOTS; ++slot) {
        bool ok = false;
        TrackSegment seg = makeSegment(base(), &ok);
        // One failed record makes the result false, but the loop goes on so that all slots are
        // filled.
        all = all && ok;
        seg.x = state_.trackLength;
        // The segment has to stand in its slot with its x set before decorateBase runs, because
        // standingY reads both. Sending SegmentPlaced first also puts it ahead of the segment's
        // decoration events.
        state_.segments[size_t(slot)] = std::move(seg);
        state_.emit(TrackEventType::SegmentPlaced, slot);
        decorateBase(slot);
        state_.trackLength += state_.segment(slot).width;
    }
    state_.lastSlot = TRACK_SLOTS - 1;
    return all;
}

void TrackGenerator::decorateBase(int slot) {
    TrackDecoration d;
    switch (state_.theme) {
        case THEME_0:
            if (fiftyFifty()) {
                d.imageId = imageOf(IMG_STAGE0_TREE, rng_.below(9));
                // Offsets are relative to the segment and may be negative: here the foot is
                // measured 330 units left of the segment's start, so the ground of an earlier slot
                // decides the height.
                d.x = -350;
                d.y = 120;
                d.z = 1;
                addDecoration(slot, d);
                d.imageId = IMG_STAGE0_GRASS;
                d.y = 115;
                addDecoration(slot, d);
            }
            break;
        case THEME_1: {
            // Drawn before the fifty-fifty roll and whether or not that roll succeeds, so the slot
            // uses the same number of draws either way.
            long b = rng_.next();
            // The last slot gets its lamps later, from decorateLamps, when generateNewMap treats
            // it as the previous segment. Adding one here would double it.
            if (slot != TRACK_SLOTS - 1) {
                TrackDecoration lamp;
                lamp.imageId = 7304;
                lamp.x = -27;
                lamp.y = 20;
                lamp.z = 10;
                lamp.setScaleX = true;
                lamp.aliased = true;
                addDecoration(slot, lamp);
            }
            if (fiftyFifty()) {
                d.imageId = imageOf(7213, b % 6);
                d.x = -80;
                d.y = 0;
                d.z = 11;
                addDecoration(slot, d);
            }
            break;
        }
        case THEME_2:
            if (fiftyFifty()) {
                long c = rng_.below(7);
                // Draw 2 would give 7138, the picture decorate puts on this theme's slopes, so it
                // becomes 7141. Draw 5 gives 7141 as well, which therefore comes up twice as often
                // as the others.
                d.imageId = c == 2 ? 7141 : imageOf(7136, c);
                d.x = -110;
                d.y = d.imageId == 7141 ? -10.0f : 20.0f;
                d.z = 10;
                addDecoration(slot, d);
            }
            break;
        default:
            if (fiftyFifty()) {
                d.imageId = imageOf(7213, rng_.below(6));
                d.x = -350;
                d.y = 0;
                d.z = 9;
                addDecoration(slot, d);
            }
            break;
    }
}

// ---- generation ---------------------------------------------------------------------------------

TrackGenerator::Shape TrackGenerator::shapeOf(const TrackSegment& p) const {
    // Slope is tested before the record id, so a sloped record at base + 4 or above counts as
    // Rising or Falling and gets coins and enemies, which PitRules segments do not.
    if (p.rightGround > p.leftGround) return Shape::Rising;
    if (p.rightGround < p.leftGround) return Shape::Falling;
    long rec = p.mapNumber + 100L;
    // The limit of 250 keeps theme 1's further flats, which start at 251, out of the pit rules;
    // when level they end up as LowFlat.
    if (rec == track::kPitRecord || (rec >= base() + 4 && rec <= 250)) return Shape::PitRules;
    if (rec == base() + 1) return Shape::HighFlat;
    return Shape::LowFlat;
}

// Walks the segment in columns 80 units apart and places at most one thing in each: coin, item box
// or enemy. Ten tiles give a span of 500 and five columns, at x = 40, 120, 200, 280 and 360.
void TrackGenerator::placeAlong(int prev, Shape shape) {
    const TrackSegment& p = state_.segment(prev);
    const track::PlacementBand& band = track::placementBand(state_.distanceM);
    const int w = p.widthTiles;
    const float span = 50.0f * float(w);
    // The column number is also the coin slot, so without the cap a wide segment would run into
    // the platform's slots from 17 on.
    const int columns = std::min(w / 2, kMaxColumns);
    const bool flat = shape == Shape::HighFlat || shape == Shape::LowFlat;
    // On a flat whose predecessor is a pit exit no enemy is placed; the column falls back to a
    // coin try.
    const long beforeRec = state_.segment(state_.prevSlot(prev)).mapNumber + 100L;
    const bool afterExit = beforeRec == base() + 13 || beforeRec == base() + 15;
    for (int k = 0; k < columns; ++k) {
        const float x = 40.0f + 80.0f * float(k);
        float y = 115.0f;
        switch (shape) {
            // Follows the slope a little above the ground. With rightGround 200 and span 500, x =
            // 40 gives 8 + 115 = 123 and x = 360 gives 72 + 115 = 187.
            case Shape::Rising: y = float(p.rightGround - 100) * x / span + 115.0f; break;
            case Shape::Falling: y = (span - x) * float(p.leftGround - 100) / span + 105.0f; break;
            case Shape::HighFlat: y = 215.0f; break;
            default: y = 115.0f; break;
        }
        bool coinTry = false;
        // With pD = 30 the draws 71..99 pass, 29 in 100. Otherwise a fresh roll chooses between
        // item, enemy and nothing.
        if (rng_.below(100) > 100 - band.pD) {
            coinTry = true;
        } else {
            long s = rng_.below(100);
            // pB and pC swap roles on low flats, so the same band favours items on one kind of
            // ground and enemies on the other.
            int itemShare = shape == Shape::LowFlat ? band.pC : band.pB;
            int enemyShare = shape == Shape::LowFlat ? band.pB : band.pC;
            if (s <= itemShare) {
                // The counter restarts only when a box is placed. A box that comes too early turns
                // into a coin try, which still has to pass the pE roll below.
                if (state_.sinceItem >= band.itemGap) {
                    generateTools(x, y, prev, kItemBox, k);
                    state_.sinceItem = 0;
                } else {
                    coinTry = true;
                }
            } else if (s <= itemShare + enemyShare) {
                if (state_.sinceEnemy >= band.enemyGap && !(flat && afterExit)) {
                    generateEnemy(x, y, prev);
                    state_.sinceEnemy = 0;
                } else {
                    coinTry = true;
                }
            }
        }
        if (coinTry && rng_.below(100) <= band.pE) generateTools(x, y, prev, 21, k);
    }
}

// One lamp per two tiles, 100 units apart: six tiles give lamps at -27, 73 and 173. The count is
// not capped by kMaxColumns, as pictures take no coin slot.
void TrackGenerator::decorateLamps(int slot) {
    const int columns = state_.segment(slot).widthTiles / 2;
    for (int k = 0; k < columns; ++k) {
        TrackDecoration lamp;
        lamp.imageId = 7304;
        lamp.x = -27.0f + 100.0f * float(k);
        lamp.y = 20;
        lamp.z = 10;
        lamp.setScaleX = true;
        lamp.aliased = true;
        addDecoration(slot, lamp);
        if (fiftyFifty()) {
            TrackDecoration d;
            d.imageId = imageOf(7213, rng_.below(6));
            d.x = -80.0f + 100.0f * float(k);
            d.y = 0;
            d.z = 10;
            addDecoration(slot, d);
        }
    }
}

void TrackGenerator::decorate(int prev, Shape shape) {
    const int t = state_.theme;
    if (t == THEME_1) {
        decorateLamps(prev);
        return;
    }
    const TrackSegment& p = state_.segment(prev);
    const long rec = p.mapNumber + 100L;
    // Shared with roll, which overwrites image, position and z but keeps centred and scaleY. Those
    // can be set just before the call because at most one roll is made per segment.
    TrackDecoration d;
    d.z = 10;
    auto roll = [&](int img, float x, float y, int z) {
        d.imageId = img;
        d.x = x;
        d.y = y;
        d.z = z;
        addDecoration(prev, d);
    };
    const bool sloped = shape == Shape::Rising || shape == Shape::Falling;
    if (t == THEME_0) {
        if (sloped) {
            if (fiftyFifty()) {
                d.centred = true;
                roll(imageOf(3065, rng_.below(2)), 0, 110, 9);
            }
        } else if (shape == Shape::LowFlat) {
            if (fiftyFifty()) {
                int img = imageOf(IMG_STAGE0_TREE, rng_.below(7));
                if (img == IMG_STAGE0_GRASS) roll(img, 0, 110, 10);
                else
                    roll(img, 50, 120, 10);
            }
        } else if (shape == Shape::HighFlat) {
            if (fiftyFifty()) {
                int img = imageOf(IMG_STAGE0_TREE, rng_.below(7));
                if (img == IMG_STAGE0_TREE) roll(img, 0, 220, 10);
                else if (img == IMG_STAGE0_GRASS)
                    roll(img, 0, 210, 10);
                else
                    roll(img, 50, 220, 10);
            }
        }
    } else if (t == THEME_2) {
        if (sloped) {
            if (fiftyFifty()) {
                d.centred = true;
                roll(7138, 0, shape == Shape::Rising ? -10.0f : 0.0f, 10);
            }
        } else if (shape == Shape::LowFlat || shape == Shape::HighFlat) {
            if (fiftyFifty()) {
                long c = rng_.below(7);
                int img = c == 2 ? 7141 : imageOf(7136, c);
                roll(img, -110, img == 7141 ? -10.0f : 20.0f, 10);
            }
        }
    } else {
        // Half the segment's length at 50 units per tile, used to set slope pictures at the
        // middle.
        const float half = 25.0f * float(p.widthTiles);
        if (sloped) {
            if (fiftyFifty()) roll(imageOf(7213, rng_.below(6)), half, shape == Shape::Rising ? 0.0f : -10.0f, 10);
        } else if (shape == Shape::LowFlat) {
            if (fiftyFifty()) {
                long pick = rng_.below(3);
                if (pick == 0) roll(imageOf(7213, rng_.below(6)), -20, 0, 10);
                else if (pick == 1)
                    roll(7221, -300, 0, 10);
                else {
                    d.scaleY = 2.0f;
                    roll(7226, 0, 120, 10);
                }
            }
        } else if (shape == Shape::HighFlat) {
            if (fiftyFifty()) roll(imageOf(7213, rng_.below(6)), 0, 0, 10);
        } else if (rec == base() + 12 || rec == base() + 14) {
            if (fiftyFifty()) roll(imageOf(7213, rng_.below(6)), 0, 0, 11);
        } else if (rec == track::kPitRecord) {
            if (fiftyFifty()) roll(imageOf(7213, rng_.below(6)), 0, 0, 10);
        }
    }
}

int TrackGenerator::pitRunLength() {
    // Returns how many pits follow the first one. The rolls are fresh each time, not shares of one
    // roll: with p1 = 50 and p2 = 30, a 2 needs 0.49 * 0.49 * 0.81, about 19 in 100.
    const track::RecordBand& b = track::recordBand(state_.distanceM);
    // Each test draws its rolls left to right and stops at the first that fails.
    if (rng_.below(100) <= b.p1) return 1;
    if (rng_.below(100) > b.p1 && rng_.below(100) <= b.p1 + b.p2) return 2;
    if (rng_.below(100) > b.p1 + b.p2 && rng_.below(100) <= b.p1 + b.p2 + b.p3) return 3;
    return 0;
}

void TrackGenerator::overlayTry(int slot, int prev, bool atPitEntry, bool afterFlat, bool afterLowFlat,
                                bool highLevel) {
    if (state_.sinceOverlay < kOverlayGap) return;
    const track::PlacementBand& band = track::placementBand(state_.distanceM);
    long r = rng_.below(100);
    // The test is reversed at a pit entry. With pA = 30, an entry passes on 31..99 and the other
    // cases on 0..29; a draw equal to pA fails both.
    if (atPitEntry ? !(r > band.pA) : !(r < band.pA)) return;
    TrackSegment& p = state_.segment(prev);
    // placeAlong has already run on the previous segment, so an enemy placed there a moment ago
    // also blocks the platform.
    if (afterFlat && (p.hasCloud || p.hasDiamond || p.hasEnemy)) return;
    // Here the gap restarts without a platform, so the next try has to wait for the full
    // kOverlayGap again. The missing record below returns without a restart, so the next call may
    // try at once.
    if (state_.theme == THEME_1 && afterLowFlat) {
        state_.sinceOverlay = 0;
        return;
    }
    if (!platformAvailable()) return;
    const float ovX = state_.theme == THEME_0 ? -100.0f : 0.0f;
    const float ovY = state_.theme == THEME_1 ? 260.0f : 250.0f;
    const float level = highLevel ? 100.0f : 0.0f;
    TrackSegment& n = state_.segment(slot);
    n.platform = true;
    n.platformX = ovX;
    // The platform lies 100 below its coins. In theme 1 on the high level that is 260 - 100 + 100
    // = 260, with coins at 360.
    n.platformY = ovY - 100.0f + level;
    n.overlayOn = 1;
    state_.overlaySlot = static_cast<int16_t>(slot);
    // In theme 0 the platform starts 100 units left of the new segment and so also covers the
    // previous one, which has to be marked too.
    if (ovX != 0.0f) p.overlayOn = 1;
    for (int i = 0; i < 3; ++i) generateTools(kOverlayCoinX[i], ovY + level, slot, 21, kPlatformCoinSlot + i);
    state_.sinceOverlay = 0;
}

void TrackGenerator::generateNewMap(int slot) {
    const int prev = state_.prevSlot(slot);
    const Shape shape = shapeOf(state_.segment(prev));
    const long b = base();
    const int t = state_.theme;

    // Pit rule segments get no pick-ups or enemies, and a replayed segment gets none of the
    // generated ones, but both still go through decorate.
    if (shape != Shape::PitRules && !state_.segment(prev).replayed) placeAlong(prev, shape);
    decorate(prev, shape);

    const track::RecordBand& rb = track::recordBand(state_.distanceM);
    // Stays -1 when no rule below matches; the base record is then used and the case is logged.
    long next = -1;
    float pitLevel = -1.0f;
    enum class Overlay { None, AfterFlat, AfterLowFlat, PitEntry, InPit } overlay = Overlay::None;
    TrackSegment& p = state_.segment(prev);
    const long rec = p.mapNumber + 100L;
    switch (shape) {
        case Shape::Rising: next = b + 1; break;
        case Shape::Falling: next = t == THEME_1 ? kThemeOneFlats + rng_.below(kThemeOneFlatCount) : b; break;
        case Shape::LowFlat:
            // The second roll is fresh and applies only when the first fails. With q1 = 10 and q3
            // = 60, 10 in 100 start a pit, 61 in 100 of the rest stay flat, and what remains takes
            // base + 4..6.
            if (rng_.below(100) < rb.q1) {
                next = b + 12;
            } else if (rng_.below(100) <= rb.q3) {
                next = b;
                if (t == THEME_1) {
                    // Each test draws again, so the chances shrink: 10, 9, 8.1 and 7.29 in 100 for
                    // the four records, and 65.61 for the last.
                    if (rng_.below(10) == 0) next = 253;
                    else if (rng_.below(10) == 1)
                        next = 255;
                    else if (rng_.below(10) == 2)
                        next = 256;
                    else if (rng_.below(10) == 3)
                        next = 258;
                    else
                        next = 130;
                }
                overlay = Overlay::AfterLowFlat;
            } else {
                next = b + 4 + rng_.below(3);
            }
            break;
        case Shape::HighFlat:
            if (rng_.below(100) < rb.q1) {
                next = b + 14;
            } else if (rng_.below(100) <= rb.q3) {
                next = b + 1;
                overlay = Overlay::AfterFlat;
            } else {
                next = b + 7 + rng_.below(3);
            }
            break;
        case Shape::PitRules:
            if (rec == b + 12 || rec == b + 14) {
                next = track::kPitRecord;
                pitLevel = rec == b + 12 ? 0.0f : 100.0f;
                // The entry is followed by one pit in any case, and the pending count adds to it:
                // a 2 makes three pits in a row, a 0 makes a single pit with no platform try.
                state_.pitsPending = pitRunLength();
                if (state_.pitsPending > 0) overlay = Overlay::PitEntry;
            } else if (rec == track::kPitRecord && state_.pitsPending > 0) {
                next = track::kPitRecord;
                // The level (0 or 100) is handed from pit to pit, so that the exit still knows the
                // height at which the run began.
                pitLevel = p.overlayHeight;
                state_.pitsPending -= 1;
                overlay = Overlay::InPit;
            } else if (rec == track::kPitRecord) {
                long r = rng_.below(100);
                bool changed = false;
                if (p.overlayHeight == 100.0f) {
                    // Draws 0..50 switch the level, 51 in 100. A switch is also written into the
                    // last pit itself, so its overlayHeight then tells the exit's level instead of
                    // the entry's.
                    if (r <= 50) {
                        next = b + 13;
                        p.overlayHeight = 0.0f;
                        changed = true;
                    } else
                        next = b + 15;
                } else {
                    if (r <= 50) {
                        next = b + 15;
                        p.overlayHeight = 100.0f;
                        changed = true;
                    } else
                        next = b + 13;
                }
                if (changed && p.overlayOn && t != THEME_0) p.overlayHigh = 1;
            } else if (rec == b + 15) {
                next = b + 1;
            } else if (rec == b + 13) {
                next = t == THEME_1 ? kThemeOneFlats + rng_.below(kThemeOneFlatCount) : b;
            }
            break;
    }

    // From here on standingY passes over this slot, because the segment about to stand in it has
    // no x yet.
    state_.buildingSlot = slot;
    if (next < 0) maps_.log("err map init");
    TrackSegment n = makeSegment(next < 0 ? b : next);
    // Asks the segment that was made, not the record that was wanted, since makeSegment may have
    // fallen back to another one.
    if (n.isPit()) n.overlayHeight = pitLevel < 0.0f ? 0.0f : pitLevel;
    state_.segments[size_t(slot)] = std::move(n);

    // Has to come after the move above: overlayTry writes the platform and its coins into the new
    // segment, and the move would wipe them.
    switch (overlay) {
        case Overlay::AfterFlat: overlayTry(slot, prev, false, true, false, true); break;
        case Overlay::AfterLowFlat: overlayTry(slot, prev, false, true, true, false); break;
        case Overlay::PitEntry:
        case Overlay::InPit:
            overlayTry(slot, prev, overlay == Overlay::PitEntry, false, false,
                       state_.segment(slot).overlayHeight == 100.0f);
            break;
        case Overlay::None: break;
    }
}

void TrackGenerator::generateEnemy(float x, float y, int slot) {
    TrackSegment& s = state_.segment(slot);
    const track::EnemyBand& w = track::enemyBand(state_.distanceM);
    long r = rng_.below(100);
    int code = 150;
    float cx = x, cy = y;
    float storedX = x;
    // One roll runs through the shares added up, each limit included. With hazard 10 and ground
    // 20, draws 0..10 give a hazard and 11..30 a ground enemy; a draw above all shares keeps code
    // 150.
    if (r <= w.hazard) {
        code = 151 + static_cast<int>(rng_.below(4));
        cx = storedX = x - 10.0f;
    } else if (r <= w.hazard + w.ground) {
        if (role_ == 3) {
            static const int kCodes[3] = {0, 1, 4};
            code = kCodes[rng_.below(3)];
        } else {
            code = 5 + static_cast<int>(rng_.below(5));
            // The draw covers 5..9 and 9 stands in for 3, so the codes here are 3 and 5..8.
            if (code == 9) code = 3;
        }
    } else if (r <= w.hazard + w.ground + w.rock) {
        code = 161 + static_cast<int>(rng_.below(3));
        cx = storedX = x - 20.0f;
        cy = y + 5.0f;
    } else if (r <= w.hazard + w.ground + w.rock + w.barrier) {
        code = 155 + static_cast<int>(rng_.below(3));
    } else if (r <= w.hazard + w.ground + w.rock + w.barrier + w.knocker) {
        code = 158 + static_cast<int>(rng_.below(3));
    }
    TrackEnemy e;
    e.exists = true;
    e.code = code;
    e.kind = track::enemyKindOf(code);
    e.actionState = AS_IDLE;
    // The object's position is cut to whole units and includes the rock's lift of 5, while enemyX
    // stays uncut and enemyY keeps the height passed in.
    e.createX = float(int(cx));
    e.createY = float(int(cy));
    e.idleLoop = e.kind != EK_BARRIER && e.kind != EK_DROPPER;
    // A segment holds one enemy: a second call for the same slot replaces the first.
    s.enemy = e;
    s.enemyCode = code;
    s.hasEnemy = 1;
    s.enemyX = storedX;
    s.enemyY = y;
    state_.emit(TrackEventType::EnemyPlaced, slot);
}

void TrackGenerator::generateTools(float x, float y, int slot, int kind, int pos) {
    TrackSegment& s = state_.segment(slot);
    if (kind == kItemBox) {
        int content = track::drawItemContent(rng_, state_.distanceM, state_.lastItemContent);
        s.itemExists = true;
        s.itemContent = content;
        s.itemType = track::toolTypeOf(content);
        s.hasItem = 1;
        // The next draw is handed the tool type of this box, not the drawn content.
        state_.lastItemContent = s.itemType;
        s.itemKind = kItemBox;
        s.itemX = x;
        s.itemY = y;
        state_.emit(TrackEventType::ItemPlaced, slot);
        return;
    }
    // A position outside the coin slots is dropped before the content is drawn, so it uses up no
    // random number and sends no event.
    if (pos < 0 || pos >= COIN_SLOTS) return;
    int content = track::drawCoinContent(rng_, state_.distanceM);
    size_t i = size_t(pos);
    s.coins[i] = 1;
    s.coinPresent[i] = 1;
    s.coinContent[i] = content;
    s.coinKind[i] = track::toolTypeOf(content);
    s.coinX[i] = x;
    s.coinY[i] = y;
    s.coinAttracted[i] = 0;
    state_.emit(TrackEventType::CoinPlaced, slot, pos);
}

void TrackGenerator::generateSpeedUp(int slot) {
    TrackSegment& n = state_.segment(slot);
    bool diamond = false;
    if (state_.diamonds == 0) {
        if (state_.sinceDiamond > 14999) {
            long r = rng_.below(100);
            diamond = r < (state_.gold / 1500) * 100L;
            // Restarts whether or not the draw succeeded, so a failed draw waits for the whole gap
            // again.
            state_.sinceDiamond = 0;
        }
    } else if (state_.sinceDiamond > 29999) {
        long r = rng_.below(100);
        // The chance grows with gold: 1950 gives 50, so draws 0..49 pass, and from 3900 on the
        // diamond is certain.
        diamond = double(r) < double(state_.gold) * 100.0 / 3900.0;
        state_.sinceDiamond = 0;
    }
    if (diamond) {
        n.hasDiamond = 1;
        n.special.kind = SPECIAL_DIAMOND;
    }
    // A diamond takes precedence. cloudsPlaced does not advance then, so a cloud that was due
    // stays due for a later segment.
    if (!n.hasDiamond && state_.distanceM >= track::cloudDistance(state_.cloudsPlaced)) {
        n.hasCloud = 1;
        n.special.kind = SPECIAL_CLOUD;
        state_.sinceCloud = 0;
        state_.cloudsPlaced += 1;
    }
    if (!n.hasDiamond && !n.hasCloud) return;
    // 200 above the higher end of the ground. A pit uses its level instead, 300 for level 0 and
    // 400 for level 100.
    int h = std::max(n.leftGround, n.rightGround) + 200;
    if (n.isPit() && n.overlayHeight == 0.0f) h = 300;
    else if (n.isPit() && n.overlayHeight == 100.0f)
        h = 400;
    n.special.y = h;
    n.special.visible = true;
    state_.specialY = h;
    state_.specialSlot = slot;
    state_.emit(TrackEventType::SpecialPlaced, slot);
}
