/*
 * Offers other times for a meeting in two lists, one for times that suit all invitees and one for
 * times that suit some, and stores the chosen one as the user's proposal. _refreshIfNeeded starts
 * the searcher, whose state changes reach _searcherStateChanged on the main queue; from there
 * updateAvailabilityResults rebuilds the rows. Further rows come one at a time through
 * _showAdditionalTime. _currentProposedStartDate ties it together: it decides which row is marked
 * and whether a new search is needed.
 */
#include "Dayloom/people/PnUINewTimeOptionsGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmControlView.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/Pendraview/PnViewDelegates.h"
#include "basework/UxQueue.h"
#include "basework/dates/UxDateComponents.h"
#include "jvkit/JvkAvailabilityDescriptionGenerator.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxBox.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxStackView.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"

namespace dayloom {
namespace {

Ref<DlmLabel> makeHeading(const Ref<PnViewController>& viewController, const std::string& text)
{
    const auto label = make<DlmLabel>();
    label->setStringValue(text);
    if (viewController)
        label->setFont(viewController->expandedGadgetFont());
    label->setTextColor(PnUIInspectorContext::placeholderTextColor());
    DlmAutoLayout::requireIntrinsicSizeForView(label);
    return label;
}

Ref<UxStackView> makeListStack()
{
    const auto stack = make<UxStackView>();
    stack->setOrientation(UxLayoutOrientation::Vertical);
    stack->setDistribution(UxStackViewDistribution::Fill);
    stack->setAlignment(UxLayoutAttribute::Width);
    // No spacing is needed, because each time row brings its own insets and separator.
    stack->setSpacing(0);
    return stack;
}

}

void PnUINewTimeOptionsGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    // The views must exist before setHasAvailabilityResults below, which writes to both show-more
    // rows.
    _setupViews();
    // The gadget owns the searcher and the searcher holds this callback, so a strong reference
    // would keep both alive for good.
    const Weak<PnUINewTimeOptionsGadget> weakSelf = refTo(this);
    _availabilitySearcher =
        make<PnInviteeAlternativeTimeSearcher>([weakSelf](PnInviteeAlternativeTimeSearcherState state) {
            // The state is handled in a later turn of the main queue, so the searcher may have
            // moved on by then. updateAvailabilityResults allows for that.
            UxQueue::main().async([weakSelf, state] {
                if (const auto self = weakSelf.lock())
                    self->_searcherStateChanged(state);
            });
        });
    _availabilitySearcher->setNoConflictRequired(true);
    setHasAvailabilityResults(false);
    _refreshIfNeeded();
}

void PnUINewTimeOptionsGadget::_setupViews()
{
    const auto controller = viewController();
    _container = make<DlmControlView>();
    _containerStackView = make<UxStackView>();
    _containerStackView->setOrientation(UxLayoutOrientation::Vertical);
    _containerStackView->setAlignment(UxLayoutAttribute::Leading);
    _containerStackView->setDistribution(UxStackViewDistribution::EqualSpacing);
    _containerStackView->setSpacing(14);
    _containerStackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _container->addSubview(_containerStackView);
    // The container may be taller than its content but keeps at least 12 points below it.
    UxLayoutConstraint::activateConstraints({
        _containerStackView->topAnchor().constraintEqualTo(_container->topAnchor(), 6),
        _container->bottomAnchor().constraintGreaterThanOrEqualTo(_containerStackView->bottomAnchor(), 12),
    });
    DlmAutoLayout::spanWidthOfView(_container, _containerStackView, 16);

    using Texts = JvkAvailabilityDescriptionGenerator;
    const Weak<PnUINewTimeOptionsGadget> weakSelf = refTo(this);
    // The order of the lists sets the order on screen: heading and box for all invitees, then
    // heading and box for some.
    for (auto* list : {&_allInvitees, &_someInvitees}) {
        const auto heading = makeHeading(controller,
            list == &_allInvitees ? Texts::allInviteesCanAttendString() : Texts::someInviteesCanAttendString());
        const auto box = make<UxBox>();
        box->setTranslatesAutoresizingMaskIntoConstraints(false);
        list->stackView = makeListStack();
        box->setContentView(list->stackView);
        list->showMoreView = make<PnUIShowMoreOptionView>(controller, weakSelf);
        // The show-more row sits in the bottom gravity and the time rows in the center one.
        // Rebuilding and counting rows depend on that split.
        list->stackView->addView(list->showMoreView, UxStackViewGravity::Bottom);
        _containerStackView->addView(heading, UxStackViewGravity::Center);
        _containerStackView->addView(box, UxStackViewGravity::Center);
        DlmAutoLayout::spanWidthOfView(_containerStackView, box);
    }
    if (const auto scroll = scrollView())
        gadgetView()->widthAnchor().constraintEqualTo(scroll->widthAnchor())->setActive(true);

    // The first and last key views are ones that stay for the gadget's life, so they hold while
    // time rows come and go between them.
    setFirstKeyView(_container);
    setLastKeyView(_someInvitees.showMoreView);
    _restartKeyViewChains();
}

