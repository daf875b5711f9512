/*
 * Creates autoreleased cells that show no row yet.
 */
#include "engine/TableViewCell.h"

namespace eng {

TableViewCell* TableViewCell::create() { return makeAutoreleased<TableViewCell>(); }

}  // namespace eng
