// The table view: lazy cells, recycling, layout in both directions and the cell notifications.
#include <algorithm>
#include <set>

#include "ViewTestSupport.h"
#include "engine/TableView.h"

using namespace eng;
using namespace viewtest;

namespace {

// Neighbouring rows always differ in colour, so a pixel check notices a table that is off by one
// or two rows, though not by three.
Color4B colourOf(unsigned idx) {
    static const Color4B kColours[] = {kRed, kGreen, kBlue};
    return kColours[idx % 3];
}

// Rows painted in red, green and blue in turn; counts what the table asks for.
struct Rows : TableViewDataSource, TableViewDelegate {
    // A test that wants another table sets `count` and `cell` before the table loads, since the
    // callbacks below answer from them.
    unsigned count = 100;
    Size cell = Size(266, 209);
    int cellsMade = 0;
    // Every request in order, repeats included. `cellsMade` grows only when no used cell was to be
    // had, so the gap between the two shows the reuse.
    std::vector<unsigned> asked;
    std::vector<std::string> events;

    Size cellSizeForTable(TableView*) override { return cell; }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        asked.push_back(idx);
        TableViewCell* c = table->dequeueCell();
        if (!c) {
            c = TableViewCell::create();
            ++cellsMade;
        }
        // A dequeued cell still carries the block of the row it showed before; without this the
        // blocks would pile up with each reuse.
        c->removeAllChildren();
        c->addChild(block(colourOf(idx), cell.width, cell.height));
        return c;
    }
    void tableCellTouched(TableView*, TableViewCell* c) override { note("touched", c); }
    void tableCellHighlight(TableView*, TableViewCell* c) override { note("highlight", c); }
    void tableCellUnhighlight(TableView*, TableViewCell* c) override { note("unhighlight", c); }
    void tableCellWillRecycle(TableView*, TableViewCell* c) override { note("recycle", c); }
    void note(const char* what, TableViewCell* c) {
        events.push_back(std::string(what) + " " + std::to_string(c->getIdx()));
    }
    // Matches the start of an event only, so "highlight 1" does not count "unhighlight 1", and
    // "touched" alone counts the touches of every row.
    size_t count_of(const std::string& prefix) const {
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
};

class TableViewTest : public StageTest {
protected:
    // The table holds plain pointers to `rows_`, so they are taken away while the scene still
    // keeps the table alive. After the base class has released the scene, `table_` may no longer
    // be used.
    void TearDown() override {
        if (table_) {
            table_->setDataSource(nullptr);
            table_->setDelegate(nullptr);
        }
        StageTest::TearDown();
    }

    // The direction is set before `reloadData`, which lays the cells out by it. The step
    // afterwards draws the frame that the colour checks read.
    TableView* makeTable(Size view, ScrollViewDirection direction, Vec2 at) {
        table_ = TableView::create(&rows_, view);
        table_->setDirection(direction);
        table_->setPosition(at);
        table_->setDelegate(&rows_);
        scene_->addChild(table_);
        table_->reloadData();
        harness_->step();
        return table_;
    }

    // Every cell in use shows its own row, at the place of that row.
    void expectCellsInPlace() const {
        for (unsigned idx = 0; idx < rows_.count; ++idx) {
            // Rows without a cell are passed over, so this checks where cells are but not how many
            // there are; `usedCellCount` covers that.
            TableViewCell* cell = table_->cellAtIndex(idx);
            if (!cell) continue;
            EXPECT_EQ(cell->getIdx(), idx);
            // y grows upwards, so in a vertical table the first row has the highest place: of 10
            // rows of 100 points, row 0 lies at 900 and row 9 at 0.
            const Vec2 place = table_->getDirection() == ScrollViewDirection::HORIZONTAL
                                   ? Vec2(idx * rows_.cell.width, 0)
                                   : Vec2(0, (rows_.count - 1 - idx) * rows_.cell.height);
            EXPECT_EQ(cell->getPosition(), place) << "row " << idx;
        }
    }

