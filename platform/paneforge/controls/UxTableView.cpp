/*
 * Lays out rows by a list of running offsets and, inside a clip view, makes views only for the
 * rows that show; elsewhere it makes them all. Making goes in two steps: first views are obtained,
 * measured and placed while `_isArranging` holds off nested passes, then the rows are added,
 * styled, filled with values and announced to the delegate. Scrolling, resizing and tiling lead
 * back to the same pass. A reload sets old rows aside, so that a row for which the delegate gives
 * the same views can take its row view back.
 */
#include "paneforge/controls/UxTableView.h"

#include "basework/UxNotificationCenter.h"
#include "basework/UxScopedValue.h"
#include "paneforge/accessibility/UxAccessibilityElement.h"
#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

#include <span>

namespace dayloom {
namespace {

/// Has a column's cell draw one value.
class ValueView : public UxTableCellView {
public:
    void init(Ref<UxTableColumn> column) { _column = std::move(column); }

    void setValue(UxTableValue value)
    {
        _value = std::move(value);
        setNeedsDisplay();
    }

    bool isFlipped() const override { return true; }
    bool accessibilityIsIgnored() const override { return _text().isEmpty(); }

    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        // One cell serves all rows of the column, so image, text and style are each set on every
        // draw; anything left out would show what the row drawn before had.
        const auto& cell = _column->dataCell();
        const auto* image = std::get_if<Ref<UxImage>>(&_value);
        cell->setImage(image ? *image : nullptr);
        cell->setAttributedStringValue(_text());
        cell->setBackgroundStyle(backgroundStyle());
        cell->drawWithFrame(context, bounds(), *this);
    }

    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override
    {
        switch (attribute) {
        case UxAccessibilityAttribute::Role: return UxAccessibilityRole::StaticText;
        case UxAccessibilityAttribute::Value: return _text().string();
        default: return UxTableCellView::accessibilityAttributeValue(attribute);
        }
    }

private:
    // Gives plain text as attributed text, and an empty string for an image or no value, which
    // also hides the view from accessibility.
    UxAttributedString _text() const
    {
        if (const auto* text = std::get_if<std::string>(&_value))
            return UxAttributedString(*text);
        const auto* text = std::get_if<UxAttributedString>(&_value);
        return text ? *text : UxAttributedString();
    }

    Ref<UxTableColumn> _column;
    UxTableValue _value;
};

}

void UxTableView::init(UxRect frame)
{
    UxControl::init(frame);
    setBackgroundColor(UxColor::controlBackgroundColor());
}

void UxTableView::reloadData()
{
    // The data source and delegate are called below and may drop the last other reference to the
    // table.
    const auto self = refTo(this);
    std::vector<Row> rows;
    {
        const UxScopedValue arranging(_isArranging, true);
        // What was made before is looked through for the rows made now, the latest first.
        auto previous = std::exchange(_rows, {});
        // Rows that were never made have no view to give back, and the code below relies on each
        // row set aside having one.
        std::erase_if(previous, [](const Row& row) { return !row.view; });
        std::ranges::move(std::exchange(_rowsAside, {}), std::back_inserter(previous));
        _rowsAside = std::move(previous);
        const auto dataSource = _dataSource.lock();
        const auto delegate = this->delegate();
        // Without a data source the table is empty, and a negative count is treated as 0.
        const int count = dataSource ? dataSource->numberOfRowsInTableView(*this) : 0;
        _rows.resize(static_cast<std::size_t>(std::max(count, 0)));
        // A delegate asked for heights may ask for a row's place in turn: every row has one, if not yet its own.
        _tops.assign(_rows.size() + 1, 0);
        for (int index = 0; delegate && index < count; ++index)
            _rows[index].givenHeight = delegate->tableViewHeightOfRow(*this, index);
        // Offsets are needed before the first row is made, because they decide which rows show.
        // Heights are those known without measuring; making rows corrects them.
        _placeRows();
    }
    // The flag is restored by now, but this call sets it again for itself. Rows taken back leave
    // `_rowsAside` here, so those still in it afterwards are the ones no visible row wanted.
    const auto made = _makeRowsInViewQuietly();
    {
        const UxScopedValue arranging(_isArranging, true);
        // Rows not made yet may take back as many as they are, on top of those kept for later reloads, though no more
        // than a table keeps: one that keeps none is never handed a row's views back.
        const auto unmade =
            static_cast<std::size_t>(std::ranges::count_if(_rows, [](const Row& row) { return !row.view; }));
        // If the table keeps 10, then 3 unmade rows raise the limit to 13, and 500 raise it to 20.
        const auto keeps = _rowsKeptAside + std::min(unmade, _rowsKeptAside);
        // The list is emptied by the exchange first, so that the loop can refill it with the rows
        // worth keeping.
        for (auto& row : std::exchange(_rowsAside, {})) {
            if (row.view->superview().get() == this)
                row.view->removeFromSuperview();
            // Rows with a view made by the table itself are dropped, as `_makeRow` never matches
            // them.
            if (_rowsAside.size() < keeps && _isGivenWhole(row.givenViews))
                _rowsAside.push_back(std::move(row));
        }
    }
    // Runs with the flag restored, because it calls the delegate, which may use the table freely.
    _placeMadeRows(made);
    _setSelection(_selection, _leadRow);
}

