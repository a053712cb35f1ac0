/*
 * Shows results in a bordered panel around a one-column table whose highlight the owning field
 * moves. New results replace the rows in one go: old views are put aside, the table reloads and
 * may take them back, the panel is fitted to the rows, and only then does the delegate hear of the
 * highlight. Row numbers index the results directly, so table and results must change together.
 * The delegate is held weakly and looked up at each use, and the table exists only once init has
 * run.
 */
#include "contacts/KqAutocompleteResultWindowBase.h"

#include "basework/UxScopedValue.h"
#include "contacts/KqAutocompleteHeaderView.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxScrollView.h"

namespace dayloom {
namespace {

constexpr UxSize initialSize{200, 30};
// Without the padding: the panel itself grows to 348 at most.
constexpr double greatestListHeight = 340;
/// A little more than a long list.
constexpr std::size_t rowsKeptAside = 40;

}

void KqAutocompleteResultWindowBase::init()
{
    UxPanel::init(UxRect::withSize(initialSize));
    auto& ground = *contentView()->layer();
    ground.setBackgroundColor(UxColor::adaptive(RwColor::fromHex(0xffffff), RwColor::fromHex(0x323338)));
    ground.setBorderColor(UxColor::controlBorderColor());
    ground.setBorderWidth(1);
    ground.setCornerRadius(UxControlCornerRadius + 2);

    const auto scrollView = make<UxScrollView>(contentView()->bounds().insetBy(padding, padding));
    scrollView->setAutoresizingMask(UxAutoresizingMask::WidthSizable | UxAutoresizingMask::HeightSizable);
    scrollView->setDrawsBackground(false);
    scrollView->setHasVerticalScroller(true);
    contentView()->addSubview(scrollView);

    _tableView = make<UxTableView>(scrollView->bounds());
    _tableView->setAutoresizingMask(UxAutoresizingMask::WidthSizable);
    _tableView->addTableColumn(make<UxTableColumn>());
    _tableView->tableColumns().front()->setFillsTable(true);
    _tableView->setBackgroundColor(UxColor::clearColor());
    _tableView->setIntercellSpacing({});
    _tableView->setUsesAutomaticRowHeights(true);
    _tableView->setNumberOfRowsKeptAside(rowsKeptAside);
    _tableView->setDataSource(refTo(this));
    _tableView->setDelegate(refTo(this));
    _tableView->setAction(weakly(this, &KqAutocompleteResultWindowBase::chooseCurrentSelection));
    scrollView->setDocumentView(_tableView);
}

void KqAutocompleteResultWindowBase::setAutocompleteDelegate(Weak<KqAutocompleteResultWindowDelegate> delegate)
{
    _autocompleteDelegate = std::move(delegate);
}

void KqAutocompleteResultWindowBase::setResults(KqResults results)
{
    // Asked before the rows are cleared, since a highlight that is lost must be reported even if
    // none follows it.
    const bool hadSelection = currentSelection().has_value();
    {
        // The delegate hears only where the highlight ends up.
        const UxScopedValue quiet(_isReloading, true);
        // Done while the old results are still in place, because a selected row is looked up in
        // them by its number.
        _tableView->deselectAll();
        std::vector<Ref<UxView>> previous;
        for (int row = 0; row < _tableView->numberOfRows(); ++row) {
            if (auto view = _tableView->viewAtColumn(0, row, false))
                previous.push_back(std::move(view));
        }
        // Views left from earlier results go behind those just shown, so that the cut to
        // rowsKeptAside below drops the oldest.
        std::ranges::move(std::exchange(_previousViews, {}), std::back_inserter(previous));
        _previousViews = std::move(previous);
        // The reload asks for the row count and views, which are read from here, so the new
        // results must be in place before it.
        _results = std::move(results);
        _tableView->reloadData();
        // The table measures its rows as they come into view: those the list can show are made before it takes
        // their height, however little of them showed before.
        for (int row = 0; row < _tableView->numberOfRows() && _tableView->rectOfRow(row).y < greatestListHeight; ++row)
            _tableView->rowViewAtRow(row);
        // What the list let go of may be typed back in a moment: as many views are kept as the rows shown leave.
        if (_previousViews.size() > rowsKeptAside)
            _previousViews.resize(rowsKeptAside);
        // Three rows of 24 make 72 and a panel of 80; twenty make 480, cut to 340 and a panel of
        // 348. An empty list keeps a height of 1.
        const double height = std::clamp(_tableView->intrinsicContentSize().height, 1.0, greatestListHeight);
        setContentSize({frame().width, height + 2 * padding});
        _tableView->scrollPoint({});
        _selectFirstRowIfRequired();
    }
    // Called by hand, as the reload was silent. A highlight that returns to the first row is
    // reported again; going from none to none is not.
    if (hadSelection || currentSelection())
        tableViewSelectionDidChange(*_tableView);
}

void KqAutocompleteResultWindowBase::setAllowsEmptySelection(bool allows)
{
    _allowsEmptySelection = allows;
    _tableView->setAllowsEmptySelection(allows);
    _selectFirstRowIfRequired();
}

void KqAutocompleteResultWindowBase::setWidth(double width)
{
    // Never less than the padding on both sides, so that no negative width is left for the rows.
    setContentSize({std::max(width, 2 * padding), frame().height});
}

std::optional<KqResult> KqAutocompleteResultWindowBase::currentSelection() const
{
    const int row = _tableView->selectedRow();
    // A selected row is taken to be within the results; no bounds are checked here.
    return row == UxTableView::noRow ? std::nullopt : std::optional(_results[row]);
}

void KqAutocompleteResultWindowBase::moveUp()
{
    const int row = _tableView->selectableRowAfter(_tableView->selectedRow(), -1);
    // Nothing selectable lies above, but a header may, so the list scrolls to its top to bring
    // that into view.
    if (row == UxTableView::noRow)
        _tableView->scrollPoint({});
    // With noRow the highlight is given up, but only where an empty selection is allowed;
    // otherwise it stays on the first result.
    if (row != UxTableView::noRow || _allowsEmptySelection)
        _selectRow(row);
}

void KqAutocompleteResultWindowBase::moveDown()
{
    // At the end the highlight stays where it is. _selectFirstRowIfRequired also relies on this to
    // reach the first selectable row when none is selected.
    if (const int row = _tableView->selectableRowAfter(_tableView->selectedRow(), 1); row != UxTableView::noRow)
        _selectRow(row);
}

bool KqAutocompleteResultWindowBase::chooseCurrentSelection()
{
    if (!currentSelection())
        return false;
    if (const auto delegate = autocompleteDelegate())
        delegate->selectedResult(resultChosenAtRow(_tableView->selectedRow()));
    // True tells that a result was highlighted, even if no delegate was left to hear of it.
    return true;
}

int KqAutocompleteResultWindowBase::numberOfRowsInTableView(UxTableView&)
{
    return static_cast<int>(_results.size());
}

Ref<UxView> KqAutocompleteResultWindowBase::tableViewViewForTableColumn(UxTableView&, UxTableColumn&, int row)
{
    // An earlier view that still shows the result is used before the delegate is asked to make
    // another.
    if (auto kept = _takePreviousView(_results[row]))
        return kept;
    const auto delegate = autocompleteDelegate();
    return delegate ? delegate->viewForResult(_results[row]) : nullptr;
}

Ref<UxView> KqAutocompleteResultWindowBase::_takePreviousView(const KqResult& result)
{
    const auto delegate = autocompleteDelegate();
    if (!delegate)
        return nullptr;
    const auto found = std::ranges::find_if(
        _previousViews, [&](const auto& view) { return view && delegate->viewShowsResult(*view, result); });
    if (found == _previousViews.end())
        return nullptr;
    // Removed from the list as it is handed out, so that two equal results in one set never share
    // a view.
    auto view = std::move(*found);
    _previousViews.erase(found);
    return view;
}

bool KqAutocompleteResultWindowBase::tableViewShouldSelectRow(UxTableView& table, int row)
{
    // The kind of view decides: a delegate makes a row unselectable by giving it a header view.
    return !as<KqAutocompleteHeaderView>(table.viewAtColumn(0, row));
}

void KqAutocompleteResultWindowBase::tableViewSelectionDidChange(UxTableView&)
{
    if (const auto delegate = autocompleteDelegate(); delegate && !_isReloading)
        delegate->selectionDidChange(currentSelection());
}

void KqAutocompleteResultWindowBase::_selectRow(int row)
{
    _tableView->selectRowIndexes({row});
    _tableView->scrollRowToVisible(row);
}

void KqAutocompleteResultWindowBase::_selectFirstRowIfRequired()
{
    // If every row is a header, moveDown finds nothing and the selection stays empty all the same.
    if (!_allowsEmptySelection && !currentSelection())
        moveDown();
}

}
