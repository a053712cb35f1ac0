/*
 * Builds the touch strip of an event inspector once, in init, and then fits it to the current
 * event. The template items form a fixed pool, and an update picks identifiers from it by what the
 * event permits and whether the inspector is open. Button presses go to a weakly held delegate,
 * while date picker edits are written into the shared event before the delegate is told. The
 * titles last given to the escape buttons are remembered, both to decide whether the escape slot
 * is filled and to notice when they are out of date. init has to run before the updates, which
 * dereference the members it creates.
 */
#include "Dayloom/keystrip/DlmEventViewKeystrip.h"

#include "Dayloom/PnEventAdditions.h"
#include "Dayloom/UxDrawingAdditions.h"
#include "Dayloom/keystrip/DlmCalendarPickerKeystripItemController.h"
#include "Dayloom/keystrip/DlmEventViewReportJunkControl.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "basework/UxFormat.h"
#include "contacts/KqUserActionKeystrip.h"
#include "paneforge/controls/UxButtonGroupKeystripItem.h"
#include "paneforge/controls/UxGroupKeystripItem.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

namespace dayloom {
namespace {

/// Stands in until the first update gives the escape buttons their titles.
constexpr std::string_view placeholderTitle = "\u2026";
// Serves both as the confirm button's key equivalent and as the mark by which escButtonPressed
// tells confirm from cancel.
constexpr std::string_view returnKey = "\r";
constexpr double userActionWidth = 245;
/// A button's content is inset by this much on each side of its title.
constexpr double escTitleInsets = 8;

// Gives an empty identifier when the condition fails, so a layout can be written as one literal
// list in which an optional entry is blank rather than missing.
std::string identifierIf(bool condition, std::string_view identifier)
{
    return condition ? std::string(identifier) : std::string();
}

}

// The order matters. The delegate is stored first because _toDelegate copies it into the button
// actions, and each group is assembled only after the controls and strips it contains exist. The
// delegate is asked here, once, for the location and invitees strips; without a delegate both stay
// null.
void DlmEventViewKeystrip::init(Weak<DlmEventViewKeystripDelegate> delegate)
{
    UxObject::init();
    _delegate = std::move(delegate);
    const auto delegateNow = this->delegate();

    _createEscButton();
    // The closure looks up _escSecondaryButton when it is pressed, not when it is made, so it may
    // refer to the member that this very statement assigns.
    _escSecondaryButton = DlmKeystripUtilities::expandingButtonWithTitle(std::string(placeholderTitle), nullptr,
        weakly(this, [this] { escButtonPressed(*_escSecondaryButton); }), keystripButtonWidthMedium);
    _escButtonKeystripItem =
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierEventViewEscButton, _escButton);
    _calendarPickerController = make<DlmCalendarPickerKeystripItemController>(_delegate);
    _inspectorToggleButton =
        DlmKeystripUtilities::buttonWithTitle({}, UxImage::imageNamed(UxImageNameKeystripGetInfoTemplate),
            _toDelegate(&DlmEventViewKeystripDelegate::toggleInspector), keystripButtonWidthMedium);
    _locationKeystrip = delegateNow ? delegateNow->locationCandidateKeystrip() : nullptr;

    // The picker is handed only a weak reference back to this object. This object owns the picker,
    // so a strong one would form a cycle that keeps both alive.
    _datePickerKeystrip = make<DlmDatePickerKeystrip>(Weak<DlmDatePickerKeystripDelegate>(refTo(this)));
    _datePickerKeystrip->setBarStyle(static_cast<int>(DlmDatePickerKeystrip::BarStyle::AllDayToggle));
    _datePickerKeystrip->setHasDuration(true);
    _inviteesKeystrip = delegateNow ? delegateNow->inviteesCandidateKeystrip() : nullptr;
    // Takes the date picker's strip and the invitees strip as popover contents, so both must be
    // set by now.
    _createInspectorFieldsKeystripItem();

    _createUserActionKeystrip();
    _createInvitationResponseControl();
    _reportJunkControl = make<DlmEventViewReportJunkControl>();
    // The control creates its button with an empty action; reporting is wired up here, where the
    // delegate is known.
    _reportJunkControl->junkButton()->setAction(_toDelegate(&DlmEventViewKeystripDelegate::reportJunk));
    _createInvitationKeystripItem();

