#pragma once

#include "Dayloom/DlmSuggestionsFieldDelegate.h"
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/PnUITokenField.h"
#include "Dayloom/people/PnUIFreeBusyInfoCache.h"
#include "Dayloom/people/PnUIPeopleControlContainer.h"
#include "basework/UxURL.h"
#include "zeblink/ZebAutoCompleteOperation.h"
#include "zeblink/ZebDirectory.h"

#include <map>

namespace dayloom {

class JvkPhoneNumberDescriptionGenerator;
class KqAutocompleteResult;
class PnUIAttendeeFreeBusyInfo;
class PnUIAttendeesGadget;
class PnUIEditingField;
class PnUIPlusButton;
class PnUITextButton;
class UxProgressIndicator;
class UxStackView;
class WqGroup;

/// The invitees row's view.
class PnUIAttendeesControlContainer : public PnUIPeopleControlContainer {
protected:
    std::string accessibilityDescription() const override;
};

/// An event's invitees as tokens that show each one's reply or, before it, whether they are free; below them, while
/// the row can be edited, a field that adds people by name, address or phone number with completion. It takes people
/// dropped and pasted, expands groups into their members, and records whom it added among the recents on commit.
class PnUIAttendeesGadget : public PnUISingleViewGadget,
                            public PnUIAttendeesTokenFieldDelegate,
                            public DlmSuggestionsFieldDelegate,
                            public DlmAutocompleteFieldDelegate,
                            public ZebAutoCompleteDelegate {
public:
    PnUIAttendeesGadget();
    ~PnUIAttendeesGadget() override;
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUITokenField>& attendeesField() const { return _attendeesField; }
    const Ref<PnUIEditingField>& editingField() const { return _editingField; }
    /// The editing field, from which the touch-control strip offers candidates.
    const Ref<PnUIEditingField>& textField() const { return _editingField; }
    const Ref<UxProgressIndicator>& progressIndicator() const { return _progressIndicator; }
    const Ref<PnUIPlusButton>& plusButton() const { return _plusButton; }
    const Ref<PnUITextButton>& linkButton() const { return _linkButton; }

    // The inspector's questions.
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    double maxHeight() const override { return 270.5; }
    double horizontalInset() const override { return -10.0; }
    double horizontalPadding() const override { return 0.0; }
    bool isEditable() const override;
    bool shouldDisplay() const override;
    void setObject(const Ref<PnObject>& object) override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void setExpanded(bool expanded) override;
    void updateConstraints() override;
    std::vector<std::string> claimedPboardTypes() const override;
    bool performDragOperation(const UxDraggingInfo& info) override;
    /// Commits what is typed in the editing field.
    void savePendingChanges() override;
    /// Called by the inspector after each commit: the invitees added since the event was set, and still invited, go
    /// to the recents.
    void addNewAttendeesToRecents();

    /// Adds the invitee, or a group's members; answers whether it did, or will once a group's members have come.
    bool addPotentialAttendeeToEvent(const Ref<PnAttendee>& attendee);
    /// The members to add in place of a group invitee: none when it is no group or has none to add; null when they come
    /// later, from the directory.
    std::optional<std::vector<Ref<PnAttendee>>> expandedAttendeesFromGroupAttendee(
        const Ref<PnAttendee>& attendee, const Ref<WqGroup>& group);
    void selectEditingField();
    void selectLastToken();
    void linkButtonClicked();
    void updateIntrinsicContentSizeForTokenField();

    // Free/busy.
    bool isFreeBusySupported() const;
    void updateFreeBusyForAttendees(const std::vector<Ref<PnAttendee>>& attendees);
    const PnUIFreeBusyInfoCache::Infos& cachedFreeBusyInfo() const { return _freeBusy.infos(); }

    // The pasteboard.
    /// New invitees from what is on it; nothing for what cannot be read.
    std::vector<Ref<PnAttendee>> representedObjectsFromPasteboard(const UxPasteboard& pasteboard) const;
    /// Answers whether the event has another number of invitees afterwards.
    bool updateAttendeesFromPasteboard(const UxPasteboard& pasteboard);
    std::optional<UxTokenObjects> tokenFieldReadFromPasteboard(UxTokenField& field, UxPasteboard& pasteboard) override;
    bool tokenFieldWriteRepresentedObjectsToPasteboard(
        UxTokenField& field, const UxTokenObjects& objects, UxPasteboard& pasteboard) override;

    // Completion.
    std::vector<Ref<KqAutocompleteResult>> matchWithPrefix(std::string_view text);
    KqAutocompleteFetchContext autocompleteContextForEvent() const;
    bool addAttendeesForEditingString(std::string_view text);
    bool addAttendeeForResult(const Ref<KqAutocompleteResult>& result);
    /// A directory search with no text, for a host that offers people before anything is typed.
    std::vector<Ref<KqAutocompleteResult>> suggestedPeopleForEvent();
    void cancelSearch();
    void setKqAutocompleteStore(Ref<KqAutocompleteStore> store);
    const Ref<ZebAutoCompleteOperation>& acOperation() const { return _acOperation; }
    const std::vector<Ref<PnAttendee>>& attendeesAddedInCurrentSession() const
    {
        return _attendeesAddedInCurrentSession;
    }

    // The token field's delegate.
    Ref<PnEvent> event() override;
    ZebFreeBusyType freeBusyForAttendee(const PnParticipant& participant) override;
    bool doubleClickOnTokenCell(const Ref<PnUITokenAttachmentCell>& cell) override;
    std::optional<std::string> tokenFieldDisplayStringForRepresentedObject(
        UxTokenField& field, const Ref<UxObject>& object) override;
    Ref<UxTokenAttachmentCell> tokenFieldSetUpTokenAttachmentCell(
        UxTokenField& field, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object) override;
    bool controlTextViewDoCommand(UxControl& control, UxTextView& textView, UxCommand command) override;
    bool tokenFieldHasMenuForRepresentedObject(UxTokenField& field, const Ref<UxObject>& object) override;
    Ref<UxMenu> tokenFieldMenuForRepresentedObject(UxTokenField& field, const Ref<UxObject>& object) override;

    // The token menu's actions; each item holds its invitee.
    void toggleOptional(UxMenuItem& item);
    void removeAttendee(UxMenuItem& item);
    void copyAddress(UxMenuItem& item);
    void openInWqbook(UxMenuItem& item);
    void addToWqbook(UxMenuItem& item);
    void inviteAgain(UxMenuItem& item);
    void sendEmail(UxMenuItem& item);
    /// The invitee's card in the shared address book, as a file to preview; none without one.
    std::optional<UxURL> glancerURLForAttendee(const PnAttendee& attendee) const;

    // The editing field's delegates.
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override;
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override;
    std::optional<std::string> subtitleForSuggestion(const DlmSuggestion& suggestion) override;
    Ref<UxView> viewForSuggestion(const DlmSuggestion& suggestion) override;
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override;
    void controlTextDidChange(const UxTextNotification& notification) override;
    bool selectAllInEmptyField() override;
    bool deleteInEmptyField() override;
    bool moveUp() override;
    bool readPasteboard(UxPasteboard& pasteboard) override;
    const KqAutocompleteFetchContext* currentFetchRequest() override;

    // The directory search's delegate.
    void updatedAutoComplete(ZebAutoCompleteOperation& operation) override;
    void didBeginNetworkActivity(ZebAutoCompleteOperation& operation) override;
    void didFinishNetworkActivity(ZebAutoCompleteOperation& operation) override;

    /// How long the spinner of a group expansion may turn without an answer.
    static constexpr double secondsGroupExpansionIsAwaited = 30.0;

private:
    void _buildTokenField();
    void _buildEditingRow();
    void _buildStack();
    std::vector<Ref<PnAttendee>> _attendeesToDisplayForEvent(const PnEvent& event) const;
    bool _hasAttendeesToDisplay() const;
    bool _shouldShowEditingField() const;
    bool _shouldShowPlusButton() const;
    bool _shouldShowAvailabilityLink() const;
    std::vector<Ref<PnAttendee>> _sortedAttendeesPreservingCurrentOrderFromAttendees(
        const std::vector<Ref<PnAttendee>>& attendees) const;
    bool _removeTokensInRange(UxRange range);
    void _attendeesFieldFrameDidChange();
    void _sessionStatusChanged();
    /// Answers whether the event's attendee count changed.
    bool _addAttendeesRead(const std::vector<Ref<PnAttendee>>& attendees);
    void _applyPendingPastes();

    /// The completion context of the event, but for the addresses of its other invitees.
    KqAutocompleteFetchContext _autocompleteContextWithoutInvitees(const Ref<PnEvent>& event) const;
    static std::vector<std::string> _otherAddressesAlreadyChosen(const PnEvent& event);

    void _freeBusyResponse(const ZebFreeBusyAnswer& answer);
    void _updateFreeBusyWithArray(const ZebFreeBusySpans& spans, const std::string& address);

    std::string _menuTitleFromWqIdentifierString(const std::string& identifier) const;
    void _previewAttendee(const Ref<PnAttendee>& attendee);
    void _commitAttendeesPreservingTokenSelection();

    void _startProgressIndicator();
    void _stopProgressIndicator();
    void _startProgressIndicatorWithTimeout();
    void _membersArrived(const std::optional<std::vector<ZebGroupMember>>& members, const std::optional<UxError>& error,
        const std::string& address, const std::string& host, const std::string& eventIdentifier);

    Ref<PnUIAttendeesControlContainer> _controlContainer;
    Ref<UxStackView> _stackView;
    Ref<PnUITokenField> _attendeesField;
    double _lastAttendeesFieldWidth = 0;
    Ref<UxView> _editingView;
    Ref<PnUIEditingField> _editingField;
    Ref<UxLayoutConstraint> _editingFieldLeadingConstraint;
    Ref<UxProgressIndicator> _progressIndicator;
    Ref<UxView> _separatorView2;
    Ref<PnUIPlusButton> _plusButton;
    Ref<PnUITextButton> _linkButton;
    PnUIFreeBusyInfoCache _freeBusy;
    std::vector<Ref<PnAttendee>> _attendeesAddedInCurrentSession;
    Ref<ZebAutoCompleteOperation> _acOperation;
    Ref<ZebAutoCompleteOperation> _suggestedPeopleOperation;
    std::optional<std::string> _lastEventID;
    bool _sortAttendeeTokensOnNextUpdate = false;
    bool _canShowAvailabilityButton = false;
    std::unique_ptr<JvkPhoneNumberDescriptionGenerator> _phoneNumberDescriptionGenerator;
    DlmSuggestionsFoundHandler _suggestionsUpdatedBlock;
    std::optional<KqAutocompleteFetchContext> _currentFetchContext;
    /// The event's people as the last search found them, and the addresses of those a search leaves out. They seldom
    /// change while the user types, so a search reads them again only when they do.
    struct PeopleSearchedFor {
        /// The invitees and the organizer.
        std::vector<Ref<PnParticipant>> people;
        std::optional<UxURL> defaultOrganizerAddress;
        std::vector<std::string> otherAddressesAlreadyChosen;
    };
    std::optional<PeopleSearchedFor> _peopleSearchedFor;
    UxHandle _pendingProgressStop;
    /// Pastes into the token field, applied together on the next turn.
    std::vector<Ref<UxPasteboard>> _pendingPastes;
    UxHandle _pendingPasteTurn;
};

}
