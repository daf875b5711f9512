/*
 * Keeps cells only for the rows in view and moves them between two lists, used_ and free_, each of
 * which owns a reference to its cells. Scrolling and reloading both lead to layoutCells(), which
 * works out the visible rows, recycles cells outside them and asks the data source for the missing
 * ones. Touches are first offered to the scroll view; a cell stays highlighted until the finger
 * lifts, drags too far, or the cell is recycled. Nothing is laid out before the first
 * reloadData(), since the row count and cell size are read there.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace eng {

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize, Node* container) {
    auto* table = new TableView();
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->setDataSource(dataSource);
    table->autorelease();
    return table;
}

bool TableView::initWithViewSize(Size viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(ScrollViewDirection::VERTICAL);
    return true;
}

// A highlighted cell is normally in used_ too; touchedCell_ has its own reference, so both are
// released.
TableView::~TableView() {
    if (touchedCell_) touchedCell_->release();
    for (TableViewCell* cell : used_) cell->release();
    for (TableViewCell* cell : free_) cell->release();
}

// The same object serves both roles: the table's cell calls go through tableDelegate_, the scroll
// notifications through the base class. Passing null clears both.
void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

// --- geometry

Vec2 TableView::cellOrigin(unsigned idx) const {
    if (horizontal()) return Vec2(idx * cellSize_.width, 0);
    // The container's y axis points up, so row 0 gets the highest origin: with 10 rows of height
    // 50 it sits at y = 450 and row 9 at y = 0. idx must be below count_, or the unsigned
    // subtraction wraps.
    return Vec2(0, (count_ - 1 - idx) * cellSize_.height);
}

bool TableView::visibleRange(unsigned& first, unsigned& last) const {
    if (count_ == 0) return false;
    const Vec2 offset = getContentOffset();
    const Size view = getViewSize();
    double lo, hi;  // the span of rows in view, in fractional row numbers
    if (horizontal()) {
        if (!(cellSize_.width > 0)) return false;
        lo = -offset.x / cellSize_.width;
        hi = (-offset.x + view.width) / cellSize_.width;
    } else {
        if (!(cellSize_.height > 0)) return false;
        const double top = count_ * static_cast<double>(cellSize_.height);
        // Rows count down from the top of the content. With 10 rows of 50, a view 120 high and
        // offset.y = -380, lo = (500 - 500) / 50 = 0 and hi = (500 - 380) / 50 = 2.4, giving rows
        // 0 to 2.
        lo = (top - (-offset.y + view.height)) / cellSize_.height;
        hi = (top - (-offset.y)) / cellSize_.height;
    }
    const double firstRow = std::max(0.0, std::floor(lo));
    // ceil(hi) - 1 leaves out a row that merely touches the edge: hi = 2.0 ends at row 1. Clamping
    // happens in double, so a view scrolled past either end never converts a negative number to
    // unsigned.
    const double lastRow = std::min(static_cast<double>(count_) - 1, std::ceil(hi) - 1);
    if (firstRow > lastRow) return false;
    first = static_cast<unsigned>(firstRow);
    last = static_cast<unsigned>(lastRow);
    return true;
}

unsigned TableView::indexAt(Vec2 p) const {
    double row;
    if (horizontal()) {
        if (!(cellSize_.width > 0)) return TableViewCell::kInvalidIndex;
        row = std::floor(p.x / cellSize_.width);
    } else {
        if (!(cellSize_.height > 0)) return TableViewCell::kInvalidIndex;
        // With 10 rows of 50, y = 475 gives 0.5 and so row 0; a point outside the content falls
        // below 0 or reaches count_ and is rejected.
        row = std::floor((count_ * static_cast<double>(cellSize_.height) - p.y) / cellSize_.height);
    }
    if (row < 0 || row >= count_) return TableViewCell::kInvalidIndex;
    return static_cast<unsigned>(row);
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    for (TableViewCell* cell : used_)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

// --- data

void TableView::reloadData() {
    if (!dataSource_) {
        log("table view: reloadData without a data source");
        return;
    }
    // Old cells go back to the free list first, so the data source can reuse them for the new
    // rows.
    recycleAll();
    count_ = dataSource_->numberOfCellsInTableView(this);
    cellSize_ = dataSource_->cellSizeForTable(this);
    const Size content = horizontal() ? Size(count_ * cellSize_.width, cellSize_.height)
                                      : Size(cellSize_.width, count_ * cellSize_.height);
    setContentSize(content);
    // Only the first load places the container. For a vertical table the y is view height minus
    // content height, 120 - 500 = -380 for example, which lines row 0 up with the top of the view.
    if (!loaded_) {
        loaded_ = true;
        placeContainer(horizontal() ? Vec2(0, 0) : Vec2(0, getViewSize().height - content.height));
    }
    layoutCells();
}

void TableView::updateCellAtIndex(unsigned idx) {
    if (!dataSource_ || idx >= count_) return;
    for (size_t i = 0; i < used_.size(); ++i)
        if (used_[i]->getIdx() == idx) {
            // Recycling comes before building, so the data source can get this same cell back from
            // dequeueCell(), which takes the newest free one.
            recycle(i);
            break;
        }
    unsigned first, last;
    if (visibleRange(first, last) && idx >= first && idx <= last) buildCell(idx);
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableViewCell* cell = free_.back();
    free_.pop_back();
    cell->autorelease();  // the free list's reference goes to the pool
    return cell;
}

void TableView::onScroll() {
    if (loaded_) layoutCells();
}

void TableView::layoutCells() {
    if (!dataSource_ || laying_) return;
    laying_ = true;  // a data source that scrolls from inside tableCellAtIndex must not recurse
    unsigned first = 0, last = 0;
    const bool any = visibleRange(first, last);
    // Going backwards keeps the remaining indices valid while recycle() erases entries. All
    // leaving cells are freed before any is built, so one pass can reuse them.
    for (size_t i = used_.size(); i-- > 0;) {
        const unsigned idx = used_[i]->getIdx();
        if (!any || idx < first || idx > last) recycle(i);
    }
    if (any)
        for (unsigned idx = first; idx <= last; ++idx)
            if (!cellAtIndex(idx)) buildCell(idx);
    laying_ = false;
}

void TableView::buildCell(unsigned idx) {
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) return;
    // The releases below may give up the last list reference to the cell; this guard keeps it
    // alive until used_ retains it again.
    RefGuard<TableViewCell> keep(cell);
    // A data source handing back a cell that shows another row moves it here.
    for (size_t i = 0; i < used_.size(); ++i)
        if (used_[i] == cell) {
            used_.erase(used_.begin() + static_cast<long>(i));
            cell->release();
            break;
        }
    // The data source may return a waiting cell without dequeuing it; left in free_, it could be
    // handed out for a second row while still showing this one.
    auto it = std::find(free_.begin(), free_.end(), cell);
    if (it != free_.end()) {
        free_.erase(it);
        cell->release();
    }
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setContentSize(cellSize_);
    cell->setPosition(cellOrigin(idx));
    Node* container = getContainer();
    // A cell moved straight from another row is already in the container and must not be added
    // twice.
    if (cell->getParent() != container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container->addChild(cell);
    }
    cell->retain();
    used_.push_back(cell);
}

// The delegate is told while the cell still has its row index and its parent; only afterwards is
// it detached and reset. A cell that buildCell() moves directly to another row does not pass
// through here.
void TableView::recycle(size_t usedIndex) {
    TableViewCell* cell = used_[usedIndex];
    used_.erase(used_.begin() + static_cast<long>(usedIndex));
    RefGuard<TableViewCell> keep(cell);
    // Ends the highlight first, so the delegate gets its unhighlight call before the recycle call.
    if (cell == touchedCell_) dropTouchedCell();
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    free_.push_back(cell);  // takes over the reference used_ held
    cell->removeFromParentAndCleanup(true);
    cell->reset();
}

void TableView::recycleAll() {
    while (!used_.empty()) recycle(used_.size() - 1);
}

// --- touches

void TableView::dropTouchedCell() {
    if (!touchedCell_) return;
    TableViewCell* cell = touchedCell_;
    // Cleared before the delegate runs, so a nested call finds nothing to drop and the reference
    // is released once.
    touchedCell_ = nullptr;
    if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
    cell->release();
}

bool TableView::touchBegan(Touch* touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    dropTouchedCell();
    const unsigned idx = indexAt(getContainer()->convertToNodeSpace(touch->getLocation()));
    // A valid row may still have no cell, when the data source returned null for it; then nothing
    // is highlighted.
    if (TableViewCell* cell = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx)) {
        touchedCell_ = cell;
        cell->retain();
        if (tableDelegate_) tableDelegate_->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::touchMoved(Touch* touch) {
    ScrollView::touchMoved(touch);
    if (touchMovedFar()) dropTouchedCell();
}

void TableView::touchEnded(Touch* touch) {
    RefGuard<TableView> keep(this);  // the delegate may remove the table
    if (touchedCell_ && !touchMovedFar()) {
        // dropTouchedCell() gives up the table's reference, so a local one carries the cell
        // through to the tap call. The delegate sees the unhighlight first, then the tap.
        RefGuard<TableViewCell> cell(touchedCell_);
        dropTouchedCell();
        if (tableDelegate_) tableDelegate_->tableCellTouched(this, cell.get());
    }
    dropTouchedCell();
    ScrollView::touchEnded(touch);
}

void TableView::touchCancelled(Touch* touch) {
    dropTouchedCell();
    ScrollView::touchCancelled(touch);
}

void TableView::onExit() {
    // Leaving the scene drops the highlight without calling the delegate, unlike
    // dropTouchedCell().
    if (touchedCell_) {
        touchedCell_->release();
        touchedCell_ = nullptr;
    }
    ScrollView::onExit();
}

}  // namespace eng