Ref<UxView> PnUINewTimeOptionsGadget::control() const
{
    return _container;
}

std::optional<PnChangeSummary> PnUINewTimeOptionsGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAttendeeAlternateTimeProposal, PnChangedParticipationStatus,
        PnChangedAttendeesAdded, PnChangedAttendeesRemoved, PnChangedAttendeesModified};
}

void PnUINewTimeOptionsGadget::updateWithChanges(const PnChangeSummary*)
{
    // The summary is ignored; the stored proposal and the event are compared with the last known
    // ones instead.
    _refreshIfNeeded();
}

bool PnUINewTimeOptionsGadget::isEditable() const
{
    // A read-only inspector offers no proposals, whatever the event allows.
    const auto event = this->event();
    return event && event->allowsProposedTimeModifications() && event->selfAttendee() && !isReadOnly();
}

void PnUINewTimeOptionsGadget::setHasAvailabilityResults(bool hasResults)
{
    // The flag and the waiting state of both show-more rows are kept in step here, so change them
    // through this method.
    _hasAvailabilityResults = hasResults;
    _allInvitees.showMoreView->setIsWaitingForResults(!hasResults);
    _someInvitees.showMoreView->setIsWaitingForResults(!hasResults);
}

void PnUINewTimeOptionsGadget::_refreshIfNeeded()
{
    const auto event = this->event();
    const auto me = event ? event->selfAttendee() : nullptr;
    const auto stored = me ? me->proposedStartDate() : std::nullopt;
    // The search is skipped when the proposal is the one already known and the event is the one
    // last searched, or there is none. This also covers the user's own choice: its date is
    // remembered before it is stored, so the resulting update doesn't rebuild the lists.
    if (stored == _currentProposedStartDate && (!event || event == _lastSearchedEvent.lock()))
        return;
    _lastSearchedEvent = event;
    _currentProposedStartDate = stored;
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    const auto owners = source ? source->ownerAddresses() : std::vector<std::string>();
    const auto controller = viewController();
    if (const auto delegate = controller ? controller->applicationDelegate() : nullptr) {
        const auto start = delegate->workDayStartMinutes();
        const auto end = delegate->workDayEndMinutes();
        // Both ends are needed; if one is missing, the searcher's work day is left as it was.
        if (start && end)
            _availabilitySearcher->setWorkDay(*start, *end);
    }
    // The first owner address of the account goes along, or nothing if the account has none or the
    // event has no account.
    _availabilitySearcher->resetWithEvent(
        event, owners.empty() ? std::nullopt : std::optional<std::string>(owners.front()));
}

