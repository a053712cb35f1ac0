#pragma once

#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/keystrip/DlmInspectorKeystripDelegates.h"

namespace dayloom {

class DlmEventViewKeystrip;
class PnUIAttendeesGadget;
class PnUIStartTimeGadget;

class PnUIGadget;
class PnUILocationGadget;
class PnUIThreeButtonGadget;
class PnUITitleCalendarCompositeGadget;

/// The inspector of an event. It keeps a draft of uncommitted edits in the store, routes drops to its rows, and
/// holds sudden termination off while it shows an event. A read-only one refuses every action that would edit.
class PnEventViewController : public PnViewController, public PnEventInspecting, public DlmEventViewKeystripDelegate {
public:
    ~PnEventViewController() override;
    void init(Ref<PnViewControllerSettings> settings = nullptr);

    Ref<PnEvent> event() const;
    void setEvent(const Ref<PnEvent>& event);
    /// Repeats the edits of another instance of the shown occurrence; any other event is ignored.
    void updateWithChangesFromEvent(const Ref<PnEvent>& event);

    std::int64_t numOccurrencesSelected() const override { return _numOccurrencesSelected; }
    void setNumOccurrencesSelected(std::int64_t count) { _numOccurrencesSelected = count; }
    /// Kept for the host.
    bool footerVisible() const { return _footerVisible; }
    void setFooterVisible(bool isVisible) { _footerVisible = isVisible; }
    bool isProposedEvent() const override { return _isProposedEvent; }
    bool proposedEvent() const { return _isProposedEvent; }
    void setIsProposedEvent(bool isProposed) { _isProposedEvent = isProposed; }
    /// Withdraws the user's proposal of another time, and commits.
    void cancelProposedEvent();

    // The rows. A mini inspector has only those of the header.

    /// The title and calendar row; its own `titleGadget` edits the title.
    const Ref<PnUITitleCalendarCompositeGadget>& titleGadget() const { return _titleGadget; }
    /// Selects the whole title, with the caret left where it was or put at the end.
    void selectTitleText();
    void selectTitleTextWithTrailingCursor();
    const Ref<PnUIGadgetContainer>& titleLocationContainer() const { return _titleLocationContainer; }
    const Ref<PnUIGadgetContainer>& dateTimeContainer() const { return _dateTimeContainer; }
    /// These are the rows of the separate sections, not their twins in the shared one.
    const Ref<PnUIGadget>& notesGadget() const { return _notesGadget; }
    const Ref<PnUIGadget>& urlGadget() const { return _urlGadget; }
    const Ref<PnUIGadget>& attachmentGadget() const { return _attachmentGadget; }
    const Ref<PnUIThreeButtonGadget>& sendRevertGadget() const { return _sendRevertGadget; }
    const Ref<PnUIThreeButtonGadget>& addIgnoreGadget() const { return _addIgnoreGadget; }

    bool shouldDisplayURLS() const override;
    bool shouldDisplayAttachments() const override;
    const Ref<PnDiff>& diffFromCommitted() const override { return _diffFromCommitted; }

    void setObject(Ref<PnObject> object) override;
    /// Tab then leads from the root view into the title.
    void makeFirstResponder() override;
    bool hasUnsentChanges() const override;
    void updateContainersWithChanges(const PnChangeSummary* changes) override;
    std::optional<PnChangeSummary> oldObjectDidUpdateTo(
        const Ref<PnObject>& oldObject, const Ref<PnObject>& newObject) override;
    bool saveCompleteChangeWithImpliedCommitDecision(bool implied) override;
    bool performDragOperation(const UxDraggingInfo& info) override;
    void objectWasCommitted() override;
    Ref<UxKeystrip> inviteesCandidateKeystrip() override;
    Ref<UxKeystrip> locationCandidateKeystrip() override;
    void selectInspectorLocation() override;
    /// The strip of the inspector's touch controls; none for a mini inspector or one without buttons.
    Ref<UxKeystrip> makeKeystrip() override;
    const Ref<DlmEventViewKeystrip>& eventViewKeystrip() const { return _eventViewKeystrip; }
    void firstResponderChanged(const Ref<UxResponder>& responder) override;
    void dateTimeFormatChanged() override;
    const Ref<PnUIStartTimeGadget>& startTimeGadget() const { return _startTimeGadget; }
    /// The location row, after the title.
    const Ref<PnUILocationGadget>& locationGadget() const { return _locationGadget; }
    /// The invitees row; null in a mini inspector.
    const Ref<PnUIAttendeesGadget>& attendeesGadget() const { return _attendeesGadget; }
    std::optional<std::string> newPlaceholderTitleString() const override;
    std::optional<std::string> emptyPlaceholderTitleString() const override;

    // The touch-control strip's questions and actions

    std::vector<Ref<PnCalendar>> writableCalendars() override;
    void moveToCalendar(const Ref<PnCalendar>& calendar) override;
    bool inspectorIsOpen() override { return true; }
    std::optional<std::string> yupButtonTitle() override;
    std::optional<std::string> nopeButtonTitle() override;
    void yupButtonPressed() override;
    void nopeButtonPressed() override;
    void toggleInspector() override { closeAndCommit(); }
    bool shouldShowInspectorFields() override { return !settings()->miniInspector; }
    void selectInspectorDateTime() override;
    void selectInspectorInvitees() override;
    void datePickerIsChanging() override { savePartialChange(); }
    void datePickerChanged() override { saveCompleteChange(); }
    /// Saves the reply without committing it.
    void respondWithStatus(PnParticipantStatus status) override;
    void deleteEvent() override;
    void reportJunk() override;

protected:
    void applicationWillTerminate() override;

private:
    struct Sections;
    void _buildHeader(Sections& sections);
    void _buildDateAndPeopleSections(Sections& sections);
    void _buildNoteSections(Sections& sections);
    void _buildBody(Sections& sections);
    void _buildFooter(Sections& sections);
    void _setDividerRules(const Sections& sections);
    void _setStandardSpacing(const Sections& sections);
    void _setWideSpacing(const Sections& sections);

    /// The event, unless the inspector is read-only.
    Ref<PnEvent> _eventForEditing() const;
    bool _showsNewEvent() const;
    void _holdSuddenTermination(bool holds);
    /// Opens the strip's popover of the field that has the keyboard, and closes the others.
    void _updateKeystripFirstResponder(const Ref<UxResponder>& responder);

    Ref<PnUITitleCalendarCompositeGadget> _titleGadget;
    Ref<PnUILocationGadget> _locationGadget;
    Ref<PnUIGadgetContainer> _titleLocationContainer;
    Ref<PnUIGadgetContainer> _dateTimeContainer;
    Ref<PnUIStartTimeGadget> _startTimeGadget;
    Ref<PnUIGadgetContainer> _inviteesContainer;
    Ref<PnUIAttendeesGadget> _attendeesGadget;
    Ref<PnUIGadget> _notesGadget;
    Ref<PnUIGadget> _urlGadget;
    Ref<PnUIGadget> _attachmentGadget;
    Ref<PnUIThreeButtonGadget> _sendRevertGadget;
    Ref<PnUIThreeButtonGadget> _addIgnoreGadget;

    Ref<DlmEventViewKeystrip> _eventViewKeystrip;
    Ref<PnDiff> _diffFromCommitted;
    std::int64_t _numOccurrencesSelected = 0;
    bool _footerVisible = false;
    bool _isProposedEvent = false;
    bool _holdsSuddenTermination = false;
};

}