void UxTableView::addTableColumn(Ref<UxTableColumn> column)
{
    // Lets the column have the table tiled when its width changes. Adding does not itself tile or
    // touch rows already made, so they get no view for the new column until a reload.
    column->_table = refTo(this);
    _columns.push_back(std::move(column));
}

Ref<UxTableColumn> UxTableView::tableColumnWithIdentifier(std::string_view identifier) const
{
    const auto found = std::ranges::find(_columns, identifier, &UxTableColumn::identifier);
    return found == _columns.end() ? nullptr : *found;
}

void UxTableView::setBackgroundColor(const UxColor& color)
{
    layer()->setBackgroundColor(color);
}

void UxTableView::setSelectionHighlightStyle(UxTableViewSelectionHighlightStyle style)
{
    _highlightStyle = style;
    _updateRowStates();
}

void UxTableView::setRowHeight(double height)
{
    _rowHeight = height;
    tile();
}

void UxTableView::setUsesAutomaticRowHeights(bool automatic)
{
    // Takes effect only as rows are made: those already made keep the height they have until a
    // reload.
    _usesAutomaticRowHeights = automatic;
}

void UxTableView::setIntercellSpacing(UxSize spacing)
{
    _spacing = spacing;
    tile();
}

void UxTableView::tile()
{
    {
        // Placing rows may move the clip view, whose notifications would start making rows against
        // half-updated offsets. The flag must be restored before the call below, which returns at
        // once while it is set.
        const UxScopedValue arranging(_isArranging, true);
        _placeRows();
    }
    _makeRowsInView();
}

UxRect UxTableView::rectOfRow(int row) const
{
    if (row < 0 || row >= numberOfRows())
        return {};
    // The rectangle includes the spacing: with rows 20 high and a spacing of 2, row 3 runs from 66
    // to 88.
    return {0, _tops[row], frame().width, _tops[row + 1] - _tops[row]};
}

// Answers null for a row out of range, or for one not made yet unless asked to make it. Making a
// single row follows the same two steps as a full pass.
Ref<UxTableRowView> UxTableView::rowViewAtRow(int row, bool makesIt)
{
    if (row < 0 || row >= numberOfRows())
        return nullptr;
    if (!_rows[row].view && makesIt) {
        const auto self = refTo(this);
        const double estimate = _heightOfRow(_rows[row]);
        {
            const UxScopedValue arranging(_isArranging, true);
            _makeRow(row);
            // If measuring left the height as it was, no other row moves and placing this one is
            // enough; otherwise every row below it shifts.
            if (_heightOfRow(_rows[row]) == estimate)
                _placeRow(row, _columnRects());
            else
                _placeRows();
        }
        _placeMadeRows({row});
        // Measuring it may have moved others into view.
        _makeRowsInView();
    }
    return _rows[row].view;
}

Ref<UxView> UxTableView::viewAtColumn(int column, int row, bool makesIt)
{
    const auto view = rowViewAtRow(row, makesIt);
    return view ? view->viewAtColumn(column) : nullptr;
}

int UxTableView::rowAtPoint(UxPoint point) const
{
    if (point.x < 0 || point.x >= frame().width || point.y < 0 || point.y >= _tops.back())
        return noRow;
    // With offsets 0, 22 and 44, a y of 22 finds 44 at position 2 and so answers row 1: an edge
    // belongs to the row below it. The check against the last offset ensures that a later offset
    // is found.
    const auto after = std::ranges::upper_bound(_tops, point.y);
    return static_cast<int>(after - _tops.begin()) - 1;
}

int UxTableView::rowForView(const UxView& view) const
{
    const auto found =
        std::ranges::find_if(_rows, [&](const Row& row) { return row.view && view.isDescendantOf(row.view); });
    return found == _rows.end() ? noRow : static_cast<int>(found - _rows.begin());
}

