/*
 * Offers six end times, from half an hour to three hours after the start, in a small panel below
 * the time field. The table and the panel are built on first use; a showing then finds the row to
 * check, reloads the rows, sizes the panel and places it. The picker is the table's data source,
 * and filling the Time column records in _sourceDate the start its texts were made from. A click
 * sets the time from that same date and hides the panel. Row r stands for the start plus r + 1
 * steps throughout.
 */
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/gadgets/VqClosableDatePicker.h"
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"
#include "Dayloom/gadgets/VqTimeSuggestionViews.h"
#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "paneforge/drawing/UxImage.h"

namespace dayloom {
namespace {

// Must match the number of texts from durationTexts, two fixed and four from its loop, because one
// row number indexes both the times and the durations.
constexpr int suggestionCount = 6;
// In seconds, so row 0 is 30 minutes after the start and row 5 is 10800 seconds, or 3 hours.
constexpr UxTimeInterval suggestionStep = 1800;
constexpr double checkColumnWidth = 13;
constexpr double listHeight = 96;

UxFont smallFont()
{
    return UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Small));
}

std::vector<std::string> durationTexts()
{
    std::vector<std::string> texts{
        localizedString("End time 30 minutes", "30 minutes"), localizedString("End Time 1 hour", "1 hour")};
    // These continue the two texts above in half-hour steps; a change to the step or the order
    // must be made here too, or the durations no longer fit the times beside them.
    for (const double hours : {1.5, 2.0, 2.5, 3.0}) {
        texts.push_back(stringWithFormat(localizedString("End Time %@ hours", "%@ hours"),
            UxNumberFormatter::localizedStringFromNumberInText(hours)));
    }
    return texts;
}

std::vector<UxAttributedString> durationDescriptionsIn(const UxColor& color)
{
    std::vector<UxAttributedString> descriptions;
    // The temporary list lives until the loop ends, so its texts can be moved out rather than
    // copied.
    for (auto& text : durationTexts())
        descriptions.emplace_back(std::move(text), UxTextAttributes{.font = smallFont(), .foregroundColor = color});
    return descriptions;
}

// Built once, on the main thread, and kept.
const std::vector<UxAttributedString>& durationDescriptions()
{
    static const auto descriptions = durationDescriptionsIn(UxColor::secondaryLabelColor());
    return descriptions;
}

// An attributed string carries its own colour, so the selected row needs a second set of the same
// texts.
const std::vector<UxAttributedString>& selectedDurationDescriptions()
{
    static const auto descriptions = durationDescriptionsIn(UxColor::selectedControlTextColor());
    return descriptions;
}

const UxTextAttributes& timeTextAttributes()
{
    static const UxTextAttributes attributes{
        .font = smallFont(), .paragraphStyle = UxParagraphStyle{.alignment = UxTextAlignment::Right}};
    return attributes;
}

}

// Counting from 1 leaves out the start itself: a start of 10:00 gives 10:30, 11:00 and so on to
// 13:00.
std::vector<UxAttributedString> VqDatePickerWithMiniVoz::timeDescriptionsForDate(UxDate date, const UxTimeZone& zone)
{
    std::vector<UxAttributedString> descriptions;
    for (int k = 1; k <= suggestionCount; ++k)
        descriptions.emplace_back(localizedShortTimeInTimeZone(date + k * suggestionStep, zone), timeTextAttributes());
    return descriptions;
}

// Adds 5 to the widest text as room to spare; an empty list therefore gives 5, not 0.
double VqDatePickerWithMiniVoz::maximumWidthFromAttributedStringArray(const std::vector<UxAttributedString>& strings)
{
    double widest = 0;
    for (const auto& string : strings)
        widest = std::max(widest, string.size().width);
    return widest + 5;
}

const Ref<UxTableView>& VqDatePickerWithMiniVoz::timeSuggestionTable()
{
    if (!_timeSuggestionTable)
        _makeTimeSuggestionTable();
    return _timeSuggestionTable;
}