void PnUINewTimeOptionsGadget::_searcherStateChanged(PnInviteeAlternativeTimeSearcherState state)
{
    ZebLog(DlmSharedUx_Log_Inspector_NewTimePropsal, ZebLogLevel::Tracing, "Searcher state updated to %@.",
        PnInviteeAlternativeTimeSearcher::stateAsString(state));
    // One list with three times is enough: 3 and 0 pass, while 2 and 2 do not, although they make
    // four together.
    if (state == PnInviteeAlternativeTimeSearcherState::Finished) {
        // Fewer than three in both lists are not worth offering.
        if (_availabilitySearcher->timesWhenAllAttendeesCanAttend().size() < 3
            && _availabilitySearcher->timesWhenSomeAttendeesCanAttend().size() < 3)
            return;
        setHasAvailabilityResults(true);
        // Called after the flag is set, since the flag decides whether the searcher's times are
        // read at all.
        updateAvailabilityResults();
    } else if (state == PnInviteeAlternativeTimeSearcherState::Idle) {
        // An idle searcher has nothing to offer, so the lists are emptied and the show-more rows
        // go back to waiting.
        setHasAvailabilityResults(false);
        updateAvailabilityResults();
    }
}

void PnUINewTimeOptionsGadget::updateAvailabilityResults()
{
    // A search that has begun again may have found its times before its reset is heard of here.
    _allInvitees.times = _hasAvailabilityResults ? _availabilitySearcher->timesWhenAllAttendeesCanAttend()
                                                 : decltype(_allInvitees.times)();
    _someInvitees.times = _hasAvailabilityResults ? _availabilitySearcher->timesWhenSomeAttendeesCanAttend()
                                                  : decltype(_someInvitees.times)();
    // The marked row is about to be removed. _showAdditionalTime finds it again by its date when
    // it rebuilds the rows.
    _currentProposedTimeOptionView = nullptr;
    for (auto* list : {&_allInvitees, &_someInvitees}) {
        for (const auto& row : list->stackView->viewsInGravity(UxStackViewGravity::Center))
            list->stackView->removeView(row);
        // An earlier round may have hidden the show-more row after its last time, so it is brought
        // back before the list is filled again.
        list->stackView->setVisibilityPriority(UxStackViewVisibilityPriorityMustHold, list->showMoreView);
    }
    // This must come after the rows are removed and before new ones are added, or the key order
    // would run through rows that are gone.
    _restartKeyViewChains();
    // With five times for all and four for some, this shows two rows and one row. With a single
    // time for all, the second call finds nothing left and hides that list's show-more row.
    showAdditionalAllInviteeTime();
    showAdditionalAllInviteeTime();
    showAdditionalSomeInviteeTime();
    updateConstraints();
}

void PnUINewTimeOptionsGadget::showAdditionalAllInviteeTime()
{
    _showAdditionalTime(_allInvitees);
}

void PnUINewTimeOptionsGadget::showAdditionalSomeInviteeTime()
{
    _showAdditionalTime(_someInvitees);
}

void PnUINewTimeOptionsGadget::_showAdditionalTime(List& list)
{
    // The number of rows shown is also the index of the next time: with two rows, times[2]
    // follows. Another kind of view in the center gravity would throw this off.
    const auto shown = list.stackView->viewsInGravity(UxStackViewGravity::Center).size();
    if (shown >= list.times.size()) {
        // A list whose times are all shown has nothing more to offer once results are in.
        list.stackView->setVisibilityPriority(list.showMoreView->isWaitingForResults()
                ? UxStackViewVisibilityPriorityMustHold
                : UxStackViewVisibilityPriorityNotVisible,
            list.showMoreView);
        return;
    }
    const Weak<PnUINewTimeOptionsGadget> weakSelf = refTo(this);
    const auto row = make<PnUINewTimeOptionView>(viewController(), weakSelf, list.times[shown]);
    // Without a proposal no row matches. A proposed time further down the list gets its mark when
    // its row is added.
    if (row->alternativeTime().startDate == _currentProposedStartDate) {
        row->setSelected(true);
        _currentProposedTimeOptionView = row;
    }
    list.stackView->addView(row, UxStackViewGravity::Center);
    // The new row goes between the previous one and the show-more row. With two rows above and one
    // below, the order is container, row, row, show more, row, show more.
    if (const auto latest = list.latestView.lock())
        latest->setNextKeyView(row);
    row->setNextKeyView(list.showMoreView);
    list.latestView = row;
}