    const auto deleteButton = DlmKeystripUtilities::expandingButtonWithTitle(localizedString("Delete Event"), nullptr,
        _toDelegate(&DlmEventViewKeystripDelegate::deleteEvent), keystripButtonWidthLarge);
    _keystrip = make<UxKeystrip>();
    // This is the pool of items the strip can show, not the order in which they appear;
    // _updateKeystripIdentifiers decides that. The main escape button is absent because
    // updateKeystrip installs it separately, as the replacement for the escape key.
    _keystrip->setTemplateItems({
        DlmKeystripUtilities::itemWithIdentifierView(
            keystripIdentifierEventViewEscSecondaryButton, _escSecondaryButton),
        _calendarPickerController->keystripItem(),
        DlmKeystripUtilities::itemWithIdentifierView(
            keystripIdentifierEventViewInspectorToggle, _inspectorToggleButton),
        _inspectorFieldsKeystripItem,
        _invitationItem,
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierEventViewInvitationDelete, deleteButton),
    });
}

// Wraps a delegate method as a button action. The closure holds a weak copy of the delegate and
// locks it at each press, so a button that outlives the delegate does nothing, and the button does
// not keep the delegate alive.
std::function<void()> DlmEventViewKeystrip::_toDelegate(void (DlmEventViewKeystripDelegate::*operation)())
{
    return [delegate = _delegate, operation] {
        if (const auto receiver = delegate.lock())
            ((*receiver).*operation)();
    };
}

// Makes the button for the escape slot with a width constraint whose constant _updateEscButtons
// later adjusts to the title. The measurement button gets no such constraint and is not placed in
// the strip; it exists to have its intrinsic width read.
void DlmEventViewKeystrip::_createEscButton()
{
    _escButton = DlmKeystripUtilities::buttonWithTitle(
        std::string(placeholderTitle), nullptr, weakly(this, [this] { escButtonPressed(*_escButton); }));
    _escButtonWidthConstraint = _escButton->widthAnchor().constraintEqualToConstant(keystripButtonWidthEscape);
    _escButtonWidthConstraint->setActive(true);
    _escWidthMeasurementButton = DlmKeystripUtilities::buttonWithTitle(std::string(placeholderTitle), nullptr, {});
}

// Adds the three fields in the order Location, Time, Invitees. A field given a strip becomes a
// popover item and one given null becomes a plain button, so the stored popover members may be
// null and are tested before each use.
void DlmEventViewKeystrip::_createInspectorFieldsKeystripItem()
{
    _inspectorFieldsKeystripItem = make<UxButtonGroupKeystripItem>(keystripIdentifierEventViewInspectorFields);
    _inspectorFieldsKeystripItem->setPreferredButtonWidth(keystripButtonWidthLarge);
    _inspectorFieldsKeystripItem->setButtonSpacing(keystripButtonGroupSpacingSmall);
    const auto delegate = this->delegate();

    // Location is passed no strip, so this member is null and the field is a plain button that
    // runs the delegate's selection.
    _locationPopoverKeystripItem = _addButtonOrPopover(keystripIdentifierEventViewInspectorLocationPopover, nullptr,
        localizedString("Location"), DlmKeystripUtilities::imageNamed("calendar_location"),
        _toDelegate(&DlmEventViewKeystripDelegate::selectInspectorLocation));
    // Whether Time opens the date picker is settled here, once.
    const bool isOpen = delegate && delegate->inspectorIsOpen();
    _eventTimePopoverKeystripItem = _addButtonOrPopover(keystripIdentifierEventViewInspectorTimePopover,
        isOpen ? _datePickerKeystrip->keystrip() : nullptr, localizedString("Time"),
        DlmKeystripUtilities::imageNamed("calendar_calendar"),
        _toDelegate(&DlmEventViewKeystripDelegate::selectInspectorDateTime));
    _inviteesPopoverKeystripItem = _addButtonOrPopover(keystripIdentifierEventViewInspectorInviteesPopover,
        _inviteesKeystrip, localizedString("Invitees"), UxImage::imageNamed(UxImageNameKeystripUserAddTemplate),
        _toDelegate(&DlmEventViewKeystripDelegate::selectInspectorInvitees));
}

