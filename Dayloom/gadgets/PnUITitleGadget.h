#pragma once

#include "Dayloom/DlmSuggestionsFieldDelegate.h"
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

namespace dayloom {

class DlmSuggestionsField;
class JvkEventSuggestion;
class JvkEventSuggestionGenerator;
enum class JvkEventSuggestionOptions;

/// The user-defaults switch that lets a chosen suggestion bring its repeat rules along.
inline constexpr std::string_view CopyRecurrenceRuleForSuggestionsKey = "CopyRecurrenceRuleForSuggestions";

/// The row that edits the title of any object. For an event it suggests stored events with a similar title, and
/// copies the one that is chosen.
class PnUITitleGadget : public PnUISingleViewGadget, public DlmSuggestionsFieldDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<DlmSuggestionsField>& titleField() const { return _titleField; }
    const Ref<DlmSuggestionsField>& textField() const { return _titleField; }

    std::string objectTitle() const;
    bool isObjectEditable() const;
    void updateTitle(const std::string& title);
    /// Writes the field's text into the object.
    void updateObject();

    /// Whether suggestions bring a time with them: for an event within one day, if the host wants it.
    bool wantsTimeDetection() const;
    bool shouldKeepSuggestedEventsOnTheirOriginalCalendar() const;
    /// What the generator is asked for; there must be an event.
    JvkEventSuggestionOptions suggestionOptions() const;

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    bool shouldDisplay() const override { return true; }
    bool needsExpansion() const override { return false; }
    double maxHeight() const override;
    double preferredWidth() const override;
    void setObject(const Ref<PnObject>& object) override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    std::vector<std::string> claimedPboardTypes() const override;
    bool performDragOperation(const UxDraggingInfo& info) override;

    void controlTextDidChange(const UxTextNotification& notification) override;
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override;
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override;
    Ref<UxView> viewForSuggestion(const DlmSuggestion& suggestion) override;
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override;

private:
    void _showSelectionCount(std::int64_t count);
    void _showTitle(const PnViewController& controller);
    void _copySuggestion(const JvkEventSuggestion& suggestion, PnEvent& event) const;

    Ref<DlmSuggestionsField> _titleField;
    Ref<JvkEventSuggestionGenerator> _eventSuggestionGenerator;
    bool _emptyTitleWasShownIfNeeded = false;
};

}
