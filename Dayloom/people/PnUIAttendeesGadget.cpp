/*
 * Runs the invitee row of the event inspector: tokens for the invitees, a line for typing new
 * ones, and a link to check availability. `setObject` resets what belongs to the previous event;
 * `updateWithChanges` reads the event's attendees into the tokens, asks for contacts and free/busy
 * data, and lets `updateConstraints` choose the visible parts. Edits go the other way, into the
 * event and not into the tokens, which follow at the next update. The views are built in `init`,
 * and the other methods rely on them.
 */
#include "Dayloom/people/PnUIAttendeesGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/PnUIPlusButton.h"
#include "Dayloom/PnUITextButton.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "Dayloom/people/PnUIPeopleTokenRow.h"
#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxScopedValue.h"
#include "basework/UxString.h"
#include "contacts/ZebContactProvider.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "jvkit/JvkAttendeeHeuristics.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <algorithm>

namespace dayloom {
namespace {

/// Shared by every row, so that one row's layout pass cannot start another's from inside itself.
bool isUpdatingConstraints = false;

UxTokenObjects objectsOf(const std::vector<Ref<PnAttendee>>& attendees)
{
    return {attendees.begin(), attendees.end()};
}

// The URL as text, which serves to tell addresses apart; an identity without a URL has an empty
// key.
std::string addressKey(const PnIdentity& identity)
{
    const auto URL = identity.URL();
    return URL ? URL->absoluteString() : std::string();
}

}

std::string PnUIAttendeesControlContainer::accessibilityDescription() const
{
    return localizedString("Edit Attendees");
}

PnUIAttendeesGadget::PnUIAttendeesGadget() = default;

PnUIAttendeesGadget::~PnUIAttendeesGadget()
{
    // Others can hold the field and let it outlive the row, so it must not keep the row as its
    // delegate. It is null if `init` was not run.
    if (_attendeesField)
        _attendeesField->setDelegate({});
}

void PnUIAttendeesGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _controlContainer = make<PnUIAttendeesControlContainer>();
    _controlContainer->setGadget(std::static_pointer_cast<PnUIAttendeesGadget>(refTo(this)));
    _phoneNumberDescriptionGenerator = std::make_unique<JvkPhoneNumberDescriptionGenerator>();
    // The order matters: the stack takes in the field and the line built before it,
    // `updateConstraints` does nothing until the stack exists, and the frame observer below needs
    // the field.
    _buildTokenField();
    _buildEditingRow();
    _buildStack();
    updateConstraints();
    setFirstKeyView(_editingField);
    setLastKeyView(_editingField);

    // Posted on any thread, where the row must not be touched, nor released.
    own(UxNotificationCenter::defaultCenter().addObserver(
        ZebSessionStatusChangedNotification, nullptr, [row = weak_from_this()](const UxNotification&) {
            // Just the weak reference is carried over to the main queue. If the row is gone by
            // then, `lock()` gives null and the notification is dropped.
            UxQueue::main().async([row] {
                if (const auto self = std::static_pointer_cast<PnUIAttendeesGadget>(row.lock()))
                    self->_sessionStatusChanged();
            });
        }));
    observe(this, UxViewFrameDidChangeNotification, _attendeesField.get(), [this] { _attendeesFieldFrameDidChange(); });
}

void PnUIAttendeesGadget::_buildTokenField()
{
    _attendeesField =
        PnUIPeopleTokenRow::makeTokenField(std::static_pointer_cast<PnUIGadget>(refTo(this)), viewController());
    // Low resistance lets the layout make the field narrower than its tokens would like, instead
    // of the tokens widening the row.
    _attendeesField->setContentCompressionResistancePriority(250, UxLayoutOrientation::Horizontal);
    _attendeesField->setDelegate(std::static_pointer_cast<PnUITokenFieldDelegate>(refTo(this)));
}

