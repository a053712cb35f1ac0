/*
 * Answers the inspector's buttons and touch-control strip: reply, junk, calendar move, delete, and
 * one yes and one no button. The methods that change the event fetch it through
 * _eventForEditing(), whose null in a read-only inspector ends them early. The titles and presses
 * of the two buttons test the same things in the same order, first the send/revert row, then the
 * add/ignore row, then whether the event is new, so the chains must change together.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUICalendarListSorter.h"
#include "basework/UxFormat.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

namespace dayloom {
namespace {

bool isShown(const Ref<PnUIThreeButtonGadget>& row)
{
    // Both rows stay null in a mini inspector, which builds no footer.
    return row && row->shouldDisplay();
}

}

Ref<PnEvent> PnEventViewController::_eventForEditing() const
{
    return isReadOnly() ? nullptr : event();
}

bool PnEventViewController::_showsNewEvent() const
{
    return event() && event()->isNew();
}

void PnEventViewController::respondWithStatus(PnParticipantStatus status)
{
    const auto event = _eventForEditing();
    if (const auto attendee = event ? event->selfAttendee() : nullptr) {
        attendee->setParticipantStatus(status);
        saveCompleteChangeWithImpliedCommitDecision(true);
    }
}

void PnEventViewController::reportJunk()
{
    const StayAlive alive(*this);
    const auto junk = _eventForEditing();
    const auto decisions = applicationDelegate() ? applicationDelegate()->decisionDelegate() : nullptr;
    // The tests run left to right, so the event is compared after the question was answered. If
    // another event is shown by then, the mark would go to one event and the commit to the other.
    if (!junk || !decisions || !decisions->shouldReportJunk() || junk != event())
        return;
    // This comes before the mark, so that the commit does not carry the draft's other edits along.
    revert();
    junk->setIsJunk(true, false);
    commitObject();
}

void PnEventViewController::cancelProposedEvent()
{
    if (const auto event = _eventForEditing()) {
        // Both ends are cleared before the single commit, so no half proposal is committed.
        event->setProposedEndDate(std::nullopt);
        event->setProposedStartDate(std::nullopt);
        commitObject();
    }
}

void PnEventViewController::deleteEvent()
{
    if (_eventForEditing())
        deleteObject();
}

std::vector<Ref<PnCalendar>> PnEventViewController::writableCalendars()
{
    const auto store = eventStore();
    if (!store)
        return {};
    return sortedCalendarsForEntityType(*store, PnEntityType::Event, &PnCalendar::allowsContentModifications);
}

void PnEventViewController::moveToCalendar(const Ref<PnCalendar>& calendar)
{
    if (const auto event = _eventForEditing()) {
        event->setCalendar(calendar);
        saveCompleteChange();
    }
}

std::optional<std::string> PnEventViewController::yupButtonTitle()
{
    if (isShown(_sendRevertGadget))
        return event()->status() == PnEventStatus::Canceled ? std::nullopt : _sendRevertGadget->thirdButtonTitle();
    if (isShown(_addIgnoreGadget))
        return _addIgnoreGadget->thirdButtonTitle();
    return _showsNewEvent() ? std::nullopt : std::optional(localizedString("Done"));
}

std::optional<std::string> PnEventViewController::nopeButtonTitle()
{
    if (isShown(_sendRevertGadget))
        return _sendRevertGadget->secondButtonTitle();
    if (isShown(_addIgnoreGadget))
        return _addIgnoreGadget->firstButtonTitle();
    // With neither row showing, a new event gets just "Cancel", which deletes it, and an existing
    // one just "Done", which closes and commits.
    return _showsNewEvent() ? std::optional(localizedString("Cancel")) : std::nullopt;
}

void PnEventViewController::yupButtonPressed()
{
    if (isShown(_sendRevertGadget))
        _sendRevertGadget->thirdButtonClicked();
    else if (isShown(_addIgnoreGadget))
        _addIgnoreGadget->thirdButtonClicked();
    else if (!_showsNewEvent())
        closeAndCommit();
}

void PnEventViewController::nopeButtonPressed()
{
    if (isShown(_sendRevertGadget))
        _sendRevertGadget->secondButtonClicked();
    else if (isShown(_addIgnoreGadget))
        _addIgnoreGadget->firstButtonClicked();
    else if (_showsNewEvent())
        deleteEvent();
    else
        revert();
}

}