// Adds one field to the group and returns its popover item, or null when there is no strip to open
// and a plain button was added instead. The group must already exist. In both cases pressing the
// field is meant to run the given action, which is moved into whichever button ends up carrying
// it.
Ref<UxPopoverKeystripItem> DlmEventViewKeystrip::_addButtonOrPopover(std::string_view identifier,
    const Ref<UxKeystrip>& popoverKeystrip, const std::string& title, const Ref<UxImage>& image,
    std::function<void()> action)
{
    auto& group = *_inspectorFieldsKeystripItem;
    if (!popoverKeystrip) {
        group.addView(group.makeButtonWithTitle(title, image, std::move(action)));
        return nullptr;
    }
    auto item = group.makePopoverItemWithIdentifier(identifier, popoverKeystrip, title, image);
    group.addPopoverItem(item);
    // The field's own action runs first; it opens the popover through the inspector's first responder.
    if (const auto button = DlmKeystripUtilities::collapsedButtonFromPopoverItem(*item))
        button->setAction(std::move(action));
    return item;
}

// Offers Message and Mail for a contact that is supplied later, on each update. The item's view
// may be at most 245 wide, and a low priority constraint asks for exactly 245, so it takes the
// full width where there is room and can shrink where there is not.
void DlmEventViewKeystrip::_createUserActionKeystrip()
{
    _userActionKeystrip = make<KqUserActionKeystrip>(
        KqUserActionTitleOptions::ShowsTitles, std::vector{KqActionType::Message, KqActionType::Mail});
    const auto item = _userActionKeystrip->keystrip()->itemForIdentifier(KqKeystripItemIdentifierUserAction);
    if (const auto view = item ? item->view() : nullptr) {
        UxLayoutConstraint::activateConstraints(
            {view->widthAnchor().constraintLessThanOrEqualToConstant(userActionWidth),
                view->widthAnchor().constraintEqualToConstant(userActionWidth, UxLayoutPriorityDefaultLow)});
    }
}

// Each segment carries its participant status as its tag, so the press handler and the drawing
// code read the answer from the tag and do not depend on segment positions. Tracking is momentary,
// so no segment stays selected; the current answer is shown by a tinted image instead.
void DlmEventViewKeystrip::_createInvitationResponseControl()
{
    _invitationResponseControl = make<UxSegmentedControl>();
    _invitationResponseControl->setSegmentCount(3);
    _invitationResponseControl->setTrackingMode(UxSegmentSwitchTracking::Momentary);
    _invitationResponseControl->setAction(weakly(this, &DlmEventViewKeystrip::eventViewInvitationSelected));
    const PnParticipantStatus tags[] = {
        PnParticipantStatus::Accepted, PnParticipantStatus::Tentative, PnParticipantStatus::Declined};
    for (int segment = 0; segment < 3; ++segment)
        _invitationResponseControl->setTag(static_cast<int>(tags[segment]), segment);
}

// Collects the contact actions, the response control and the junk report into one group. All of
// them are template items of the group's inner strip, and
// _updateEventViewInvitationResponseKeystrip later chooses which pair is shown. The three controls
// must exist before this runs.
void DlmEventViewKeystrip::_createInvitationKeystripItem()
{
    auto items = _userActionKeystrip->keystrip()->templateItems();
    items.push_back(DlmKeystripUtilities::itemWithIdentifierView(
        keystripIdentifierEventViewInvitationResponse, _invitationResponseControl));
    items.push_back(DlmKeystripUtilities::itemWithIdentifierView(
        keystripIdentifierEventViewInvitationReportJunk, _reportJunkControl));
    _invitationItem = UxGroupKeystripItem::groupItemWithIdentifier(keystripIdentifierEventViewInvitation, items);
    _invitationReponseKeystrip = _invitationItem->groupKeystrip();
}

void DlmEventViewKeystrip::setEvent(Ref<PnEvent> event)
{
    _event = std::move(event);
    if (_event)
        updateKeystrip();
    else
        dismissAllPopovers();
}