UxSize UxTableView::intrinsicContentSize() const
{
    return {UxViewNoIntrinsicMetric, _heightOfRows};
}

void UxTableView::setFrameSize(UxSize size)
{
    // Compared before the base class changes the frame. Only the width matters to the columns, and
    // `_placeRows` sets a new height with the same width, so it does not call itself through here.
    const bool isWiderOrNarrower = size.width != frame().width;
    UxControl::setFrameSize(size);
    if (isWiderOrNarrower)
        tile();
}

void UxTableView::updateLayer()
{
    // The window has the table drawn again whenever it gains or loses the keyboard.
    _updateRowStates();
}

UxAccessibilityValue UxTableView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Table;
    case UxAccessibilityAttribute::Value: return {};
    case UxAccessibilityAttribute::RowCount: return numberOfRows();
    case UxAccessibilityAttribute::ColumnCount: return static_cast<int>(_columns.size());
    case UxAccessibilityAttribute::SelectedChildren: {
        UxAccessibilityElements rows;
        for (const int row : _selection)
            rows.push_back(rowViewAtRow(row));
        return rows;
    }
    default: return UxControl::accessibilityAttributeValue(attribute);
    }
}

Ref<UxAccessibilityElement> UxTableView::accessibilityChildAtIndex(int index)
{
    return rowViewAtRow(index);
}

int UxTableView::accessibilityIndexOfChild(const UxAccessibilityElement& child)
{
    // Only rows that have been made can be found; any other element gives -1.
    const auto found = std::ranges::find_if(_rows, [&](const Row& row) { return row.view.get() == &child; });
    return found == _rows.end() ? -1 : static_cast<int>(found - _rows.begin());
}

Ref<UxAccessibilityElement> UxTableView::accessibilityFocusedUIElement()
{
    const auto row = rowViewAtRow(_leadRow);
    // Without a row view for the lead row, the control's own answer is used.
    return row ? row : UxControl::accessibilityFocusedUIElement();
}

void UxTableView::viewDidMoveToSuperview()
{
    // The table may have left one clip view for another, and must stop listening to the old one.
    _clipBoundsObservation.cancel();
    _clipFrameObservation.cancel();
    // Scrolling, and a clip view that grows, bring rows into view.
    if (const auto clipView = as<UxClipView>(superview())) {
        auto& center = UxNotificationCenter::defaultCenter();
        _clipBoundsObservation = center.addObserver(
            UxViewBoundsDidChangeNotification, clipView.get(), weakly(this, &UxTableView::_makeRowsInView));
        _clipFrameObservation = center.addObserver(
            UxViewFrameDidChangeNotification, clipView.get(), weakly(this, &UxTableView::_makeRowsInView));
    }
    // The superview decides whether all rows are made or just those that show, so the rows are
    // worked out again.
    tile();
}

void UxTableView::viewDidChangeEffectiveAppearance()
{
    tile();
}

// Gives a row its view, either taken back from those set aside or new, without placing it or
// adding it to the table. Callers hold `_isArranging`, and afterwards call `_placeRows` or
// `_placeRow`, then `_placeMadeRows`.
void UxTableView::_makeRow(int index)
{
    auto& row = _rows[index];
    const auto delegate = this->delegate();
    const bool isGroup = delegate && delegate->tableViewIsGroupRow(*this, index);
    std::vector<Ref<UxView>> given;
    for (const auto& column : _columns) {
        given.push_back(delegate ? delegate->tableViewViewForTableColumn(*this, *column, index) : nullptr);
        // A group row spans the table, so only the first column's view is asked for.
        if (isGroup)
            break;
    }
    const bool isGivenWhole = _isGivenWhole(given);
    // A match needs the same views in the same order. Lists with nulls are left out, since two
    // unrelated rows whose views are all null would compare equal.
    const auto kept = std::ranges::find_if(_rowsAside,
        [&](const Row& aside) { return isGivenWhole && aside.isGroup == isGroup && aside.givenViews == given; });
    if (kept != _rowsAside.end()) {
        row.view = std::move(kept->view);
        // The height measured earlier comes along, so a row taken back is not measured again, nor
        // is the delegate asked for its row view.
        row.neededHeight = kept->neededHeight;
        row.isGroup = isGroup;
        row.givenViews = std::move(given);
        _rowsAside.erase(kept);
        return;
    }

    row.isGroup = isGroup;
    row.neededHeight.reset();
    if (delegate)
        row.view = delegate->tableViewRowViewForRow(*this, index);
    if (!row.view)
        row.view = make<UxTableRowView>();
    const bool isMeasured = _usesAutomaticRowHeights && !row.givenHeight;
    std::vector<Ref<UxView>> views;
    for (std::size_t column = 0; column < given.size(); ++column) {
        const auto& view = given[column];
        // The tallest view decides, rounded up: views needing 17.2 and 22.5 give 23. Missing views
        // and those that need no height leave the value unset.
        if (const double needed = view && isMeasured ? view->fittingSize().height : 0; needed > 0)
            row.neededHeight = std::max(row.neededHeight.value_or(0), std::ceil(needed));
        // Where the delegate gives no view, one that draws the data source's value with the
        // column's cell takes the place.
        views.push_back(view ? view : make<ValueView>(_columns[column]));
    }
    // Kept as given, nulls included, because a later reload compares this list and not the views
    // shown.
    row.givenViews = std::move(given);
    row.view->_setColumnViews(std::move(views));
}