void PnUIAttendeesGadget::_buildEditingRow()
{
    const auto line = PnUIPeopleTokenRow::makeEditingLine(std::static_pointer_cast<PnUIGadget>(refTo(this)),
        viewController(), localizedString("Add Invitees", ""), localizedString("Add invitee"),
        weakly(this, &PnUIAttendeesGadget::selectEditingField));
    _editingView = line.view;
    _editingField = line.field;
    _progressIndicator = line.progressIndicator;
    _plusButton = line.plusButton;
    _editingField->setSuggestionsDelegate(std::static_pointer_cast<DlmSuggestionsFieldDelegate>(refTo(this)));
    _editingField->setAutoCompleteDelegate(std::static_pointer_cast<DlmAutocompleteFieldDelegate>(refTo(this)));
    _editingField->setMinimumQueryLength(1);
}

void PnUIAttendeesGadget::_buildStack()
{
    const auto controller = viewController();
    _separatorView2 = make<UxView>();
    const auto line = make<DlmLayerBackedView>(PnUIInspectorContext::strokeColor(), true);
    line->setTranslatesAutoresizingMaskIntoConstraints(false);
    _separatorView2->addSubview(line);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(8)-[separator2]-(8)-|", {{"separator2", line}});
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[separator2(==1)]|", {{"separator2", line}});

    _linkButton = make<PnUITextButton>();
    _linkButton->setAction(weakly(this, &PnUIAttendeesGadget::linkButtonClicked));
    _linkButton->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Vertical);
    _linkButton->setContentHuggingPriority(1000, UxLayoutOrientation::Horizontal);
    _linkButton->setTitle(localizedString("Check Availability", "Check Availability\u2026", "InlineInspector"),
        controller->contentTextAttributes());

    _stackView = make<UxStackView>();
    _stackView->setOrientation(UxLayoutOrientation::Vertical);
    _stackView->setAlignment(UxLayoutAttribute::Leading);
    _stackView->setSpacing(5.0);
    _stackView->setHuggingPriority(750, UxLayoutOrientation::Vertical);
    _stackView->setViews({_attendeesField, _editingView}, UxStackViewGravity::Top);
    _stackView->setViews({_separatorView2, _linkButton}, UxStackViewGravity::Bottom);
    _stackView->setCustomSpacing(8.0, _editingView);
    _stackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _controlContainer->addSubview(_stackView);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[_stackView]|", {{"_stackView", _stackView}});
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(5)-[_stackView]-(7)-|", {{"_stackView", _stackView}});
    // Leading alignment leaves views at their own width, so these three are stretched one by one.
    // The link button is not, and keeps the width of its title.
    DlmAutoLayout::spanContainerWidthForView(_attendeesField);
    DlmAutoLayout::spanContainerWidthForView(_editingView);
    DlmAutoLayout::spanContainerWidthForView(_separatorView2);
}

// More than the attendees matters here: the time of the event bears on free/busy data, and the
// calendar helps decide whether the availability link is offered.
std::optional<PnChangeSummary> PnUIAttendeesGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAttendeesAdded, PnChangedAttendeesRemoved, PnChangedAttendeesModified,
        PnChangedAllDay, PnChangedStartDate, PnChangedEndDate, PnChangedPrivacy, PnChangedParticipationStatus,
        PnChangedCalendar};
}

Ref<UxView> PnUIAttendeesGadget::control() const
{
    return _controlContainer;
}

bool PnUIAttendeesGadget::isEditable() const
{
    const auto event = as<PnEvent>(item());
    return event && event->allowsAttendeesModifications() && !isReadOnly();
}

// An event without invitees still shows the row if it can be edited, since the first one is added
// here; a read-only event without invitees does not.
bool PnUIAttendeesGadget::shouldDisplay() const
{
    const auto event = as<PnEvent>(item());
    return event && (isEditable() || _hasAttendeesToDisplay()) && !shouldSuppressAttendeeModification(event)
        && !isInProposedEventController();
}

// Works on a copy, so the event keeps its attendees. The organizer is left out when the user may
// act as such; otherwise an organizer who is also an attendee stays in. This list answers whether
// there is anyone to display, while the tokens come from the heuristics in `updateWithChanges`.
std::vector<Ref<PnAttendee>> PnUIAttendeesGadget::_attendeesToDisplayForEvent(const PnEvent& event) const
{
    auto attendees = event.attendees();
    std::erase_if(attendees, [&](const Ref<PnAttendee>& attendee) {
        return attendee->participantType() == PnParticipantType::Room
            || (event.currentUserMayActAsOrganizer() && event.organizerIsRepresentedByAttendee(attendee));
    });
    return attendees;
}