// A change outside this set does not count as a reason to refresh. The set is built anew for each
// call.
PnChangeSummary DlmEventViewKeystrip::interestedChangeKeys()
{
    return {PnChangedAllDay, PnChangedStartDate, PnChangedEndDate, PnChangedTimeZone, PnChangedLocation,
        PnChangedAttendeesAdded, PnChangedAttendeesRemoved, PnChangedAttendeesModified, PnChangedParticipationStatus,
        PnChangedJunkStatus, PnChangedCalendar};
}

bool DlmEventViewKeystrip::isInterestedInChanges(const PnChangeSummary* summary) const
{
    return summary && summary->intersects(interestedChangeKeys());
}

// Compares optionals, so a title that appears or disappears counts as well as one that is
// reworded: if "Cancel" was shown and the delegate now gives none, the result is true. Before the
// first update nothing has been shown, so any title on offer is stale. Without a delegate the
// answer is false.
bool DlmEventViewKeystrip::areEscapeTitlesStale()
{
    const auto delegate = this->delegate();
    return delegate && (delegate->yupButtonTitle() != _shownYupTitle || delegate->nopeButtonTitle() != _shownNopeTitle);
}

// Brings the whole strip in line with the event and the delegate's present answers. The steps
// below dereference _event without testing it, so the check here is what protects them.
void DlmEventViewKeystrip::updateKeystrip()
{
    if (!_event)
        return;
    // Keeps this object alive until the update ends, even if one of the calls made on the way
    // drops the last outside reference to it.
    const auto hold = refTo(this);
    _updateKeystripIdentifiers();
    // Must precede the escape slot decision below, which reads the shown titles that this call
    // refreshes.
    _updateEscButtons();
    const auto delegate = this->delegate();
    // The system's escape key is replaced only while the inspector is open and at least one title
    // exists. In any other case null is passed, which withdraws a button installed by an earlier
    // update.
    const bool showsEscape = delegate && delegate->inspectorIsOpen() && (_shownYupTitle || _shownNopeTitle);
    _keystrip->setEscapeKeyReplacementItem(showsEscape ? _escButtonKeystripItem : nullptr);
    _calendarPickerController->setEvent(_event);
    _updateDatePickerKeystrip();
    _updateEventViewInvitationResponseKeystrip();
}

// A second button is needed only when both titles exist. With a single title, whichever it is, the
// button in the escape slot is enough.
bool DlmEventViewKeystrip::_shouldShowEscSecondaryButton()
{
    const auto delegate = this->delegate();
    return delegate && delegate->yupButtonTitle() && delegate->nopeButtonTitle();
}

// Chooses the strip's layout; the first matching case wins: an editable event, then a cancelled
// one that can be deleted, then someone else's event in a calendar that accepts changes, then
// everything else. Without a delegate the previous layout stays.
void DlmEventViewKeystrip::_updateKeystripIdentifiers()
{
    const auto delegate = this->delegate();
    if (!delegate)
        return;
    const auto& event = *_event;
    const bool showsFields = delegate->shouldShowInspectorFields();
    const std::string calendar(keystripIdentifierEventViewCalendarPickerPopover);
    const std::string toggle(keystripIdentifierEventViewInspectorToggle);
    const std::string flexibleSpace(UxKeystripItemIdentifierFlexibleSpace);
    const std::string otherItems(UxKeystripItemIdentifierOtherItemsProxy);
    const auto fields = identifierIf(showsFields, keystripIdentifierEventViewInspectorFields);
    // Gives the confirm button and the space after it, or two blanks, so that the space does not
    // appear without the button.
    const auto escapeLead = [&] {
        const bool secondary = _shouldShowEscSecondaryButton();
        return std::pair{identifierIf(secondary, keystripIdentifierEventViewEscSecondaryButton),
            identifierIf(secondary, UxKeystripItemIdentifierFixedSpaceSmall)};
    };
    const bool isCancelled = event.status() == PnEventStatus::Canceled;
    const auto eventCalendar = event.calendar();

    std::vector<std::string> identifiers;
    std::optional<std::string> principal;
    // For example, with the inspector open, both titles present and the fields wanted, the order
    // is confirm button, small space, calendar, small space, fields, other items. With the
    // inspector closed it is calendar, toggle, fields, and the toggle is what opens the inspector.
    if (event.isEditable()) {
        if (delegate->inspectorIsOpen()) {
            const auto [secondary, space] = escapeLead();
            identifiers = {
                secondary, space, calendar, std::string(UxKeystripItemIdentifierFixedSpaceSmall), fields, otherItems};
        } else {
            identifiers = {calendar, toggle, fields};
        }
        // The fields become the principal item whether the inspector is open or closed.
        principal = fields;
    } else if (isCancelled && event.isDeletable()) {
        const std::string deletion(keystripIdentifierEventViewInvitationDelete);
        if (delegate->inspectorIsOpen()) {
            const auto [secondary, space] = escapeLead();
            identifiers = {secondary, space, calendar, flexibleSpace, deletion};
        } else {
            identifiers = {calendar, toggle, flexibleSpace, deletion};
        }
    } else if (event.isOrganizedBySomeoneElse() && eventCalendar && eventCalendar->allowsContentModifications()) {
        // The response is offered only while it can still be given: a cancelled event that fell
        // through the case above because it cannot be deleted gets a blank here, as does one whose
        // participant status may not be changed.
        const bool responds = !isCancelled && event.allowsParticipantStatusModifications();
        const auto invitation = identifierIf(responds, keystripIdentifierEventViewInvitation);
        if (delegate->inspectorIsOpen()) {
            const auto [secondary, space] = escapeLead();
            identifiers = {secondary, space, calendar, flexibleSpace, invitation, otherItems};
        } else {
            identifiers = {calendar, toggle, invitation};
        }
        principal = invitation;
    } else {
        identifiers = {calendar, toggle, otherItems};
    }
    _keystrip->setDefaultItemIdentifiers(std::move(identifiers));
    if (principal)
        _keystrip->setPrincipalItemIdentifier(*principal);
}

