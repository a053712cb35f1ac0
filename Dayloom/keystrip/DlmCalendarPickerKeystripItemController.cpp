/*
 * Builds the popover strip item that shows an event's calendar and offers the calendars it can
 * move to. init makes the row once and wraps it in the item; setEvent then refills the row with a
 * button for each calendar that the delegate lists. A tap goes to the delegate first, and the
 * closed item is then redrawn from the event itself, so its title and swatch have one source.
 */
#include "Dayloom/keystrip/DlmCalendarPickerKeystripItemController.h"

#include "Dayloom/DlmResettingScrollViewController.h"
#include "Dayloom/UxDrawingAdditions.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "paneforge/controls/UxKeystrip.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxStackView.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"

namespace dayloom {
namespace {

// Both the width that the strip item aims for and the width given to each button in the row.
constexpr double itemWidth = 148;
constexpr double swatchSide = 12;
constexpr double swatchCornerRadius = 3;

}

// The row must exist before the item is created, because the item's scroll view wraps it. setEvent
// works on both, so init has to run first.
void DlmCalendarPickerKeystripItemController::init(Weak<DlmCalendarPickerKeystripItemControllerDelegate> delegate)
{
    UxObject::init();
    _delegate = std::move(delegate);
    _calendarPickerView = DlmKeystripUtilities::stackView();
    _createCalendarPickerKeystripItem();
}

void DlmCalendarPickerKeystripItemController::_createCalendarPickerKeystripItem()
{
    const auto inner = make<UxCustomKeystripItem>(keystripIdentifierEventViewCalendarPicker);
    // The row starts at its leading edge each time the popover opens.
    inner->setViewController(
        make<DlmResettingScrollViewController>(DlmKeystripUtilities::scrollViewWithView(_calendarPickerView)));
    const auto popoverKeystrip = make<UxKeystrip>();
    popoverKeystrip->setDefaultItemIdentifiers({std::string(keystripIdentifierEventViewCalendarPicker)});
    popoverKeystrip->setTemplateItems({inner});

    _keystripItem = make<UxPopoverKeystripItem>(keystripIdentifierEventViewCalendarPickerPopover);
    _keystripItem->setPopoverKeystrip(popoverKeystrip);
    const auto view = _keystripItem->view();
    // The item gets no wider than 148. The equality is weak, so the item takes that width when
    // there is room and gives way when stronger constraints press it narrower.
    UxLayoutConstraint::activateConstraints({view->widthAnchor().constraintLessThanOrEqualToConstant(itemWidth),
        view->widthAnchor().constraintEqualToConstant(itemWidth, UxLayoutPriorityDefaultLow)});
}

void DlmCalendarPickerKeystripItemController::setEvent(Ref<PnEvent> event)
{
    _event = std::move(event);
    if (!_event)
        return;
    _showEventCalendar();
    // An event without a calendar counts as not writable: the button is disabled, the chevron
    // hidden, and no button in the row is switched on.
    const auto calendar = _event->calendar();
    const bool isWritable = calendar && calendar->allowsContentModifications();
    if (const auto button = DlmKeystripUtilities::collapsedButtonFromPopoverItem(*_keystripItem))
        button->setEnabled(isWritable);
    _keystripItem->setCollapsedRepresentationChevronBehavior(
        isWritable ? UxPopoverChevronBehavior::AlwaysShown : UxPopoverChevronBehavior::AlwaysHidden);

    // Forgotten before the row is emptied, so that selecting a button below does not switch off
    // one from the old row.
    _selectedCalendarButton = nullptr;
    for (const auto& button : _calendarPickerView->arrangedSubviews())
        _calendarPickerView->removeView(button);
    const auto delegate = _delegate.lock();
    // Without a delegate the row stays empty.
    for (const auto& choice : delegate ? delegate->writableCalendars() : std::vector<Ref<PnCalendar>>{}) {
        const auto button = _buttonForCalendar(choice);
        // Matched by identifier, so two objects that stand for the same calendar count as equal.
        if (calendar && calendar->calendarIdentifier() == choice->calendarIdentifier())
            _updateToSelectedCalendarButton(button);
        _calendarPickerView->addView(button, UxStackViewGravity::Center);
    }
}

Ref<UxButton> DlmCalendarPickerKeystripItemController::_buttonForCalendar(const Ref<PnCalendar>& calendar)
{
    auto button =
        DlmKeystripUtilities::buttonWithTitle(calendar->title(), _colorSwatchForCalendar(*calendar), {}, itemWidth);
    button->setButtonType(UxButtonType::PushOnPushOff);
    // The button holds this action, so the action holds the button only weakly; a strong reference
    // would keep it alive through itself. A tap after the controller is gone does nothing.
    button->setAction([this, alive = weak_from_this(), weakButton = Weak<UxButton>(button), calendar] {
        const auto keep = alive.lock();
        if (const auto sender = weakButton.lock(); keep && sender)
            calendarPickerButtonSelected(sender, calendar);
    });
    return button;
}

void DlmCalendarPickerKeystripItemController::_showEventCalendar()
{
    const auto calendar = _event ? _event->calendar() : nullptr;
    if (!calendar)
        return;
    _keystripItem->setCollapsedRepresentationLabel(calendar->title().value_or(""));
    _keystripItem->setCollapsedRepresentationImage(_colorSwatchForCalendar(*calendar));
}

void DlmCalendarPickerKeystripItemController::_updateToSelectedCalendarButton(const Ref<UxButton>& button)
{
    // Off comes before on, so that a tap on the button already selected, which its push-on
    // push-off type has just switched off, leaves it on.
    if (_selectedCalendarButton)
        _selectedCalendarButton->setOn(false);
    _selectedCalendarButton = button;
    if (button)
        button->setOn(true);
    _showEventCalendar();
}

void DlmCalendarPickerKeystripItemController::calendarPickerButtonSelected(
    const Ref<UxButton>& sender, const Ref<PnCalendar>& calendar)
{
    // The move is asked for first, because _updateToSelectedCalendarButton reads the event's
    // calendar again for the closed item.
    if (const auto delegate = _delegate.lock())
        delegate->moveToCalendar(calendar);
    _updateToSelectedCalendarButton(sender);
    _keystripItem->dismissPopover(this);
}

Ref<UxImage> DlmCalendarPickerKeystripItemController::_colorSwatchForCalendar(const PnCalendar& calendar)
{
    return colorSwatchWithColor(UxColor(calendar.color()), swatchSide, swatchCornerRadius, ZebSwatchBorderStyle::None);
}

}