void VqDatePickerWithMiniVoz::_makeTimeSuggestionTable()
{
    _timeSuggestionTable = make<UxTableView>();
    auto check = make<UxTableColumn>("Check");
    check->setWidth(checkColumnWidth);
    check->setDataCell(make<VqInsetImageCell>());
    auto time = make<UxTableColumn>("Time");
    // A first width only: tableViewObjectValue fits the column to its texts once there is a start
    // date.
    time->setWidth(_textTimePicker->intrinsicContentSize().width);
    auto duration = make<UxTableColumn>("Duration");
    duration->setWidth(maximumWidthFromAttributedStringArray(durationDescriptions()));
    // The order added is the order shown. Other methods find these columns by their identifiers,
    // so a renamed column must be renamed there as well.
    for (auto& column : {check, time, duration})
        _timeSuggestionTable->addTableColumn(column);
    _timeSuggestionTable->setBackgroundColor(UxColor::clearColor());
    _timeSuggestionTable->setIntercellSpacing({3, 0});
    _timeSuggestionTable->setRowHeight(16);
    _timeSuggestionTable->setAction(weakly(this, &VqDatePickerWithMiniVoz::_timeSuggestionPicked));
    _timeSuggestionTable->setDelegate(Ref<UxTableViewDelegate>(refTo(this)));
    _timeSuggestionTable->setDataSource(Ref<UxTableViewDataSource>(refTo(this)));
}

const Ref<UxPanel>& VqDatePickerWithMiniVoz::timeSuggestionPanel()
{
    if (!_timeSuggestionPanel) {
        const auto content = make<VqTimeSuggestionPanelContentView>();
        content->addSubview(timeSuggestionTable());
        _timeSuggestionPanel = make<UxPanel>();
        _timeSuggestionPanel->setContentView(content);
        // Needs both the panel and the table in place: it returns early without the panel and uses
        // the table unchecked, which the call to timeSuggestionTable above has built.
        _updateSuggestionPanelSize();
    }
    return _timeSuggestionPanel;
}

bool VqDatePickerWithMiniVoz::timeSuggestionsShown()
{
    return _timeSuggestionPanel && _timeSuggestionPanel->isVisible();
}

void VqDatePickerWithMiniVoz::_updateSuggestionPanelSize()
{
    // The table can be asked for its values before it has a panel, and a column resized then has
    // nothing to adjust here.
    if (!_timeSuggestionPanel)
        return;
    const auto& table = *_timeSuggestionTable;
    const double spacing = 3;
    // With columns of 13, 50 and 100 the table is 13 + 50 + 3 + 100 + 3 = 169 wide and the panel
    // 177 by 108. The list's height of 96 holds six rows of 16.
    const double width = table.tableColumnWithIdentifier("Check")->width()
        + table.tableColumnWithIdentifier("Time")->width() + spacing
        + table.tableColumnWithIdentifier("Duration")->width() + spacing;
    const UxSize size{width + 8, listHeight + 12};
    _timeSuggestionPanel->contentView()->setFrameSize(size);
    // The 6 above the list leaves another 6 below it, out of the 12 added to the height.
    _timeSuggestionTable->setFrame({ZebTextDirectionIsLeftToRight() ? 0.0 : 4.0, 6, width, listHeight});
    _timeSuggestionPanel->setFrame(UxRect::at(_timeSuggestionPanel->frame().origin(), size));
    _timeSuggestionPanel->displayIfNeeded();
}

void VqDatePickerWithMiniVoz::_updateSelectedTimeSuggestionCheckbox()
{
    // Cleared first, so that a missing start or end, or an end that fits no row, leaves no row
    // checked.
    _indexOfSelectedTimeSuggestion.reset();
    const auto delegate = this->delegate();
    const auto start = delegate ? delegate->startDate() : std::nullopt;
    const auto end = dateValue();
    if (!start || !end)
        return;
    for (int index = 0; index < suggestionCount; ++index) {
        // The match is exact: for a start of 10:00, an end of 11:30 selects index 2, while 11:29
        // selects none.
        if (*start + (index + 1) * suggestionStep == *end) {
            _indexOfSelectedTimeSuggestion = index;
            return;
        }
    }
}

