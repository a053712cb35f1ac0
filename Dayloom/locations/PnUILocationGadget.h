#pragma once

#include "Dayloom/DlmSuggestionsFieldDelegate.h"
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/PnUITokenField.h"
#include "Dayloom/locations/DlmLocationSuggestionResult.h"
#include "Dayloom/people/PnUIFreeBusyInfoCache.h"
#include "contacts/KqAutocompleteResult.h"
#include "zeblink/ZebAutoCompleteOperation.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <map>

namespace dayloom {

class DlmSuggestionsField;
class PnStructuredLocation;
class UxStackView;

/// The event's location row: a field that suggests places as the user types, below a row of tokens for the event's
/// conference rooms. A chosen place, or typed text, is written and saved at once, then looked up in the background
/// and written again, refined, if the event has not changed meanwhile; a chosen room becomes an attendee.
class PnUILocationGadget : public PnUISingleViewGadget,
                           public DlmSuggestionsFieldDelegate,
                           public DlmAutocompleteFieldDelegate,
                           public PnUIAttendeesTokenFieldDelegate,
                           public ZebAutoCompleteDelegate {
public:
    PnUILocationGadget();
    ~PnUILocationGadget() override;
    void init(const Ref<PnViewController>& viewController);

    /// The location field.
    const Ref<DlmSuggestionsField>& textField() const { return _editingField; }
    const Ref<PnUITokenField>& roomTokenField() const { return _roomTokenField; }
    const Ref<UxStackView>& stackView() const { return _stackView; }

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    double maxHeight() const override { return 270.5; }
    double horizontalInset() const override { return -10.0; }
    std::vector<std::string> claimedPboardTypes() const override;
    bool isEditable() const override;
    bool shouldDisplay() const override;
    void setObject(const Ref<PnObject>& object) override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void updateConstraints() override;
    void savePendingChanges() override;

    /// Cancels the room search, if one runs.
    void cancelSearch();
    /// Whether the event has places besides its rooms.
    bool nonRoomLocationExists() const;
    /// Writes typed text as the location and looks it up.
    void addLocationForString(const std::string& text);
    /// Writes a chosen place and refines it.
    void addLocationForSuggestion(const Ref<DlmLocationSuggestionResult>& suggestion);
    /// Adds a chosen room.
    void addLocationForResult(const Ref<KqAutocompleteResult>& result);
    /// Validates and adds one room; answers whether it was added.
    bool addPotentialRoomAttendee(const Ref<PnAttendee>& attendee);
    void updateIntrinsicContentSizeForTokenField();

    // The suggestions field.
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override;
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override;
    std::optional<std::string> subtitleForSuggestion(const DlmSuggestion& suggestion) override;
    Ref<UxView> viewForSuggestion(const DlmSuggestion& suggestion) override;
    /// Places and headers by what they show, rooms only as the same result.
    bool viewShowsSuggestion(const UxView& view, const DlmSuggestion& suggestion) override;
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override;
    UxPoint suggestionsWindowOffset() override { return {-23.0, -3.0}; }
    std::optional<double> suggestionsWindowWidth() override { return 360.0; }

    // Its keys while the list is closed.
    bool deleteInEmptyField() override;
    bool moveUp() override;
    const KqAutocompleteFetchContext* currentFetchRequest() override;

    // The room directory.
    void updatedAutoComplete(ZebAutoCompleteOperation& operation) override;

    // The room tokens.
    Ref<PnEvent> event() override;
    ZebFreeBusyType freeBusyForAttendee(const PnParticipant& participant) override;
    std::optional<std::string> tokenFieldDisplayStringForRepresentedObject(
        UxTokenField& field, const Ref<UxObject>& object) override;
    Ref<UxTokenAttachmentCell> tokenFieldSetUpTokenAttachmentCell(
        UxTokenField& field, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object) override;
    bool tokenFieldHasMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>&) override { return true; }
    Ref<UxMenu> tokenFieldMenuForRepresentedObject(UxTokenField& field, const Ref<UxObject>& object) override;
    bool controlTextViewDoCommand(UxControl& control, UxTextView& textView, UxCommand command) override;

    /// Focuses the room tokens and selects the last.
    void selectLastToken();
    void copyLocation(const Ref<PnAttendee>& room);
    void toggleOptional(const Ref<PnAttendee>& room, bool isOptional);
    void removeAttendee(const Ref<PnAttendee>& room);

    void updateFreeBusyForAttendees(const std::vector<Ref<PnAttendee>>& attendees);
    void updateFreeBusyForAddresses(const std::vector<std::string>& addresses);
    bool isFreeBusySupported() const;

private:
    void _submitResults();
    void _startRoomSearch(const std::string& text);
    void _writeLocation(const Ref<PnStructuredLocation>& location);
    void _recordSuggestionAndSaveChangesIfNeeded(const Ref<PnStructuredLocation>& location,
        const std::string& occurrenceIdentifier, const std::optional<std::string>& writtenTitle,
        const Ref<DlmLocationSuggestionResult>& suggestion);
    std::vector<Ref<PnAttendee>> _sortedTokensPreservingCurrentOrderFromUI(
        const std::vector<Ref<PnAttendee>>& rooms) const;
    void _commitAttendeesPreservingTokenSelection();
    void _freeBusyResponse(const ZebFreeBusyAnswer& answer);
    void _updateFreeBusyWithArray(const ZebFreeBusySpans& spans, const std::string& address);
    void _rebuildTokens();
    void _sessionStatusChanged();

    Ref<UxStackView> _stackView;
    Ref<PnUITokenField> _roomTokenField;
    Ref<UxView> _editingView;
    Ref<DlmSuggestionsField> _editingField;
    PnUIFreeBusyInfoCache _freeBusy;
    Ref<ZebAutoCompleteOperation> _acOperation;
    std::string _lastEventID;
    bool _sortRoomTokensOnNextUpdate = false;
    DlmSuggestionsFoundHandler _suggestionsUpdatedBlock;
    std::optional<std::string> _currentQuery;
    bool _searchingRooms = false;
    std::vector<Ref<DlmLocationSuggestionResult>> _locationResults;
    std::vector<Ref<KqAutocompleteResult>> _roomResults;
    /// What the list was last given for the current query.
    DlmSuggestions _submitted;
    bool _ignoreNextEmptySuggestion = false;
    /// What the field showed when a choice made `_ignoreNextEmptySuggestion` true.
    std::string _textLeftByChoice;
    std::string _currentEditingString;
    std::vector<UxHandle> _refinements;
};

}
