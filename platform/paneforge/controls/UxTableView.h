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

    /// Null to have the column's cell draw the data source's value. Asked as the row is made: on reloading for the
    /// rows in view, and for the others as they come into view or are asked for.
    virtual Ref<UxView> tableViewViewForTableColumn(UxTableView&, UxTableColumn&, int /*row*/) { return nullptr; }
    /// Null for a plain row. Asked as the row is made.
    virtual Ref<UxTableRowView> tableViewRowViewForRow(UxTableView&, int /*row*/) { return nullptr; }
    /// Told after each reload of every row's view that it placed, a kept one too, with the row where it now stands;
    /// and of each row made later, as it is made.
    virtual void tableViewDidAddRowViewForRow(UxTableView&, UxTableRowView&, int /*row*/) {}
    /// Asked for every row at each reload, whether it is made or not, so that the table knows its height without
    /// making its rows: it should cost little.
    virtual std::optional<double> tableViewHeightOfRow(UxTableView&, int /*row*/) { return std::nullopt; }
    /// A group row has one view, that of its first column, across the whole table. Asked as the row is made.
    virtual bool tableViewIsGroupRow(UxTableView&, int /*row*/) { return false; }

    /// These two limit what the user selects, not what code does.
    virtual bool tableViewShouldSelectRow(UxTableView&, int /*row*/) { return true; }
    virtual UxIndexSet tableViewSelectionIndexesForProposedSelection(UxTableView&, UxIndexSet rows) { return rows; }
    virtual void tableViewSelectionDidChange(UxTableView&) {}
    virtual void tableViewDidClickTableColumn(UxTableView&, UxTableColumn&) {}
};

/// A list of rows in columns, without a header or a grid. Each place holds a view, or is drawn by its column's cell.
/// A click on a row sends the action. In a clip view the table makes itself as tall as its rows, and makes a row, with
/// its views and their measurement, only once it comes into view or is asked for, so that a long list costs what it
/// shows; until then a row is as tall as the delegate says, or as the row height where its views would tell.
class UxTableView : public UxControl {
public:
    static constexpr int noRow = -1;

    void init(UxRect frame = {});

    /// Setting either of these shows nothing until `reloadData`.
    void setDataSource(Weak<UxTableViewDataSource> dataSource) { _dataSource = std::move(dataSource); }
    void setDelegate(Weak<UxTableViewDelegate> delegate) { _delegate = std::move(delegate); }
    Ref<UxTableViewDelegate> delegate() const { return _delegate.lock(); }
    /// Asks for every row again, at once: its height, and the views of those in view. A row for which the delegate
    /// hands back the views it has is kept as it stands, with its row view and the height its views gave; the others
    /// are made anew. Rows that still exist stay selected.
    void reloadData();
    /// How many of the rows that reloads take away are kept aside, the latest first, for a row made later that is
    /// handed back their views again; none at first. Until the next reload, as many more are kept as there are rows
    /// not made yet, which may take them back, up to that count again.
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
    /// The zero rectangle for a row that does not exist. A row not made yet stands where its height would put it.
    UxRect rectOfRow(int row) const;
    /// Null for a row that does not exist. A row not made yet is made, unless asked not to, which gives null.
    Ref<UxTableRowView> rowViewAtRow(int row, bool makesIt = true);
    Ref<UxView> viewAtColumn(int column, int row, bool makesIt = true);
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
    /// Makes the row, and those that come into view with it.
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
    /// Every row is a child, made when assistive technology asks for it.
    int accessibilityChildCount() override { return numberOfRows(); }
    Ref<UxAccessibilityElement> accessibilityChildAtIndex(int index) override;
    int accessibilityIndexOfChild(const UxAccessibilityElement& child) override;
    Ref<UxAccessibilityElement> accessibilityFocusedUIElement() override;

protected:
    void viewDidMoveToSuperview() override;
    void viewDidChangeEffectiveAppearance() override;

private:
    struct Row {
        /// Null until the row is made.
        Ref<UxTableRowView> view;
        /// What the delegate says, asked at each reload.
        std::optional<double> givenHeight;
        /// What the views need, once the row is made.
        std::optional<double> neededHeight;
        bool isGroup = false;
        /// What the delegate gave for each column, by which a reload recognises the row.
        std::vector<Ref<UxView>> givenViews;
    };

    double _heightOfRow(const Row& row) const
    {
        return row.givenHeight.value_or(row.neededHeight.value_or(_rowHeight));
    }
    /// Fills in the row's view, taking it out of those set aside when the delegate hands back its views.
    void _makeRow(int index);
    /// Adds the views of rows just made, gives them their values and states, and tells the delegate.
    void _placeMadeRows(const std::vector<int>& rows);
    /// Makes the rows in view, and those that measuring them brings into view, and tells the delegate of them.
    void _makeRowsInView();
    /// The same without placing their views or telling anyone; answers the rows made.
    std::vector<int> _makeRowsInViewQuietly();
    /// What the enclosing clip view shows of the table.
    UxRect _shownRect() const;
    /// Where every row stands, and the frames of those made.
    void _placeRows();
    void _placeRow(int index, const std::vector<UxRect>& columns);
    /// Whether the delegate gave a view for every column, so that a reload may know the row again.
    static bool _isGivenWhole(const std::vector<Ref<UxView>>& views);
    void _reloadValuesOfRow(int row);
    std::vector<UxRect> _columnRects() const;
    void _updateRowStates();
    void _updateStateOfRow(int row, bool isEmphasized);
    bool _isEmphasized() const;

    void _setSelection(UxIndexSet rows, int leadRow);
    void _selectForUser(UxIndexSet rows, int leadRow);
    void _extendSelectionTo(int row);
    void _moveSelectionTo(int row, const UxEvent& event);
    bool _dragSelectedRows(const UxEvent& event);

    Weak<UxTableViewDataSource> _dataSource;
    Weak<UxTableViewDelegate> _delegate;
    std::vector<Ref<UxTableColumn>> _columns;
    std::vector<Row> _rows;
    /// Where each row begins, and past the last one where the rows end.
    std::vector<double> _tops{0};
    std::vector<Row> _rowsAside;
    std::size_t _rowsKeptAside = 0;
    /// While rows are being made or replaced, during which a change of what shows makes none.
    bool _isArranging = false;
    UxHandle _clipBoundsObservation;
    UxHandle _clipFrameObservation;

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
