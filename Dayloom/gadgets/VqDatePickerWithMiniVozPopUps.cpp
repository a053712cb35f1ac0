/*
 * Opens, places and closes the pop-up calendar, and steers the list of end times from the
 * keyboard. The calendar opens in two stages: _displayCalendarPicker prepares it, and
 * _openCalendarPickerWindowAndConfigureKeyViews, perhaps later at the host's word, attaches the
 * panel and swaps its date field in for the visible one. _openingCalendarPicker is set in between
 * and makes _hideCalendarPicker do nothing, while _userDismissedCalendarPicker keeps a closed
 * calendar from reopening when the date field gets the keyboard back.
 */
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/gadgets/VqClosableDatePicker.h"
#include "Dayloom/gadgets/VqDatePickerPanelContentView.h"
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"
#include "basework/UxNotificationCenter.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

const Ref<VqDatePickerPanel>& VqDatePickerWithMiniVoz::vozPanel()
{
    if (!_vozPanel) {
        _vozPanel = make<VqDatePickerPanel>();
        _vozPanel->setPanelDelegate(Ref<VqDatePickerPanelDelegate>(refTo(this)));
        _vozPanel->setContentView(_vozPanelContentView);
    }
    return _vozPanel;
}

void VqDatePickerWithMiniVoz::datePickerCellDidBecomeFirstResponder(UxDatePickerCell& cell)
{
    const auto self = refTo(this);
    const auto delegate = this->delegate();
    if (&cell == _textDatePicker->cell()) {
        if (delegate && delegate->datePickerShouldDisplayMiniVoz(*this) && !_calendarDatePickerShown
            && !_userDismissedCalendarPicker)
            _displayCalendarPicker();
        return;
    }
    if (&cell != _textTimePicker->cell() || !delegate)
        return;
    const auto controller = viewController();
    if (delegate->datePickerShouldDisplayTimeSuggestions(*this) && controller && controller->object())
        _displayTimeSuggestions();
}

void VqDatePickerWithMiniVoz::datePickerCellDidResignFirstResponder(UxDatePickerCell& cell)
{
    const auto self = refTo(this);
    if (&cell == _textDatePicker->cell() && _userDismissedCalendarPicker)
        _userDismissedCalendarPicker = false;
    if (_calendarDatePickerShown)
        _hideCalendarPicker();
    else if (&cell == _textTimePicker->cell())
        _hideTimeSuggestions();
    // The visible date field is left out, since it also gives up the keyboard when the calendar's
    // field takes over, and the edit goes on there.
    if (&cell == _textDatePickerForPanel->cell() || &cell == _textTimePicker->cell()) {
        if (const auto delegate = this->delegate())
            delegate->datePickerDidResignFirstResponder(*this);
    }
}

bool VqDatePickerWithMiniVoz::datePickerCellReceivedMouseDown(UxDatePickerCell& cell, const UxEvent& event)
{
    if (&cell != _textDatePicker->cell())
        return false;
    const auto self = refTo(this);
    if (!_calendarDatePickerShown)
        _displayCalendarPicker();
    _userDismissedCalendarPicker = false;
    // The panel may not be up yet if the host holds it back or the delegate refused. Where it is,
    // its field lies over the clicked one and gets the click, in the panel's coordinates.
    if (_calendarDatePickerShown && _vozPanel && _vozPanel->isVisible())
        _textDatePickerForPanel->mouseDown(event.relativeToWindow(_vozPanel));
    return true;
}

bool VqDatePickerWithMiniVoz::datePickerCellReceivedKeyDown(UxDatePickerCell& cell, const UxEvent& event)
{
    if (event.type != UxEventType::KeyDown)
        return false;
    const auto self = refTo(this);
    if (&cell == _textTimePicker->cell() && timeSuggestionsShown())
        return _handleTimeSuggestionKey(event);
    if (&cell == _textDatePickerForPanel->cell() && _calendarDatePickerShown
        && (event.keyCode == UxKeyCode::Escape || event.keyCode == UxKeyCode::Return)) {
        // Set before the hiding, because the date field then takes the keyboard again and
        // datePickerCellDidBecomeFirstResponder would open the calendar anew.
        _userDismissedCalendarPicker = true;
        _hideCalendarPickerAndSelectDatePicker();
        return true;
    }
    return false;
}

