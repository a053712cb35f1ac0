#pragma once

#include "paneforge/controls/UxControl.h"
#include "paneforge/controls/UxTableColumn.h"
#include "paneforge/controls/UxTableRowView.h"

#include <set>

namespace dayloom {

class UxTableView;

using UxIndexSet = std::set<int>;
/// What a column's cell shows in one row; the first alternative stands for nothing.
using UxTableValue = std::variant<std::monostate, std::string, UxAttributedString, Ref<UxImage>>;

class UxTableViewDataSource {
public:
    virtual ~UxTableViewDataSource() = default;

    virtual int numberOfRowsInTableView(UxTableView& table) = 0;
    /// Asked where the delegate gives no view: on reloading, and again when the row's selection changes.
    virtual UxTableValue tableViewObjectValue(UxTableView&, UxTableColumn&, int /*row*/) { return {}; }
    /// Answering true starts a drag of the rows.
    virtual bool tableViewWriteRows(UxTableView&, const UxIndexSet& /*rows*/, UxPasteboard&) { return false; }
};

class UxTableViewDelegate {
public:
    virtual ~UxTableViewDelegate() = default;

    /// Null to have the column's cell draw the data source's value.
    virtual Ref<UxView> tableViewViewForTableColumn(UxTableView&, UxTableColumn&, int /*row*/) { return nullptr; }
    /// Null for a plain row.
    virtual Ref<UxTableRowView> tableViewRowViewForRow(UxTableView&, int /*row*/) { return nullptr; }
    /// Told after each reload of every row's view, a kept one too, with the row where it now stands.
    virtual void tableViewDidAddRowViewForRow(UxTableView&, UxTableRowView&, int /*row*/) {}
    virtual std::optional<double> tableViewHeightOfRow(UxTableView&, int /*row*/) { return std::nullopt; }
    /// A group row has one view, that of its first column, across the whole table.
    virtual bool tableViewIsGroupRow(UxTableView&, int /*row*/) { return false; }

    /// These two limit what the user selects, not what code does.
    virtual bool tableViewShouldSelectRow(UxTableView&, int /*row*/) { return true; }
    virtual UxIndexSet tableViewSelectionIndexesForProposedSelection(UxTableView&, UxIndexSet rows) { return rows; }
    virtual void tableViewSelectionDidChange(UxTableView&) {}
    virtual void tableViewDidClickTableColumn(UxTableView&, UxTableColumn&) {}
};

/// A short list of rows in columns, without a header or a grid. Each place holds a view, or is drawn by its column's
/// cell. A click on a row sends the action. In a clip view the table makes itself as tall as its rows.
class UxTableView : public UxControl {
public:
    static constexpr int noRow = -1;

    void init(UxRect frame = {});

    /// Setting either of these shows nothing until `reloadData`.
    void setDataSource(Weak<UxTableViewDataSource> dataSource) { _dataSource = std::move(dataSource); }
    void setDelegate(Weak<UxTableViewDelegate> delegate) { _delegate = std::move(delegate); }
    Ref<UxTableViewDelegate> delegate() const { return _delegate.lock(); }
    /// Asks for every row again, at once. A row for which the delegate hands back the views it has is kept as it
    /// stands, with its row view and height; the others are made anew. Rows that still exist stay selected.
    void reloadData();
    /// How many of the rows that reloads take away are kept aside, the latest first, for a reload that hands back
    /// their views again; none at first.
    void setNumberOfRowsKeptAside(std::size_t count) { _rowsKeptAside = count; }

    const std::vector<Ref<UxTableColumn>>& tableColumns() const { return _columns; }
    void addTableColumn(Ref<UxTableColumn> column);
    Ref<UxTableColumn> tableColumnWithIdentifier(std::string_view identifier) const;

    // Looks and places

    void setBackgroundColor(const UxColor& color);
    void setSelectionHighlightStyle(UxTableViewSelectionHighlightStyle style);
    /// 17 at first.
    void setRowHeight(double height);
    /// Whether a row that the delegate gives no height is as tall as its views need.
    void setUsesAutomaticRowHeights(bool automatic);
    /// The room between neighbours, half of it on either side; 3 by 2 at first.
    void setIntercellSpacing(UxSize spacing);
    /// Places the rows and their views again.
    void tile();