// Spreads the titles over the two buttons. With both, cancel takes the escape slot and confirm
// goes to the secondary button with the return key; with one, that title takes the escape slot.
// With neither, the button keeps its old title, but the shown titles become empty and
// updateKeystrip removes it from the slot.
void DlmEventViewKeystrip::_updateEscButtons()
{
    const auto delegate = this->delegate();
    if (!delegate)
        return;
    const auto yup = delegate->yupButtonTitle();
    const auto nope = delegate->nopeButtonTitle();
    _shownYupTitle = yup;
    _shownNopeTitle = nope;
    if (yup && nope) {
        _escButton->setTitle(*nope);
        // Clearing the key matters because the same button may have been the confirm button in an
        // earlier update; a leftover return key would make escButtonPressed report cancel as
        // confirm.
        _escButton->setKeyEquivalent("");
        _escSecondaryButton->setTitle(*yup);
        _escSecondaryButton->setKeyEquivalent(std::string(returnKey));
    } else if (yup) {
        _escButton->setTitle(*yup);
        _escButton->setKeyEquivalent(std::string(returnKey));
    } else if (nope) {
        _escButton->setTitle(*nope);
        _escButton->setKeyEquivalent("");
    }
    // The title is measured on the separate button, after the branches above have settled it.
    _escWidthMeasurementButton->setTitle(_escButton->title());
    // The width follows the title but does not fall below the standard escape width. A measured
    // 100 gives 100 - 8 = 92, used if keystripButtonWidthEscape is no larger than that.
    _escButtonWidthConstraint->setConstant(
        std::max(_escWidthMeasurementButton->intrinsicContentSize().width - escTitleInsets, keystripButtonWidthEscape));
}

// Tells confirm from cancel by the sender's key equivalent, not by which button it is, because the
// button in the escape slot plays either role depending on the titles. It therefore relies on
// _updateEscButtons having set the keys. Without a delegate the press is ignored.
void DlmEventViewKeystrip::escButtonPressed(const UxButton& sender)
{
    const auto delegate = this->delegate();
    if (!delegate)
        return;
    if (sender.keyEquivalent() == returnKey)
        delegate->yupButtonPressed();
    else
        delegate->nopeButtonPressed();
}