bool VqDatePickerWithMiniVoz::_handleTimeSuggestionKey(const UxEvent& event)
{
    const auto& key = event.charactersIgnoringModifiers;
    const int selected = _timeSuggestionTable->selectedRow();
    const auto moveTo = [&](int row) {
        _timeSuggestionTable->selectRowIndexes({row});
        _setTimeToSuggestionAtIndex(row);
    };
    if (key == UxDownArrowFunctionKey) {
        // The six rows are 0 to 5: Down from 4 goes to 5 and stops there, as Up stops at 0. The
        // key counts as handled at the ends too, so it does not reach the time field.
        if (selected <= 4)
            moveTo(selected + 1);
        return true;
    }
    if (key == UxUpArrowFunctionKey) {
        if (selected >= 1)
            moveTo(selected - 1);
        return true;
    }
    switch (event.keyCode) {
    case UxKeyCode::Return:
    case UxKeyCode::Space:
    case UxKeyCode::Escape:
    case UxKeyCode::Enter: _hideTimeSuggestions(); return true;
    // Tab leaves the list open here; it closes when the time field gives up the keyboard.
    case UxKeyCode::Tab: return false;
    default: break;
    }
    // Left and Right go to the field with the list still open. Another key, such as a digit,
    // closes it and then goes to the field.
    if (key != UxLeftArrowFunctionKey && key != UxRightArrowFunctionKey)
        _hideTimeSuggestions();
    return false;
}

void VqDatePickerWithMiniVoz::_displayCalendarPicker()
{
    const auto delegate = this->delegate();
    if (_openingCalendarPicker || !delegate || !delegate->datePickerShouldDisplayMiniVoz(*this))
        return;
    vozPanel();
    _openingCalendarPicker = true;
    // Passing through another value makes the month follow the value even where it was browsed away from.
    _vozDatePicker->setDateValue(std::nullopt);
    _vozDatePicker->setDateValue(dateValue());
    _placeCalendarPicker();
    _calendarDatePickerShown = true;

    const auto controller = viewController();
    const auto host = controller ? controller->windowController() : nullptr;
    if (host) {
        _makeCalendarPickerKeyOnNextWindowUpdate = true;
        // Copies of ready share one flag, so calling it twice opens the window once. It holds the
        // control strongly until the host lets it go. A true answer leaves the opening to ready;
        // after false the code below opens at once.
        auto ready = [self = refTo(this), ran = std::make_shared<bool>(false)] {
            if (!std::exchange(*ran, true))
                self->_openCalendarPickerWindowAndConfigureKeyViews();
        };
        if (host->viewControllerWillShowDatePicker(*controller, ready))
            return;
    }
    _makeCalendarPickerKeyOnNextWindowUpdate = controller && controller->settings()->delayDatePickerBecomingKey;
    _openCalendarPickerWindowAndConfigureKeyViews();
}

void VqDatePickerWithMiniVoz::_openCalendarPickerWindowAndConfigureKeyViews()
{
    const auto self = refTo(this);
    const auto window = this->window();
    if (!window) {
        // The control left its window while the host held the calendar back.
        _openingCalendarPicker = _calendarDatePickerShown = _makeCalendarPickerKeyOnNextWindowUpdate = false;
        return;
    }
    window->addChildWindow(_vozPanel);
    // Waits for the panel's next update before it takes the keyboard, once only: the flag is
    // cleared as it is read.
    if (_makeCalendarPickerKeyOnNextWindowUpdate) {
        _panelUpdateObservation = UxNotificationCenter::defaultCenter().addObserver(
            UxWindowDidUpdateNotification, _vozPanel.get(), weakly(this, [this](const UxNotification&) {
                if (!std::exchange(_makeCalendarPickerKeyOnNextWindowUpdate, false))
                    return;
                _panelUpdateObservation.cancel();
                _makeCalendarPickerKey();
            }));
    } else {
        _makeCalendarPickerKey();
    }
    // The link is saved before it is cleared, and _hideCalendarPicker puts it back. Making the
    // panel's field its own next key view is what lets VqDatePickerPanel recognise Tab as leaving
    // the calendar.
    _nextGadget = _textDatePicker->nextKeyView();
    _textDatePicker->UxView::setNextKeyView(nullptr);
    _textDatePicker->setHidden(true);
    _textDatePickerForPanel->UxView::setNextKeyView(_textDatePickerForPanel);
    _vozPanel->makeFirstResponder(_textDatePickerForPanel);
    // The panel is a window of its own and does not move with scrolled content, so it is placed
    // again on each scroll.
    if (const auto scrollView = enclosingScrollView()) {
        const auto& clip = scrollView->contentView();
        clip->setPostsBoundsChangedNotifications(true);
        _scrollObservation = UxNotificationCenter::defaultCenter().addObserver(UxViewBoundsDidChangeNotification,
            clip.get(), weakly(this, [this](const UxNotification&) { _placeCalendarPicker(); }));
    }
    // Cleared last: hiding the date field and moving the keyboard above can send reports that end
    // in _hideCalendarPicker, which would close the calendar while it opens.
    _openingCalendarPicker = false;
}

