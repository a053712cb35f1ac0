/*
 * Keeps a text field and a one-column table in step over a single vector of matching cities. Each
 * edit of the field replaces that vector, reloads the table and highlights the first row, and the
 * arrow keys typed in the field move the highlight. Return or a double click confirms the
 * highlighted city: its name goes into the field and the delegate is told. The table reads its
 * rows straight from the vector, so the two must change together.
 */
#include "places/VgoCityPickerView.h"

#include "basework/UxFormat.h"
#include "paneforge/controls/UxTableColumn.h"
#include "paneforge/views/UxScrollView.h"
#include "places/VgoCityDatabase.h"

namespace dayloom {
namespace {

constexpr double fieldHeight = 22;
constexpr double gap = 6;

}

void VgoCityPickerView::init(UxRect frame)
{
    // A frame without a width, as the default one is, gives way to 260 by 200.
    UxView::init(frame.width > 0 ? frame : UxRect::withSize({260, 200}));
    _comboBox = make<UxTextField>();
    _comboBox->setPlaceholderString(localizedString("Search for a city"));
    _comboBox->setDelegate(refTo(this));
    _comboBox->setAccessibilityLabel(localizedString("City"));
    addSubview(_comboBox);

    _scrollView = make<UxScrollView>();
    _scrollView->setHasVerticalScroller(true);
    _scrollView->setDrawsBackground(false);
    addSubview(_scrollView);

    _cityList = make<UxTableView>();
    _cityList->setAutoresizingMask(UxAutoresizingMask::WidthSizable);
    _cityList->addTableColumn(make<UxTableColumn>());
    _cityList->tableColumns().front()->setFillsTable(true);
    _cityList->setBackgroundColor(UxColor::clearColor());
    _cityList->setAllowsEmptySelection(true);
    _cityList->setDataSource(refTo(this));
    _cityList->setDelegate(refTo(this));
    // A single click only fills in the field; the delegate hears of a city on a double click or
    // Return.
    _cityList->setAction(weakly(this, [this] {
        if (const int row = _cityList->clickedRow(); row >= 0 && row < static_cast<int>(_matches.size()))
            _comboBox->setStringValue(_matches[row].displayName());
    }));
    _cityList->setDoubleAction(weakly(this, &VgoCityPickerView::_choose));
    _scrollView->setDocumentView(_cityList);
    _layOut();
}

void VgoCityPickerView::setSelectedCity(const std::optional<VgoCity>& city)
{
    _selectedCity = city;
    _comboBox->setStringValue(city ? city->displayName() : "");
    // The list shrinks to this one city and highlights it, so cityInComboBox() answers it at once.
    _showMatches(city ? std::vector{*city} : std::vector<VgoCity>{});
}

void VgoCityPickerView::selectDefaultCity()
{
    // Where no city is found for the zone, this clears the field, the list and the selection.
    setSelectedCity(VgoCityDatabase::cityForTimeZone(UxTimeZone::defaultTimeZone()));
}

std::optional<VgoCity> VgoCityPickerView::cityInComboBox() const
{
    // The highlighted row decides, not the text in the field.
    const int row = _cityList->selectedRow();
    if (row < 0 || row >= static_cast<int>(_matches.size()))
        return std::nullopt;
    return _matches[row];
}

void VgoCityPickerView::setFrameSize(UxSize size)
{
    UxView::setFrameSize(size);
    _layOut();
}

void VgoCityPickerView::controlTextDidChange(const UxTextNotification&)
{
    _showMatches(VgoCityDatabase::citiesMatching(_comboBox->stringValue()));
}

bool VgoCityPickerView::controlTextViewDoCommand(UxControl&, UxTextView&, UxCommand command)
{
    switch (command) {
    case UxCommand::MoveUp: _moveHighlight(-1); return true;
    case UxCommand::MoveDown: _moveHighlight(1); return true;
    case UxCommand::InsertNewline:
        // With no city highlighted, Return is reported as not handled.
        if (!cityInComboBox())
            return false;
        _choose();
        return true;
    default: return false;
    }
}

int VgoCityPickerView::numberOfRowsInTableView(UxTableView&)
{
    return static_cast<int>(_matches.size());
}

UxTableValue VgoCityPickerView::tableViewObjectValue(UxTableView&, UxTableColumn&, int row)
{
    return _matches.at(row).displayName();
}

void VgoCityPickerView::_showMatches(std::vector<VgoCity> cities)
{
    // The vector must change before the reload, because the table asks for its row count and texts
    // through the data source methods, which read it.
    _matches = std::move(cities);
    _cityList->reloadData();
    _cityList->selectRowIndexes(_matches.empty() ? UxIndexSet{} : UxIndexSet{0});
    _cityList->scrollRowToVisible(0);
}

void VgoCityPickerView::_moveHighlight(int step)
{
    if (_matches.empty())
        return;
    const int last = static_cast<int>(_matches.size()) - 1;
    // The highlight stops at either end instead of wrapping: with three matches, a step down from
    // row 2 gives 3, clamped back to 2.
    const int row = std::clamp(_cityList->selectedRow() + step, 0, last);
    _cityList->selectRowIndexes({row});
    _cityList->scrollRowToVisible(row);
}

void VgoCityPickerView::_choose()
{
    const auto city = cityInComboBox();
    if (!city)
        return;
    _comboBox->setStringValue(city->displayName());
    if (const auto delegate = this->delegate())
        delegate->cityPickerViewDidChooseCity(*this);
}

void VgoCityPickerView::_layOut()
{
    const auto size = bounds().size();
    _comboBox->setFrame({0, 0, size.width, fieldHeight});
    // The list gets what the field leaves: a height of 200 gives 200 - 22 - 6 = 172. A view lower
    // than 28 gives it 0, never a negative height.
    _scrollView->setFrame({0, fieldHeight + gap, size.width, std::max(0.0, size.height - fieldHeight - gap)});
    _cityList->setFrameSize({_scrollView->contentView()->bounds().width, _cityList->frame().height});
}

}