    Rows rows_;
    TableView* table_ = nullptr;
};

TEST_F(TableViewTest, HundredCellsBuildOnlyThoseInViewAndReuseThemWhileScrolling) {
    // Three cells cover 798 of the 800 points, so the fourth shows by just 2 points and must be
    // built as well.
    makeTable(Size(800, 209), ScrollViewDirection::HORIZONTAL, Vec2(0, 136));
    // 800 points of 266-point cells: rows 0 to 3 are in view.
    EXPECT_EQ(rows_.asked, (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(table_->usedCellCount(), 4u);
    expectCellsInPlace();
    expectColourAt(Vec2(10, 240), colourOf(0));
    expectColourAt(Vec2(280, 240), colourOf(1));
    expectColourAt(Vec2(540, 240), colourOf(2));
    expectColourAt(Vec2(400, 100), kBlack);  // below the table

    // Scroll through the whole strip in 50-point steps.
    std::set<unsigned> seen(rows_.asked.begin(), rows_.asked.end());
    // The offset at which the last row ends at the right edge: -(26600 - 800) = -25800, which
    // steps of 50 reach exactly.
    const float end = -(100 * 266.0f - 800);
    for (float x = 0; x >= end; x -= 50) {
        table_->setContentOffset(Vec2(x, 0));
        // Usually 4 rows are in view. A fifth shows only when the left edge is in the last points
        // of a row: from 265 to 1065 the view touches rows 0 to 4.
        EXPECT_LE(table_->usedCellCount(), 5u);
        seen.insert(rows_.asked.begin(), rows_.asked.end());
    }
    harness_->step();
    EXPECT_EQ(seen.size(), 100u);
    // At most 5 cells in use and one spare have to serve all 100 rows.
    EXPECT_LE(rows_.cellsMade, 6);
    EXPECT_GT(rows_.count_of("recycle"), 90u);
    expectCellsInPlace();

    // At row 50 the left edge shows row 50's colour.
    table_->setContentOffset(Vec2(-50 * 266.0f, 0));
    harness_->step();
    // 50 % 3 is 2, so row 50 is blue, and row 51 starts over with red.
    expectColourAt(Vec2(10, 240), colourOf(50));
    expectColourAt(Vec2(280, 240), colourOf(51));
}

TEST_F(TableViewTest, VerticalTablesStartWithTheFirstRowAtTheTop) {
    rows_.count = 10;
    rows_.cell = Size(200, 100);
    makeTable(Size(200, 300), ScrollViewDirection::VERTICAL, Vec2(100, 100));
    // The rows are 1000 points tall in a view of 300, so `reloadData` has to leave the content 700
    // down for its top to meet the top of the view.
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, 300 - 1000));
    EXPECT_EQ(rows_.asked, (std::vector<unsigned>{0, 1, 2}));
    expectCellsInPlace();
    expectColourAt(Vec2(200, 350), colourOf(0));
    expectColourAt(Vec2(200, 250), colourOf(1));
    expectColourAt(Vec2(200, 150), colourOf(2));

    // Fewer rows than fit: the rows still hang from the top.
    rows_.count = 2;
    table_->reloadData();
    // Two rows are 200 points tall, so the content has to sit 100 up in the view. Row 0 then
    // covers y 300 to 400 of the window, and 100 to 200 stays black.
    table_->setContentOffset(table_->minContainerOffset());
    harness_->step();
    EXPECT_EQ(table_->usedCellCount(), 2u);
    expectColourAt(Vec2(200, 350), colourOf(0));
    expectColourAt(Vec2(200, 250), colourOf(1));
    expectColourAt(Vec2(200, 150), kBlack);
}

TEST_F(TableViewTest, UpdateCellAsksAgainOnlyForRowsInView) {
    makeTable(Size(800, 209), ScrollViewDirection::HORIZONTAL, Vec2(0, 136));
    TableViewCell* before = table_->cellAtIndex(2);
    rows_.asked.clear();
    table_->updateCellAtIndex(2);
    table_->updateCellAtIndex(40);   // not in view
    table_->updateCellAtIndex(100);  // no such row
    // Neither the row out of view nor index 100, one past the last row, reaches the data source.
    EXPECT_EQ(rows_.asked, (std::vector<unsigned>{2}));
    EXPECT_EQ(table_->cellAtIndex(2), before);  // the recycled cell came straight back
    EXPECT_EQ(table_->usedCellCount(), 4u);
    expectCellsInPlace();

    // Rebuilding every row in view each frame neither leaks nor multiplies cells.
    for (int frame = 0; frame < 20; ++frame) {
        for (unsigned i = 0; i < rows_.count; ++i) table_->updateCellAtIndex(i);
        harness_->step();
    }
    EXPECT_EQ(table_->usedCellCount(), 4u);
    // The four in use and one spare, however often the rows are rebuilt.
    EXPECT_LE(rows_.cellsMade, 5);
}

TEST_F(TableViewTest, TapTouchesTheCellButADragDoesNot) {
    makeTable(Size(800, 209), ScrollViewDirection::HORIZONTAL, Vec2(0, 136));
    rows_.events.clear();
    harness_->tap(Vec2(300, 240));  // row 1
    harness_->step();
    // The highlight goes before the touch is reported, and the order is part of the check.
    EXPECT_EQ(rows_.events, (std::vector<std::string>{"highlight 1", "unhighlight 1", "touched 1"}));

    rows_.events.clear();
    // The finger lands on row 1, which lights up, then moves 100 points left. That turns the touch
    // into a scroll, so the highlight is taken back and no touch follows.
    harness_->swipe(Vec2(300, 240), Vec2(200, 240), 8);
    harness_->step(60);
    // Counted by kind instead of compared as a whole list, as scrolling can add recycle events of
    // its own.
    EXPECT_EQ(rows_.count_of("highlight 1"), 1u);
    EXPECT_EQ(rows_.count_of("unhighlight 1"), 1u);
    EXPECT_EQ(rows_.count_of("touched"), 0u);
    EXPECT_LT(table_->getContentOffset().x, 0);
    expectCellsInPlace();
}

}  // namespace