void UxTableView::_placeMadeRows(const std::vector<int>& rows)
{
    const auto delegate = this->delegate();
    const bool isEmphasized = _isEmphasized();
    for (const int index : rows) {
        // Adding a view or calling the delegate may reload the table, so an index made earlier may
        // no longer have a row or a view.
        if (index >= numberOfRows() || !_rows[index].view)
            continue;
        // A copy of the reference keeps the view alive even if the delegate replaces the rows
        // meanwhile.
        const auto view = _rows[index].view;
        // A row taken back during a reload may never have left the table.
        if (view->superview().get() != this)
            addSubview(view);
        _updateStateOfRow(index, isEmphasized);
        _reloadValuesOfRow(index);
        // Told last, when the row is in the table with its state and values set.
        if (delegate)
            delegate->tableViewDidAddRowViewForRow(*this, *view, index);
    }
}

void UxTableView::_makeRowsInView()
{
    // Notifications sent while rows are being placed end here; the pass under way looks again at
    // what shows by itself.
    if (_isArranging)
        return;
    const auto self = refTo(this);
    const auto made = _makeRowsInViewQuietly();
    if (made.empty())
        return;
    _placeMadeRows(made);
    UxAccessibilityPostNotification(self, UxAccessibilityNotification::LayoutChanged);
}

std::vector<int> UxTableView::_makeRowsInViewQuietly()
{
    std::vector<int> made;
    const UxScopedValue arranging(_isArranging, true);
    // Without a clip view nothing limits what shows, so every row is made and all are placed once
    // at the end.
    if (!as<UxClipView>(superview())) {
        for (int index = 0; index < numberOfRows(); ++index) {
            if (!_rows[index].view) {
                _makeRow(index);
                made.push_back(index);
            }
        }
        if (!made.empty())
            _placeRows();
        return made;
    }
    // A row made is measured, which moves the rows below it: each is made where those above it leave it, down to the
    // end of what shows. Placing the rows may scroll the clip view, and so this goes on until no row is left to make.
    for (bool makesMore = true; makesMore;) {
        // Another pass runs only if this one made a row, so the loop ends at the latest when all
        // rows are made.
        makesMore = false;
        const auto shown = _shownRect();
        if (shown.isEmpty())
            break;
        // The last offset is the end of the rows and not a row, so it is left out. With rows at 0,
        // 22 and 44, a y of 30 finds position 2 and so starts at row 1; a y past the last offset
        // still gives the last row.
        const auto rowTops = std::span(_tops).first(_rows.size());
        const auto first =
            std::max<std::ptrdiff_t>(std::ranges::upper_bound(rowTops, shown.y) - rowTops.begin() - 1, 0);
        // Counted along here because `_tops` is out of date as soon as a row made in this pass
        // turns out taller or shorter than assumed.
        double top = _tops[first];
        for (auto index = static_cast<int>(first); index < numberOfRows() && top < shown.maxY(); ++index) {
            if (!_rows[index].view) {
                _makeRow(index);
                made.push_back(index);
                makesMore = true;
            }
            top += _heightOfRow(_rows[index]) + _spacing.height;
        }
        if (makesMore)
            _placeRows();
    }
    return made;
}

UxRect UxTableView::_shownRect() const
{
    const auto clipView = as<UxClipView>(superview());
    return clipView ? convertRectFromView(clipView->bounds(), clipView).intersection(bounds()) : bounds();
}

