#pragma once
// What a table view asks of its owner: how many rows, how big each cell is, and the cell of a row.
#include "engine/Geometry.h"

namespace eng {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Every cell has this size.
    virtual Size cellSizeForTable(TableView* table) = 0;
    // The cell showing row idx: a recycled one from table->dequeueCell() (its children are the
    // caller's to clear) or a new TableViewCell. Null leaves the row empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace eng