    int numberOfRows() const { return static_cast<int>(_rows.size()); }
    /// The zero rectangle or null for a row that does not exist.
    UxRect rectOfRow(int row) const;
    Ref<UxTableRowView> rowViewAtRow(int row) const;
    Ref<UxView> viewAtColumn(int column, int row) const;
    int rowAtPoint(UxPoint point) const;
    int rowForView(const UxView& view) const;

    // The selection

    /// False and true at first.
    void setAllowsMultipleSelection(bool allows) { _allowsMultipleSelection = allows; }
    void setAllowsEmptySelection(bool allows) { _allowsEmptySelection = allows; }

    const UxIndexSet& selectedRowIndexes() const { return _selection; }
    /// The row that was selected last.
    int selectedRow() const { return _leadRow; }
    /// Rows that do not exist are left out.
    void selectRowIndexes(UxIndexSet rows);
    void deselectAll() { selectRowIndexes({}); }
    /// Whether the row exists and the delegate lets the user select it.
    bool canSelectRow(int row);
    /// The nearest such row beyond this one, in steps of 1 or -1.
    int selectableRowAfter(int row, int step);
    void scrollRowToVisible(int row);

    // Input

    /// The row that the action or the double action is sent for.
    int clickedRow() const { return _clickedRow; }
    void setDoubleAction(std::function<void()> action) { _doubleAction = std::move(action); }
    /// Selects the row and sends the action, if the user could.
    bool performClickOnRow(int row);
    /// What a drag of rows offers; copying at first.
    void setDraggingSourceOperationMask(UxDragOperation mask) { _dragOperations = mask; }

    UxSize intrinsicContentSize() const override;
    void setFrameSize(UxSize size) override;
    void updateLayer() override;
    Ref<UxView> hitTest(UxPoint point) override;
    bool acceptsFirstResponder() const override;
    bool takesFocusOnClick() const override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    Ref<UxAccessibilityElement> accessibilityFocusedUIElement() override;

protected:
    void viewDidMoveToSuperview() override;
    void viewDidChangeEffectiveAppearance() override;

private:
    struct Row {
        Ref<UxTableRowView> view;
        std::optional<double> height;
        bool isGroup = false;
        /// What the delegate gave for each column, by which a reload recognises the row.
        std::vector<Ref<UxView>> givenViews;
    };

    /// Takes the row out of the previous ones when the delegate hands back its views.
    Row _makeRow(int index, std::vector<Row>& previous);
    /// Whether the delegate gave a view for every column, so that a reload may know the row again.
    static bool _isGivenWhole(const std::vector<Ref<UxView>>& views);
    void _reloadValuesOfRow(int row);
    std::vector<UxRect> _columnRects() const;
    void _updateRowStates();

    void _setSelection(UxIndexSet rows, int leadRow);
    void _selectForUser(UxIndexSet rows, int leadRow);
    void _extendSelectionTo(int row);
    void _moveSelectionTo(int row, const UxEvent& event);
    bool _dragSelectedRows(const UxEvent& event);

    Weak<UxTableViewDataSource> _dataSource;
    Weak<UxTableViewDelegate> _delegate;
    std::vector<Ref<UxTableColumn>> _columns;
    std::vector<Row> _rows;
    std::vector<Row> _rowsAside;
    std::size_t _rowsKeptAside = 0;

    UxTableViewSelectionHighlightStyle _highlightStyle = UxTableViewSelectionHighlightStyle::Regular;
    UxSize _spacing{3, 2};
    double _rowHeight = 17;
    double _heightOfRows = 0;
    bool _usesAutomaticRowHeights = false;

    UxIndexSet _selection;
    int _leadRow = noRow;
    /// Where a selection that is extended starts.
    int _anchorRow = noRow;
    bool _allowsMultipleSelection = false;
    bool _allowsEmptySelection = true;

    int _clickedRow = noRow;
    /// Where the button went down; none once the press has been used up.
    std::optional<UxEvent> _press;
    std::function<void()> _doubleAction;
    UxDragOperation _dragOperations = UxDragOperation::Copy;
};

}