bool PnUIAttendeesGadget::_hasAttendeesToDisplay() const
{
    const auto event = as<PnEvent>(item());
    return event && !_attendeesToDisplayForEvent(*event).empty();
}

// Even a collapsed row shows the line while there is nobody to display, so that a first invitee
// can be added; after that, the row must be expanded.
bool PnUIAttendeesGadget::_shouldShowEditingField() const
{
    const auto event = as<PnEvent>(item());
    return event && event->allowsAttendeesModifications() && !isReadOnly()
        && (isExpanded() || !_hasAttendeesToDisplay());
}

bool PnUIAttendeesGadget::_shouldShowPlusButton() const
{
    return _shouldShowEditingField() && _hasAttendeesToDisplay();
}

bool PnUIAttendeesGadget::_shouldShowAvailabilityLink() const
{
    const auto event = as<PnEvent>(item());
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    // A source implies a calendar and an event, so this test also makes the uses of `event` below
    // valid.
    if (!_canShowAvailabilityButton || isReadOnly() || !source || !isExpanded())
        return false;
    // A user who was invited and can forward the event gets no link, even if the conditions below
    // hold.
    const bool forwardsAsInvitee =
        source->supports(PnSourceCapability::Forwarding) && event->isOrganizedBySomeoneElse() && event->selfAttendee();
    const auto type = source->sourceType();
    return !forwardsAsInvitee && (type == PnSourceType::Exchange || type == PnSourceType::VozDAV)
        && _hasAttendeesToDisplay() && event->allowsAttendeesModifications() && isFreeBusySupported();
}

void PnUIAttendeesGadget::updateConstraints()
{
    // The flag is shared, so a call made from inside another row's layout pass returns here
    // without doing anything.
    if (isUpdatingConstraints || !_stackView)
        return;
    const UxScopedValue guard(isUpdatingConstraints, true);
    const bool hasInvitees = _hasAttendeesToDisplay();
    std::vector<Ref<UxView>> visible;
    if (hasInvitees)
        visible.push_back(_attendeesField);
    if (_shouldShowEditingField()) {
        // The old constraint must go first: both fix the leading edge of the same field, and two
        // equalities with different anchors would conflict.
        if (_editingFieldLeadingConstraint)
            _editingFieldLeadingConstraint->setActive(false);
        _plusButton->setHidden(!hasInvitees);
        // The field starts 6 after the plus button, or 10 from the edge of the line when the
        // button is hidden.
        _editingFieldLeadingConstraint = hasInvitees
            ? DlmAutoLayout::alignView(_editingField, UxLayoutAttribute::Leading, UxLayoutRelation::Equal, _plusButton,
                UxLayoutAttribute::Trailing, 6)
            : DlmAutoLayout::alignView(_editingField, UxLayoutAttribute::Leading, UxLayoutRelation::Equal, _editingView,
                UxLayoutAttribute::Leading, 10);
        visible.push_back(_editingView);
    }
    if (_shouldShowAvailabilityLink()) {
        visible.push_back(_separatorView2);
        visible.push_back(_linkButton);
    }
    for (const auto& view : std::vector<Ref<UxView>>{_attendeesField, _editingView, _separatorView2, _linkButton}) {
        const bool isVisible = std::ranges::find(visible, view) != visible.end();
        // A detached view keeps its place among the subviews, and would be drawn where it last was.
        view->setHidden(!isVisible);
        _stackView->setVisibilityPriority(
            isVisible ? UxStackViewVisibilityPriorityMustHold : UxStackViewVisibilityPriorityNotVisible, view);
    }
    PnUISingleViewGadget::updateConstraints();
}

