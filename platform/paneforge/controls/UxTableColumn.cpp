/*
 * Tiles the owning table when a column's width or filling changes, and makes the drawing cell on
 * first use.
 */
#include "paneforge/controls/UxTableColumn.h"

#include "paneforge/controls/UxTableView.h"

namespace dayloom {

void UxTableColumn::init(std::string identifier)
{
    _identifier = std::move(identifier);
}

void UxTableColumn::setWidth(double width)
{
    if (std::exchange(_width, width) != width)
        _widthDidChange();
}

void UxTableColumn::setFillsTable(bool fills)
{
    if (std::exchange(_fillsTable, fills) != fills)
        _widthDidChange();
}

const Ref<UxCell>& UxTableColumn::dataCell()
{
    if (!_dataCell) {
        _dataCell = make<UxCell>();
        _dataCell->setLineBreakMode(UxLineBreakMode::TruncatingTail);
    }
    return _dataCell;
}

void UxTableColumn::_widthDidChange()
{
    // Until the column is added to a table there is nothing to lock, and the new value is just
    // stored.
    if (const auto table = _table.lock())
        table->tile();
}

}
