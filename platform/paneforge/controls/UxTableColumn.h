#pragma once

#include "basework/UxObject.h"

namespace dayloom {

class UxCell;
class UxTableView;

/// One column of a table, with the cell that draws its values where the table has no views.
class UxTableColumn : public UxObject {
public:
    void init(std::string identifier = {});

    const std::string& identifier() const { return _identifier; }
    /// 100 at first.
    double width() const { return _width; }
    void setWidth(double width);
    /// Whether the column shares the room that the others leave, whatever its own width. False at first.
    bool fillsTable() const { return _fillsTable; }
    void setFillsTable(bool fills);

    /// A one-line text cell at first.
    const Ref<UxCell>& dataCell();
    void setDataCell(Ref<UxCell> cell) { _dataCell = std::move(cell); }

private:
    friend class UxTableView;

    void _widthDidChange();

    std::string _identifier;
    double _width = 100;
    bool _fillsTable = false;
    Ref<UxCell> _dataCell;
    Weak<UxTableView> _table;
};

}