// Picks what stands beside the response control: the junk report when the event could be junk,
// otherwise the organizer's contact actions. It requires an event. It runs on each update,
// including those whose layout leaves out the invitation group, so the group is current when it
// next appears.
void DlmEventViewKeystrip::_updateEventViewInvitationResponseKeystrip()
{
    _updateEventViewInvitationControl();
    const auto organizer = _event->organizer();
    // An absent organizer or address leaves the label blank. The early return skips the contact
    // actions, which keep their previous contact but are not among the identifiers set here.
    if (_event->couldBeJunk()) {
        _reportJunkControl->senderLabelButton()->setTitle(
            organizer ? organizer->emailAddress().value_or("") : std::string());
        _invitationReponseKeystrip->setDefaultItemIdentifiers(
            {std::string(keystripIdentifierEventViewInvitationReportJunk),
                std::string(keystripIdentifierEventViewInvitationResponse)});
        return;
    }
    // The contact is built from whatever name and address the organizer has, with blanks for
    // missing ones, and is null without an organizer. It is set before the contact strip is
    // refreshed so that the refresh sees the new one.
    _userActionKeystrip->setContact(organizer ? KqContact::contactWithDisplayNameEmailOrPhoneNumber(
                                        organizer->name().value_or(""), organizer->emailAddress().value_or(""))
                                              : nullptr);
    _userActionKeystrip->updateKeystrip();
    _invitationReponseKeystrip->setDefaultItemIdentifiers(
        {std::string(KqKeystripItemIdentifierUserAction), std::string(keystripIdentifierEventViewInvitationResponse)});
}

// Redraws the segments from the user's own participant status, giving the matching one its "on"
// image in colour and the others their plain image. If the status is Tentative, the Maybe segment
// turns orange and the other two stay plain.
void DlmEventViewKeystrip::_updateEventViewInvitationControl()
{
    // How one answer is drawn. The text is a function rather than a string because the table is
    // static: the label is looked up at each redraw instead of being fixed at the first.
    struct Look {
        PnParticipantStatus status;
        std::string_view image;
        std::string_view onImage;
        UxColor tint;
        std::string (*text)();
    };
    static const Look looks[] = {
        {PnParticipantStatus::Accepted, "calendar_status_accept", "calendar_status_accept_on",
            UxColor::systemGreenColor(), [] { return localizedString("Accept", {}, "InlineInspector"); }},
        {PnParticipantStatus::Tentative, "calendar_status_maybe", "calendar_status_maybe_on",
            UxColor::systemOrangeColor(), [] { return localizedString("Maybe", {}, "InlineInspector"); }},
        {PnParticipantStatus::Declined, "calendar_status_decline", "calendar_status_decline_on",
            UxColor::systemRedColor(), [] { return localizedString("Decline", {}, "InlineInspector"); }},
    };
    const auto self = _event->selfAttendee();
    // When the user is not among the attendees the status counts as Unknown, which matches no
    // entry in the table, so no segment is highlighted.
    const auto current = self ? self->participantStatus() : PnParticipantStatus::Unknown;
    auto& control = *_invitationResponseControl;
    for (int segment = 0; segment < control.segmentCount(); ++segment) {
        const auto tag = static_cast<PnParticipantStatus>(control.tagForSegment(segment));
        const auto* look =
            std::find_if(std::begin(looks), std::end(looks), [&](const Look& entry) { return entry.status == tag; });
        // A segment whose tag has no entry loses its image rather than keeping an outdated one.
        if (look == std::end(looks)) {
            control.setImage(nullptr, segment);
            continue;
        }
        auto image = tag == current ? tintedImageWithColor(DlmKeystripUtilities::imageNamed(look->onImage), look->tint)
                                    : DlmKeystripUtilities::imageNamed(look->image);
        // The segments are given images but no titles here, so this description is what carries
        // the answer's name to assistive technology.
        image->setAccessibilityDescription(look->text());
        control.setImage(image, segment);
    }
}

// Passes the pressed segment's status to the delegate, then redraws from the event. The highlight
// thus follows the status the event now holds, not the press itself.
void DlmEventViewKeystrip::eventViewInvitationSelected()
{
    // Responding may lead the delegate to let go of this object, which is still used afterwards.
    const auto hold = refTo(this);
    const int segment = _invitationResponseControl->selectedSegment();
    if (segment < 0)
        return;
    if (const auto delegate = this->delegate())
        delegate->respondWithStatus(
            static_cast<PnParticipantStatus>(_invitationResponseControl->tagForSegment(segment)));
    // Tested after the delegate call, not before, because the delegate may have taken the event
    // away in the meantime, and the redraw dereferences it.
    if (_event)
        _updateEventViewInvitationControl();
}