void PnUIAttendeesGadget::setObject(const Ref<PnObject>& object)
{
    const auto controller = viewController();
    const auto delegate = controller ? controller->applicationDelegate() : nullptr;
    _canShowAvailabilityButton = delegate && delegate->canOpenAvailabilityPanel();
    const auto identifier = object ? std::optional(object->uniqueIdentifier()) : std::nullopt;
    // The first event, and one that differs from the last, gets a fresh sort. The same event set
    // again leaves the flag as it was, so that the tokens need not change places.
    if (!_lastEventID || identifier != _lastEventID)
        _sortAttendeeTokensOnNextUpdate = true;
    _lastEventID = identifier;
    const auto event = as<PnEvent>(object);
    if (event && event->allowsAttendeesModifications()) {
        setFirstKeyView(_editingField);
        setLastKeyView(_editingField);
    } else {
        setFirstKeyView(_attendeesField);
        setLastKeyView(_attendeesField);
    }
    // Cleared before the base class takes the object, so that whatever it sets off finds none of
    // the previous event's results.
    _freeBusy.removeAll();
    _attendeesAddedInCurrentSession.clear();
    _peopleSearchedFor.reset();
    PnUISingleViewGadget::setObject(object);
}

void PnUIAttendeesGadget::updateWithChanges(const PnChangeSummary* changes)
{
    // An invitee may have been changed where it stands.
    _peopleSearchedFor.reset();
    const auto event = this->event();
    if (!event)
        return;
    auto list = JvkAttendeeHeuristics::sortedHumanAttendeesToDisplayForEvent(
        *event, JvkAttendeeHeuristicsOptions::OmitRooms | JvkAttendeeHeuristicsOptions::OmitOrganizer);
    // The flag is read and lowered in one step, so a fresh sort lasts for one update. Later
    // updates keep the invitees in the order on screen.
    if (std::exchange(_sortAttendeeTokensOnNextUpdate, false) == false)
        list = _sortedAttendeesPreservingCurrentOrderFromAttendees(list);
    const auto objects = objectsOf(list);
    // Compared before the field is emptied below, which would make the lists differ.
    const bool unchanged = objects == _attendeesField->objectValue();
    // A changed invitee can be the same object as before, and the lists then compare equal.
    // Emptying the field first makes it take the tokens as new.
    if (changes && changes->contains(PnChangedAttendeesModified))
        _attendeesField->setObjectValue({});
    _attendeesField->setIsExpanded(isExpanded());
    _attendeesField->setObjectValue(objects);

    std::vector<std::string> addresses;
    std::vector<std::string> numbers;
    for (const auto& attendee : list) {
        if (const auto address = attendee->emailAddress())
            addresses.push_back(*address);
        if (const auto number = attendee->phoneNumber())
            numbers.push_back(*number);
    }
    // The people returned are not used here; the calls just put the question to the provider, once
    // for the addresses and once for the numbers. Empty lists are not sent.
    const auto provider = ZebContactProvider::defaultProvider();
    if (!addresses.empty())
        provider->peopleWithEmailAddresses(addresses);
    if (!numbers.empty())
        provider->peopleWithPhoneNumbers(numbers);

    if (event->organizedByMe() && event->isEditable() && isFreeBusySupported()) {
        // Invitees who accepted, declined or answered tentatively have replied, and their
        // availability is not asked for. The full attendee list is used, so rooms are covered
        // although they have no token.
        auto undecided = event->attendees();
        std::erase_if(undecided, [](const Ref<PnAttendee>& attendee) {
            const auto status = attendee->participantStatus();
            return status == PnParticipantStatus::Accepted || status == PnParticipantStatus::Declined
                || status == PnParticipantStatus::Tentative;
        });
        updateFreeBusyForAttendees(undecided);
    }
    updateConstraints();
    // The same tokens take the same room, so the field is measured again when the list differs.
    if (!unchanged)
        updateIntrinsicContentSizeForTokenField();
}

std::vector<Ref<PnAttendee>> PnUIAttendeesGadget::_sortedAttendeesPreservingCurrentOrderFromAttendees(
    const std::vector<Ref<PnAttendee>>& attendees) const
{
    return PnUIPeopleTokenRow::inShownOrder(attendees, _attendeesField->objectValue(),
        [](const PnAttendee& attendee) { return attendee.nameUsingAddressAsBackup(); });
}