void VqDatePickerWithMiniVoz::_placeTimeSuggestions()
{
    const auto field = _textTimePicker->convertRectToScreen(_textTimePicker->bounds());
    const auto size = _timeSuggestionPanel->frame().size();
    const double durationWidth = _timeSuggestionTable->tableColumnWithIdentifier("Duration")->width();
    const double y = field.y - size.height;
    // The times line up under the time field, and the durations stand out beyond its end.
    const double x = ZebTextDirectionIsLeftToRight() ? field.maxX() - size.width + 3 + durationWidth
                                                     : field.maxX() - size.width + checkColumnWidth + 3;
    _timeSuggestionPanel->setFrameOrigin({x, y});
}

void VqDatePickerWithMiniVoz::_displayTimeSuggestions()
{
    const auto window = this->window();
    if (!window)
        return;
    // Called for its effect: it builds the panel and the table that the lines below use directly.
    // The checked row is found before the reload because the Check column reads it.
    timeSuggestionPanel();
    _updateSelectedTimeSuggestionCheckbox();
    // The values set the columns' widths, so the list is measured and placed once they are in.
    _timeSuggestionTable->reloadData();
    _updateSuggestionPanelSize();
    _placeTimeSuggestions();
    window->addChildWindow(_timeSuggestionPanel);
}

void VqDatePickerWithMiniVoz::_hideTimeSuggestions()
{
    if (!_timeSuggestionPanel)
        return;
    // Clears the highlight, so the list does not open next time with the last pick still selected.
    _timeSuggestionTable->deselectAll();
    _timeSuggestionPanel->orderOut();
}

void VqDatePickerWithMiniVoz::_timeSuggestionPicked()
{
    // Holds the picker until the list is hidden, even if something set off by the new time lets go
    // of it.
    const auto self = refTo(this);
    // A click outside the rows sets no time but still closes the list.
    if (const int row = _timeSuggestionTable->clickedRow(); row >= 0 && row < suggestionCount)
        _setTimeToSuggestionAtIndex(row);
    _hideTimeSuggestions();
}

void VqDatePickerWithMiniVoz::_setTimeToSuggestionAtIndex(int index)
{
    // Uses the start that the shown times were made from, so the time set is the one the user saw
    // even if the delegate's start has changed since. Before any times were made there is nothing
    // to pick.
    if (!_sourceDate)
        return;
    _textTimePicker->setDateValue(*_sourceDate + (index + 1) * suggestionStep);
    _textTimePickerChanged();
}

int VqDatePickerWithMiniVoz::numberOfRowsInTableView(UxTableView& table)
{
    return &table == _timeSuggestionTable.get() ? suggestionCount : 0;
}

UxTableValue VqDatePickerWithMiniVoz::tableViewObjectValue(UxTableView& table, UxTableColumn& column, int row)
{
    const auto delegate = this->delegate();
    const auto start = delegate ? delegate->startDate() : std::nullopt;
    // Without a start date the cells stay empty, although the table still counts six rows.
    if (&table != _timeSuggestionTable.get() || !start || row < 0 || row >= suggestionCount)
        return {};
    const auto resizeTo = [&](double width) {
        if (width != column.width()) {
            // The column gets its width before the panel is measured, since the measuring reads it
            // back. An unchanged width skips both.
            column.setWidth(width);
            _updateSuggestionPanelSize();
        }
    };
    if (column.identifier() == "Time") {
        // The texts are kept and made again only for a new start, so the six rows share one pass
        // of formatting.
        if (start != _sourceDate) {
            _timeDescriptions = timeDescriptionsForDate(*start, _vozDatePicker->calendar().timeZone());
            resizeTo(maximumWidthFromAttributedStringArray(_timeDescriptions));
            _sourceDate = start;
        }
        return _timeDescriptions[std::size_t(row)];
    }
    if (column.identifier() == "Duration") {
        resizeTo(maximumWidthFromAttributedStringArray(durationDescriptions()));
        const auto& texts = row == table.selectedRow() ? selectedDurationDescriptions() : durationDescriptions();
        return texts[std::size_t(row)];
    }
    // An empty index equals no row, so without a match no check mark is drawn.
    if (column.identifier() == "Check" && _indexOfSelectedTimeSuggestion == row)
        return UxImage::imageNamed("UxMenuCheckmark");
    return {};
}

}