// Carries the event's values into the picker; _copyEventValuesFromDatePickerKeystrip is the way
// back. All three values are set before the picker refreshes, so it does not draw a mix of two
// events. It requires an event.
void DlmEventViewKeystrip::_updateDatePickerKeystrip()
{
    auto& picker = *_datePickerKeystrip;
    picker.setStartDate(_event->startDate());
    picker.setEndDate(_event->endDate());
    picker.setAllDay(_event->isAllDay());
    picker.updateKeystrip();
}

// Writes all three values back, whichever of them the user touched. Without an event there is
// nothing to write to, though the callers still inform the delegate.
void DlmEventViewKeystrip::_copyEventValuesFromDatePickerKeystrip()
{
    if (!_event)
        return;
    const auto& picker = *_datePickerKeystrip;
    _event->setAllDay(picker.allDay());
    _event->setStartDate(picker.startDate());
    _event->setEndDate(picker.endDate());
}

// Reports a change still in progress; datePickerTimeChanged does the same copying but tells the
// delegate that the change is done.
void DlmEventViewKeystrip::datePickerTimeIsChanging()
{
    _copyEventValuesFromDatePickerKeystrip();
    if (const auto delegate = this->delegate())
        delegate->datePickerIsChanging();
}

void DlmEventViewKeystrip::datePickerTimeChanged()
{
    _copyEventValuesFromDatePickerKeystrip();
    if (const auto delegate = this->delegate())
        delegate->datePickerChanged();
}

// Here only the all-day flag is taken from the picker, and it goes through a helper instead of a
// plain setter; the picker's dates are not copied. The delegate hears of it through the same call
// as a finished time change.
void DlmEventViewKeystrip::datePickerAllDayChanged()
{
    if (_event)
        changeAllDayAndUpdateTimeZoneAndAvailability(_event, _datePickerKeystrip->allDay());
    if (const auto delegate = this->delegate())
        delegate->datePickerChanged();
}

// Without an event the answer is no.
bool DlmEventViewKeystrip::allDayModificationsAllowed()
{
    return _event && _event->allowsAllDayModifications();
}

void DlmEventViewKeystrip::dateTimeFormatChanged()
{
    _datePickerKeystrip->dateTimeFormatChanged();
}

void DlmEventViewKeystrip::showLocationPopover()
{
    if (_eventTimePopoverKeystripItem)
        _eventTimePopoverKeystripItem->dismissPopover(this);
    if (_inviteesPopoverKeystripItem)
        _inviteesPopoverKeystripItem->dismissPopover(this);
}

// Leaves at most the Time popover open among the three fields. If Time was built as a plain
// button, because the inspector was closed at that moment, this only closes the others.
void DlmEventViewKeystrip::showDateTimePopover()
{
    if (_locationPopoverKeystripItem)
        _locationPopoverKeystripItem->dismissPopover(this);
    if (_eventTimePopoverKeystripItem)
        _eventTimePopoverKeystripItem->showPopover(this);
    if (_inviteesPopoverKeystripItem)
        _inviteesPopoverKeystripItem->dismissPopover(this);
}

// Invitees has a popover only if the delegate supplied a strip during init; otherwise this just
// closes the others.
void DlmEventViewKeystrip::showInviteesPopover()
{
    if (_locationPopoverKeystripItem)
        _locationPopoverKeystripItem->dismissPopover(this);
    if (_eventTimePopoverKeystripItem)
        _eventTimePopoverKeystripItem->dismissPopover(this);
    if (_inviteesPopoverKeystripItem)
        _inviteesPopoverKeystripItem->showPopover(this);
}

// Also serves setEvent when the event is taken away, so that no popover stays open over an event
// that is gone. Fields built as plain buttons have no item and are skipped.
void DlmEventViewKeystrip::dismissAllPopovers()
{
    for (const auto& item :
        {_locationPopoverKeystripItem, _eventTimePopoverKeystripItem, _inviteesPopoverKeystripItem}) {
        if (item)
            item->dismissPopover(this);
    }
}

}