void PnUINewTimeOptionsGadget::_restartKeyViewChains()
{
    // For linking, each list starts from the view before it: the first from the container, the
    // second from the first list's show-more row. The links set below are the whole chain while no
    // times are shown.
    _allInvitees.latestView = _container;
    _someInvitees.latestView = _allInvitees.showMoreView;
    _container->setNextKeyView(_allInvitees.showMoreView);
    _allInvitees.showMoreView->setNextKeyView(_someInvitees.showMoreView);
}

std::vector<Ref<PnUINewTimeOptionView>> PnUINewTimeOptionsGadget::_optionViews(const List& list) const
{
    std::vector<Ref<PnUINewTimeOptionView>> rows;
    for (const auto& view : list.stackView->viewsInGravity(UxStackViewGravity::Center))
        rows.push_back(std::static_pointer_cast<PnUINewTimeOptionView>(view));
    return rows;
}

std::vector<Ref<PnUINewTimeOptionView>> PnUINewTimeOptionsGadget::allInviteesOptionViews() const
{
    return _optionViews(_allInvitees);
}

std::vector<Ref<PnUINewTimeOptionView>> PnUINewTimeOptionsGadget::someInviteesOptionViews() const
{
    return _optionViews(_someInvitees);
}

bool PnUINewTimeOptionsGadget::isShowMoreViewVisible(const Ref<PnUIShowMoreOptionView>& view) const
{
    for (const auto* list : {&_allInvitees, &_someInvitees}) {
        // A show-more row is hidden through its priority and stays in the stack, so its presence
        // there says nothing. A view of neither list counts as not visible.
        if (list->showMoreView == view)
            return list->stackView->visibilityPriorityForView(view) > UxStackViewVisibilityPriorityNotVisible;
    }
    return false;
}

void PnUINewTimeOptionsGadget::showMoreOptionsForView(const Ref<PnUIShowMoreOptionView>& view)
{
    // Each press adds at most one time, and a press on an unknown view adds none.
    if (view == _allInvitees.showMoreView)
        showAdditionalAllInviteeTime();
    else if (view == _someInvitees.showMoreView)
        showAdditionalSomeInviteeTime();
    updateConstraints();
}

void PnUINewTimeOptionsGadget::selectAlternativeTimeView(const Ref<PnUINewTimeOptionView>& view)
{
    const auto event = this->event();
    const auto me = event ? event->selfAttendee() : nullptr;
    // This is checked before anything changes, so a refused choice leaves both the marks and the
    // stored proposal alone.
    if (!view || !me || !isEditable())
        return;
    const auto start = view->alternativeTime().startDate;
    // Choosing the proposed time again withdraws it. With 14:00 proposed, choosing 15:00 moves the
    // mark, and choosing 15:00 once more clears it.
    if (start == _currentProposedStartDate) {
        view->setSelected(false);
        _currentProposedTimeOptionView = nullptr;
        _currentProposedStartDate = std::nullopt;
    } else {
        // The old proposal may have no row on show, so there may be no mark to clear.
        if (_currentProposedTimeOptionView)
            _currentProposedTimeOptionView->setSelected(false);
        view->setSelected(true);
        _currentProposedTimeOptionView = view;
        _currentProposedStartDate = start;
    }
    // Start and end are set together, and a withdrawal clears both. An event of an hour and a half
    // proposed for 14:00 gets 15:30 as its end.
    me->setProposedStartDate(_currentProposedStartDate);
    // The proposal keeps the event's length as its clock reads it.
    me->setProposedEndDate(_currentProposedStartDate ? std::optional(event->uxCalendar().dateByAddingComponents(
                               event->durationComponents(), *_currentProposedStartDate))
                                                     : std::nullopt);
    savePartialChange();
    // The choice is complete, so the section folds up if the gadget sits in one.
    if (const auto section = enclosingGadgetContainer())
        section->setExpanded(false);
    if (const auto controller = viewController())
        controller->makeFirstResponder();
}

}