void PnUIAttendeesGadget::setExpanded(bool expanded)
{
    PnUISingleViewGadget::setExpanded(expanded);
    _editingField->setEditable(expanded);
    _editingField->setSelectable(expanded);
    _attendeesField->setIsExpanded(expanded);
    // Text that was typed but not entered is dropped, on expanding and on collapsing alike.
    _editingField->setStringValue({});
    const auto window = _editingField->window();
    // Collapsing makes the field uneditable, so an open editor in it has to give up the focus.
    if (!expanded && window && _editingField->currentEditor())
        window->makeFirstResponder(nullptr);
    // Lets invitees added meanwhile fall into their sorted places at the next update.
    _sortAttendeeTokensOnNextUpdate = true;
}

void PnUIAttendeesGadget::updateIntrinsicContentSizeForTokenField()
{
    PnUIPeopleTokenRow::fitTokenFieldToWidth(*_attendeesField, _controlContainer->frame().width);
}

void PnUIAttendeesGadget::_attendeesFieldFrameDidChange()
{
    const auto width = _attendeesField->frame().width;
    // The tokens are fitted to a width; a move or a change of height alone needs no new fit.
    if (width == _lastAttendeesFieldWidth)
        return;
    updateIntrinsicContentSizeForTokenField();
    _lastAttendeesFieldWidth = width;
}

Ref<PnEvent> PnUIAttendeesGadget::event()
{
    return as<PnEvent>(item());
}

std::optional<std::string> PnUIAttendeesGadget::tokenFieldDisplayStringForRepresentedObject(
    UxTokenField&, const Ref<UxObject>& object)
{
    const auto participant = as<PnParticipant>(object);
    if (!participant)
        return std::nullopt;
    return JvkAttendeeDescriptionGenerator::displayNameForParticipant(
        *participant, event(), JvkAttendeeDescriptionOptions::IncludeRole);
}

Ref<UxTokenAttachmentCell> PnUIAttendeesGadget::tokenFieldSetUpTokenAttachmentCell(
    UxTokenField&, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object)
{
    const auto participant = as<PnParticipant>(object);
    return _freeBusy.tokenCellForParticipant(_attendeesField, proposed, object, event(),
        participant ? std::optional(addressKey(*participant)) : std::nullopt);
}

// Returns whether anything was removed. An invitee that the event does not let go is passed over,
// and the others in the range are still removed. The change is saved once, after the last removal.
bool PnUIAttendeesGadget::_removeTokensInRange(UxRange range)
{
    const auto event = this->event();
    const auto tokens = _attendeesField->objectValue();
    if (!event || range.length == 0 || !isEditable())
        return false;
    std::vector<Ref<PnAttendee>> selected;
    for (auto index = range.location; index < range.end() && index < tokens.size(); ++index) {
        if (auto attendee = as<PnAttendee>(tokens[index]))
            selected.push_back(std::move(attendee));
    }
    bool removedAny = false;
    for (const auto& attendee : selected) {
        if (event->allowsAttendeeRemoval(attendee)) {
            event->removeAttendee(attendee);
            removedAny = true;
        }
    }
    if (!removedAny)
        return false;
    saveCompleteChange();
    const auto window = _attendeesField->window();
    // `tokens` still holds the list from before the removal. If the range touched the first or
    // last token, focus moves to the typing line; otherwise the token before the gap is selected.
    // Of 5 tokens, deleting {2, 1} selects {1, 1}, while {3, 2} ends at 5 and moves to the line.
    // Because location 0 is caught here, the subtraction below cannot wrap around.
    if (range.location == 0 || range.end() >= tokens.size()) {
        if (window)
            window->makeFirstResponder(_editingField);
    } else {
        _attendeesField->selectTokensInRange({range.location - 1, 1});
    }
    return true;
}

bool PnUIAttendeesGadget::controlTextViewDoCommand(UxControl&, UxTextView& textView, UxCommand command)
{
    const auto range = textView.selectedRange();
    switch (command) {
    case UxCommand::DeleteBackward:
    case UxCommand::DeleteForward:
    case UxCommand::DeleteWordBackward:
    case UxCommand::DeleteWordForward: return _removeTokensInRange(range);
    default:
        return PnUIPeopleTokenRow::moveSelection(*_attendeesField, *_editingField, command, range, isEditable())
            .value_or(false);
    }
}