// Recomputes every offset from the rows' heights, then moves the views that exist. Rows 20 and 30
// high with a spacing of 2 give the offsets 0, 22 and 54, the last being the total height.
void UxTableView::_placeRows()
{
    const double width = frame().width;
    const auto columns = _columnRects();
    _tops.resize(_rows.size() + 1);
    double top = 0;
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        _tops[index] = top;
        top += _heightOfRow(_rows[index]) + _spacing.height;
    }
    _tops.back() = top;
    for (int index = 0; index < numberOfRows(); ++index) {
        if (_rows[index].view)
            _placeRow(index, columns);
    }
    if (std::exchange(_heightOfRows, top) != top)
        invalidateIntrinsicContentSize();
    // In a clip view the table sets its own height to that of its rows, unless constraints lay it
    // out; then the intrinsic size invalidated above carries the height.
    if (translatesAutoresizingMaskIntoConstraints() && as<UxClipView>(superview()))
        setFrameSize({width, top});
}

void UxTableView::_placeRow(int index, const std::vector<UxRect>& columns)
{
    const auto& row = _rows[index];
    const double height = _heightOfRow(row);
    // The row view covers the spacing too, so highlights of neighbouring rows meet. The column
    // views get the bare height, shifted by half the spacing: with 5, they start at 2 and leave 3
    // below.
    row.view->setFrame({0, _tops[index], frame().width, height + _spacing.height});
    for (int column = 0; column < std::ssize(columns); ++column) {
        // A group row has a view only for column 0, which takes the full width of the table.
        const auto span = row.isGroup ? bounds() : columns[column];
        if (const auto view = row.view->viewAtColumn(column))
            view->setFrame({span.x, std::floor(_spacing.height / 2), span.width, height});
    }
}

bool UxTableView::_isGivenWhole(const std::vector<Ref<UxView>>& views)
{
    // An empty list does not count, as rows of a table without columns would all match each other.
    return !views.empty() && std::ranges::none_of(views, std::logical_not());
}

void UxTableView::_reloadValuesOfRow(int row)
{
    const auto dataSource = _dataSource.lock();
    for (int index = 0; dataSource && index < std::ssize(_columns); ++index) {
        // Views from the delegate are passed over, as filling them is its own task. Passing false
        // keeps this from making a row.
        if (const auto view = as<ValueView>(viewAtColumn(index, row, false)))
            view->setValue(dataSource->tableViewObjectValue(*this, *_columns[index], row));
    }
}

// Only x and width are meant; `_placeRow` supplies the rest. For a width of 300, a spacing of 10,
// one column of 100 and two that fill, the room is 300 - 30 - 100 = 170, so each filler gets 85.
std::vector<UxRect> UxTableView::_columnRects() const
{
    const double width = frame().width;
    double room = width;
    for (const auto& column : _columns)
        room -= _spacing.width + (column->fillsTable() ? 0 : column->width());
    const auto fillers = static_cast<double>(std::ranges::count_if(_columns, &UxTableColumn::fillsTable));

    std::vector<UxRect> rects;
    double leading = std::floor(_spacing.width / 2);
    for (const auto& column : _columns) {
        // The division happens only for a filling column, so the count is at least 1 here. When
        // the fixed columns take more than the width, fillers shrink to 0.
        const double breadth = column->fillsTable() ? std::max(room / fillers, 0.0) : column->width();
        // Right to left mirrors the position: in that example the first column starts at 300 - 5 -
        // 100 = 195 instead of 5.
        rects.push_back({UxApplication::isRightToLeft() ? width - leading - breadth : leading, 0, breadth, 0});
        leading += breadth + _spacing.width;
    }
    return rects;
}

bool UxTableView::_isEmphasized() const
{
    // A list in a window that never has the keyboard is steered from elsewhere, and so is always active.
    const auto window = this->window();
    return _highlightStyle == UxTableViewSelectionHighlightStyle::SourceList
        || (window && (!window->canBecomeKeyWindow() || (window->hasKeyAppearance() && isFirstResponder())));
}

void UxTableView::_updateRowStates()
{
    // The same for all rows, so it is worked out once per pass.
    const bool isEmphasized = _isEmphasized();
    for (int index = 0; index < numberOfRows(); ++index) {
        if (_rows[index].view)
            _updateStateOfRow(index, isEmphasized);
    }
}

void UxTableView::_updateStateOfRow(int row, bool isEmphasized)
{
    const auto& view = _rows[row].view;
    // Highlight style and emphasis come before the selection, so a row that becomes selected is
    // restyled once, with both already right.
    view->setSelectionHighlightStyle(_highlightStyle);
    view->setEmphasized(isEmphasized);
    view->setSelected(_selection.contains(row));
    view->setPreviousRowSelected(_selection.contains(row - 1));
}

}