void VqDatePickerWithMiniVoz::_makeCalendarPickerKey()
{
    const auto self = refTo(this);
    _vozPanel->makeKeyWindow();
    const auto controller = viewController();
    if (const auto host = controller ? controller->windowController() : nullptr)
        host->viewControllerDidShowDatePicker(*controller);
}

void VqDatePickerWithMiniVoz::_placeCalendarPicker()
{
    const auto field = _textDatePicker->convertRectToScreen(_textDatePicker->bounds());
    _vozPanelContentView->sizeToFitAndArrange();
    const auto size = _vozPanelContentView->frame().size();
    const auto delegate = this->delegate();
    const double offset = delegate ? delegate->additionalVerticalOffsetForPickerPopover() : 0;
    // The panel's field lies over the row's, so it hangs from the field's leading end; the panel keeps it on screen.
    const double x = ZebTextDirectionIsLeftToRight() ? field.x : field.maxX() - size.width;
    // Screen y grows upwards. A field 100 to 190 across with its top at 500 and content of 140 by
    // 172 give y = 328, so both tops meet; x is 100, or 190 - 140 = 50 from right to left. A
    // positive offset raises the panel.
    _vozPanel->setFrame({x, field.maxY() - size.height + offset, size.width, size.height});
    _vozPanel->displayIfNeeded();
}

void VqDatePickerWithMiniVoz::_hideCalendarPicker()
{
    if (_openingCalendarPicker)
        return;
    const auto self = refTo(this);
    // The panel's field keeps the keyboard of a panel that is put away, so the digits typed into it are taken here.
    _textDatePickerForPanel->cell()->endTyping();
    _scrollObservation.cancel();
    _panelUpdateObservation.cancel();
    _makeCalendarPickerKeyOnNextWindowUpdate = false;
    // A nested or repeated call finds the flag cleared and the field visible, and so does not
    // overwrite the link. orderOut can cause one, through datePickerPanelDidResignKeyWindow, which
    // is why the flag is cleared before it.
    if (_calendarDatePickerShown || _textDatePicker->isHidden()) {
        _textDatePicker->UxView::setNextKeyView(_nextGadget.lock());
        _textDatePicker->setHidden(false);
    }
    _calendarDatePickerShown = false;
    if (_vozPanel)
        _vozPanel->orderOut();
    // Where another window has taken the keyboard, it keeps it.
    const auto window = this->window();
    const auto key = UxApplication::keyWindow();
    if (window && (!key || key == window || key == _vozPanel))
        window->makeKeyWindow();
}

void VqDatePickerWithMiniVoz::_hideCalendarPickerAndSelectDatePicker()
{
    if (_openingCalendarPicker)
        return;
    // The date field must be visible again before it can take the keyboard.
    _hideCalendarPicker();
    if (const auto window = this->window())
        window->makeFirstResponder(_textDatePicker);
}

void VqDatePickerWithMiniVoz::datePickerPanelDidResignKeyWindow(VqDatePickerPanel&)
{
    _hideCalendarPicker();
}

void VqDatePickerWithMiniVoz::selectNextKeyViewHidingPanel(VqDatePickerPanel&)
{
    const auto self = refTo(this);
    // Hiding first restores the date field's next key view, from which the step then goes on, for
    // example to the time field.
    _hideCalendarPicker();
    if (const auto window = this->window())
        window->selectKeyViewFollowingView(*_textDatePicker);
}

void VqDatePickerWithMiniVoz::selectPreviousKeyViewHidingPanel(VqDatePickerPanel&)
{
    const auto self = refTo(this);
    // The step back starts from the date field, which is in the control's own window, while the
    // panel's field is not.
    _hideCalendarPicker();
    if (const auto window = this->window())
        window->selectKeyViewPrecedingView(*_textDatePicker);
}

}