void PnUIAttendeesGadget::selectLastToken()
{
    PnUIPeopleTokenRow::selectLastToken(*_attendeesField);
}

// Deleting in the empty line selects the last invitee instead of removing it; a further delete
// goes through `controlTextViewDoCommand`, which removes the selection.
bool PnUIAttendeesGadget::deleteInEmptyField()
{
    selectLastToken();
    return true;
}

bool PnUIAttendeesGadget::moveUp()
{
    selectLastToken();
    return true;
}

bool PnUIAttendeesGadget::selectAllInEmptyField()
{
    return PnUIPeopleTokenRow::selectAllTokens(*_attendeesField);
}

void PnUIAttendeesGadget::controlTextDidChange(const UxTextNotification&)
{
    PnUIPeopleTokenRow::editingTextDidChange({_editingView, _editingField, _progressIndicator, _plusButton});
}

void PnUIAttendeesGadget::selectEditingField()
{
    if (const auto window = gadgetView() ? gadgetView()->window() : nullptr)
        window->makeFirstResponder(_editingField);
}

void PnUIAttendeesGadget::savePendingChanges()
{
    if (isEditable())
        suggestionSelected(std::nullopt);
}

void PnUIAttendeesGadget::linkButtonClicked()
{
    const auto controller = viewController();
    const auto delegate = controller ? controller->applicationDelegate() : nullptr;
    const auto event = this->event();
    if (_canShowAvailabilityButton && delegate && event)
        delegate->openAvailabilityPanelForEvent(event);
}

// Adds one invitee, or the members of a group. The result is false when a group turned out empty,
// or the invitee is invalid or already there. Unlike `_removeTokensInRange`, this does not save
// the change, which is left to the caller.
bool PnUIAttendeesGadget::addPotentialAttendeeToEvent(const Ref<PnAttendee>& attendee)
{
    const auto event = this->event();
    if (!attendee || !event)
        return false;
    const bool isGroup = attendee->participantType() == PnParticipantType::Group;
    const auto group = wqGroup(*attendee);
    bool failed = false;
    if (group || isGroup) {
        const auto members = expandedAttendeesFromGroupAttendee(attendee, group);
        // No list is different from an empty one: it ends the call as handled, while an empty list
        // is a failure.
        if (!members)
            return true;
        if (members->empty()) {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tried to add invalid group: %@",
                attendee->nameUsingAddressAsBackup());
            failed = true;
        }
        // Each member takes the whole path again, so groups inside groups are expanded and
        // duplicates refused. A refused member does not alter the result for the group.
        for (const auto& member : *members)
            addPotentialAttendeeToEvent(member);
    }
    // A participant of type group stands for its members and is not itself added. One recognised
    // just by its "wq" URL goes on to the checks below.
    if (isGroup) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Not adding group to attendees: %@",
            attendee->nameUsingAddressAsBackup());
        return !failed;
    }
    if (!event->isValidAttendee(attendee, event->calendar())) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tried to invalid attendee %@",
            attendee->nameUsingAddressAsBackup());
        failed = true;
    }
    if (failed)
        return false;
    const auto key = lowercased(addressKey(*attendee));
    const auto existing = event->attendees();
    if (std::ranges::any_of(existing, [&](const auto& other) { return lowercased(addressKey(*other)) == key; })) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tried to add duplicate attendee %@",
            attendee->nameUsingAddressAsBackup());
        return false;
    }
    if (event->isOrganizedBySomeoneElse())
        attendee->setParticipantRole(PnParticipantRole::Optional);
    event->addAttendee(attendee);
    updateFreeBusyForAttendees({attendee});
    _attendeesAddedInCurrentSession.push_back(attendee);
    return true;
}

// Without a change summary, `updateWithChanges` still goes through the whole refresh, so free/busy
// support and the availability link are judged anew.
void PnUIAttendeesGadget::_sessionStatusChanged()
{
    // Whenever it displays, not only when it did at the last update: it may have come back since.
    if (shouldDisplay())
        updateWithChanges(nullptr);
}

}
