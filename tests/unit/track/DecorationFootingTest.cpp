// Decorations on the built content stand on the ground, never inside the ground's face: the top
// the track reckons with is the one the tiles draw, and over long runs of every theme each picture
// over ground has its foot (measured 20 points into it, or at its middle when centred) on that top
// or at most 10 points into its surface band, none floats above it, and none stands in a pit.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "RealContentTrack.h"
#include "track/logic/GroundSurface.h"
#include "track/logic/TrackTables.h"

namespace {

constexpr int kTicks = 30000;
constexpr float kTile = 50.0f;

// The ground's top under track point x (on the track layer), over whichever segment lies there.
bool topUnder(const TrackState& s, float x, float& top) {
    for (const TrackSegment& seg : s.segments)
        if (GroundSurface::heightAt(seg, x - seg.x, top)) return true;
    return false;
}

// Empty when every decoration of the segment in slot (from index from on) stands on the ground.
std::string misplaced(const TrackState& s, int slot, size_t from = 0) {
    const TrackSegment& seg = s.segment(slot);
    std::ostringstream out;
    for (size_t i = from; i < seg.decorations.size(); ++i) {
        const TrackDecoration& d = seg.decorations[i];
        const float foot = seg.x + (d.centred ? seg.width / 2 : d.x + 20.0f);
        float top = 0;
        if (topUnder(s, foot, top)) {
            if (d.y < top - 10.01f || d.y > top + 0.01f)
                out << "image " << d.imageId << " at y " << d.y << " over a top at " << top << " (record "
                    << seg.mapResId << "); ";
            continue;
        }
        for (const TrackSegment& under : s.segments)
            if (under.isPit() && foot >= under.x && foot < under.x + under.width)
                out << "image " << d.imageId << " stands in a pit (record " << seg.mapResId << "); ";
    }
    return out.str();
}

TEST(DecorationFooting, TheTopReckonedIsTheTopTheTilesDraw) {
    realtrack::BuiltContent content(KWED_ASSETS_DIR);
    ASSERT_TRUE(content.ok());
    MapLibrary maps(realtrack::BuiltContent::loader(), [](const std::string&) {});
    ASSERT_NE(maps.tileDefs(), nullptr);
    std::vector<long> ids;
    for (int theme = THEME_0; theme <= THEME_3; ++theme) {
        const long b = track::baseRecord(theme);
        for (long id : {b, b + 1, b + 4, b + 5, b + 6, b + 7, b + 8, b + 9, b + 12, b + 13, b + 14, b + 15})
            ids.push_back(id);
    }
    for (long id : ids) {
        SCOPED_TRACE(testing::Message() << "record " << id);
        std::shared_ptr<const MapRecord> rec = maps.record(id);
        ASSERT_NE(rec, nullptr);
        TrackSegment seg;
        seg.leftGround = rec->head().leftGround;
        seg.rightGround = rec->head().rightGround;
        seg.width = float(rec->head().width) * kTile;
        const std::vector<MapTileSprite> tiles = rec->tileSprites(*maps.tileDefs());
        for (int col = 0; col < rec->head().width; ++col) {
            // The highest top the column reckons with, and the top of its highest drawn tile.
            float highest = 0;
            for (float x = col * kTile - kTile / 2; x < col * kTile + kTile / 2; x += 1) {
                float top = 0;
                ASSERT_TRUE(GroundSurface::heightAt(seg, x, top)) << x;
                highest = std::max(highest, top);
            }
            float drawn = -1;
            for (const MapTileSprite& t : tiles)
                if (t.col == col) drawn = std::max(drawn, t.y + kTile / 2);
            EXPECT_LE(highest, drawn + 0.01f) << "column " << col;
            EXPECT_GT(highest, drawn - kTile) << "column " << col;
        }
    }
}

TEST(DecorationFooting, EveryThemesPicturesStandOnTheGround) {
    realtrack::BuiltContent content(KWED_ASSETS_DIR);
    ASSERT_TRUE(content.ok());
    for (int theme = THEME_0; theme <= THEME_3; ++theme) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        realtrack::Track t(content.logged, theme, 2000 + theme);
        ASSERT_TRUE(t.initOk);
        for (int slot = 0; slot < TRACK_SLOTS; ++slot) ASSERT_EQ(misplaced(t.st(), slot), "") << "set-up";
        int checked = 0;
        for (int tick = 1; tick <= kTicks; ++tick) {
            t.tick();
            for (const TrackEvent& e : t.core.takeEvents()) {
                if (e.type != TrackEventType::DecorationAdded) continue;
                ASSERT_EQ(misplaced(t.st(), e.slot, size_t(e.index)), "") << "tick " << tick;
                ++checked;
            }
            if (tick % 10000 == 0) t.st().travel = 0;
        }
        EXPECT_GT(checked, 200);
    }
}

}  // namespace
