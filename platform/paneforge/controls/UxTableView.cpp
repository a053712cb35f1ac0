#include "paneforge/controls/UxTableView.h"

#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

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
    const auto self = refTo(this);
    auto previous = std::exchange(_rows, {});
    std::ranges::move(std::exchange(_rowsAside, {}), std::back_inserter(previous));
    const auto dataSource = _dataSource.lock();
    const int count = dataSource ? dataSource->numberOfRowsInTableView(*this) : 0;
    std::vector<Row> rows;
    for (int index = 0; index < count; ++index)
        rows.push_back(_makeRow(index, previous));
    for (auto& row : previous) {
        if (row.view->superview().get() == this)
            row.view->removeFromSuperview();
        if (_rowsAside.size() < _rowsKeptAside && _isGivenWhole(row.givenViews))
            _rowsAside.push_back(std::move(row));
    }
    _rows = std::move(rows);
    tile();
    const auto delegate = this->delegate();
    for (int index = 0; index < numberOfRows(); ++index) {
        const auto& view = _rows[index].view;
        if (view->superview().get() != this)
            addSubview(view);
        _reloadValuesOfRow(index);
        if (delegate)
            delegate->tableViewDidAddRowViewForRow(*this, *view, index);
    }
    _setSelection(_selection, _leadRow);
}

void UxTableView::addTableColumn(Ref<UxTableColumn> column)
{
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
    _usesAutomaticRowHeights = automatic;
}

void UxTableView::setIntercellSpacing(UxSize spacing)
{
    _spacing = spacing;
    tile();
}

void UxTableView::tile()
{
    const double width = frame().width;
    const auto columns = _columnRects();
    double top = 0;
    for (const auto& row : _rows) {
        const double height = row.height.value_or(_rowHeight);
        row.view->setFrame({0, top, width, height + _spacing.height});
        for (int index = 0; index < std::ssize(columns); ++index) {
            const auto span = row.isGroup ? bounds() : columns[index];
            if (const auto view = row.view->viewAtColumn(index))
                view->setFrame({span.x, std::floor(_spacing.height / 2), span.width, height});
        }
        top += height + _spacing.height;
    }
    if (std::exchange(_heightOfRows, top) != top)
        invalidateIntrinsicContentSize();
    if (translatesAutoresizingMaskIntoConstraints() && as<UxClipView>(superview()))
        setFrameSize({width, top});
}

UxRect UxTableView::rectOfRow(int row) const
{
    const auto view = rowViewAtRow(row);
    return view ? view->frame() : UxRect();
}

Ref<UxTableRowView> UxTableView::rowViewAtRow(int row) const
{
    return row >= 0 && row < numberOfRows() ? _rows[row].view : nullptr;
}

Ref<UxView> UxTableView::viewAtColumn(int column, int row) const
{
    const auto view = rowViewAtRow(row);
    return view ? view->viewAtColumn(column) : nullptr;
}

int UxTableView::rowAtPoint(UxPoint point) const
{
    const auto found = std::ranges::find_if(_rows, [&](const Row& row) { return row.view->frame().contains(point); });
    return found == _rows.end() ? noRow : static_cast<int>(found - _rows.begin());
}

int UxTableView::rowForView(const UxView& view) const
{
    const auto found = std::ranges::find_if(_rows, [&](const Row& row) { return view.isDescendantOf(row.view); });
    return found == _rows.end() ? noRow : static_cast<int>(found - _rows.begin());
}

UxSize UxTableView::intrinsicContentSize() const
{
    return {UxViewNoIntrinsicMetric, _heightOfRows};
}

void UxTableView::setFrameSize(UxSize size)
{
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

Ref<UxAccessibilityElement> UxTableView::accessibilityFocusedUIElement()
{
    const auto row = rowViewAtRow(_leadRow);
    return row ? row : UxControl::accessibilityFocusedUIElement();
}

void UxTableView::viewDidMoveToSuperview()
{
    tile();
}

void UxTableView::viewDidChangeEffectiveAppearance()
{
    tile();
}

UxTableView::Row UxTableView::_makeRow(int index, std::vector<Row>& previous)
{
    const auto delegate = this->delegate();
    const bool isGroup = delegate && delegate->tableViewIsGroupRow(*this, index);
    std::vector<Ref<UxView>> given;
    for (const auto& column : _columns) {
        given.push_back(delegate ? delegate->tableViewViewForTableColumn(*this, *column, index) : nullptr);
        if (isGroup)
            break;
    }
    const bool isGivenWhole = _isGivenWhole(given);
    const auto kept = std::ranges::find_if(
        previous, [&](const Row& row) { return isGivenWhole && row.isGroup == isGroup && row.givenViews == given; });
    if (kept != previous.end()) {
        auto row = std::move(*kept);
        previous.erase(kept);
        return row;
    }

    Row row{nullptr, std::nullopt, isGroup, given};
    if (delegate) {
        row.view = delegate->tableViewRowViewForRow(*this, index);
        row.height = delegate->tableViewHeightOfRow(*this, index);
    }
    if (!row.view)
        row.view = make<UxTableRowView>();
    const bool isMeasured = _usesAutomaticRowHeights && !row.height;
    std::vector<Ref<UxView>> views;
    for (std::size_t column = 0; column < given.size(); ++column) {
        const auto& view = given[column];
        if (const double needed = view && isMeasured ? view->fittingSize().height : 0; needed > 0)
            row.height = std::max(row.height.value_or(0), std::ceil(needed));
        views.push_back(view ? view : make<ValueView>(_columns[column]));
    }
    row.view->_setColumnViews(std::move(views));
    return row;
}

bool UxTableView::_isGivenWhole(const std::vector<Ref<UxView>>& views)
{
    return !views.empty() && std::ranges::none_of(views, std::logical_not());
}

void UxTableView::_reloadValuesOfRow(int row)
{
    const auto dataSource = _dataSource.lock();
    for (int index = 0; dataSource && index < std::ssize(_columns); ++index) {
        if (const auto view = as<ValueView>(viewAtColumn(index, row)))
            view->setValue(dataSource->tableViewObjectValue(*this, *_columns[index], row));
    }
}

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
        const double breadth = column->fillsTable() ? std::max(room / fillers, 0.0) : column->width();
        rects.push_back({UxApplication::isRightToLeft() ? width - leading - breadth : leading, 0, breadth, 0});
        leading += breadth + _spacing.width;
    }
    return rects;
}

void UxTableView::_updateRowStates()
{
    // A list in a window that never has the keyboard is steered from elsewhere, and so is always active.
    const auto window = this->window();
    const bool isEmphasized = _highlightStyle == UxTableViewSelectionHighlightStyle::SourceList
        || (window && (!window->canBecomeKeyWindow() || (window->hasKeyAppearance() && isFirstResponder())));
    for (int index = 0; index < numberOfRows(); ++index) {
        const auto view = _rows[index].view;
        view->setSelectionHighlightStyle(_highlightStyle);
        view->setEmphasized(isEmphasized);
        view->setSelected(_selection.contains(index));
        view->setPreviousRowSelected(_selection.contains(index - 1));
    }
}

}
