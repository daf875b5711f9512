#pragma once
// One cell of a table view: a plain node placed by its lower-left corner, sized as the table's
// cells, that remembers which row it shows. Cells scrolled out of view are kept for reuse.
#include <climits>

#include "engine/Node.h"

namespace eng {

class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = UINT_MAX;

    static TableViewCell* create();
    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    // Forgets the row (the cell is waiting for reuse).
    void reset() { idx_ = kInvalidIndex; }

protected:
    TableViewCell() = default;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

private:
    unsigned idx_ = kInvalidIndex;
};

}  // namespace eng
