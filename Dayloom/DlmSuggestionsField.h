#pragma once

#include "Dayloom/DlmResizingTextField.h"
#include "Dayloom/DlmSuggestionsFieldDelegate.h"
#include "contacts/KqAutocompleteResultWindowBase.h"
#include "paneforge/controls/UxCandidateListKeystripItem.h"

namespace dayloom {

class DlmCandidateKeystrip;

/// Sent up the responder chain by Return while the list is closed.
inline constexpr std::string_view DlmHidePopoverAction = "hidePopover";

/// A text field that asks its delegate for suggestions while the user types, lists them in a window below itself and
/// offers them on the touch-control strip. Its `zebDelegate` is always a controller of its own.
class DlmSuggestionsField : public DlmResizingTextField,
                            public KqAutocompleteResultWindowDelegate,
                            public UxCandidateListKeystripItemDelegate {
public:
    void init(bool resizeEnabled = false);

    Ref<DlmSuggestionsFieldDelegate> suggestionsDelegate() const { return _suggestionsDelegate.lock(); }
    void setSuggestionsDelegate(Weak<DlmSuggestionsFieldDelegate> delegate);
    Ref<DlmAutocompleteFieldDelegate> autoCompleteDelegate() const { return _autoCompleteDelegate.lock(); }
    void setAutoCompleteDelegate(Weak<DlmAutocompleteFieldDelegate> delegate);

    /// The list may have no highlighted row.
    bool suggestionsAreOptional() const { return _suggestionsAreOptional; }
    void setSuggestionsAreOptional(bool optional);
    bool queryInBecomeFirstResponder() const { return _queryInBecomeFirstResponder; }
    void setQueryInBecomeFirstResponder(bool query) { _queryInBecomeFirstResponder = query; }
    /// A click into the field selects all of its text.
    bool selectAllInBecomeFirstResponder() const { return _selectAllInBecomeFirstResponder; }
    void setSelectAllInBecomeFirstResponder(bool selectAll) { _selectAllInBecomeFirstResponder = selectAll; }
    /// The highlighted suggestion is completed in the text.
    bool updateTextWithSelectedSuggestion() const { return _updateTextWithSelectedSuggestion; }
    void setUpdateTextWithSelectedSuggestion(bool update) { _updateTextWithSelectedSuggestion = update; }
    /// The list has no lines between its rows. Set it before the list is first needed.
    bool autocompleteStyle() const { return _autocompleteStyle; }
    void setAutocompleteStyle(bool autocompleteStyle) { _autocompleteStyle = autocompleteStyle; }
    /// In UTF-16 units.
    std::size_t minimumQueryLength() const { return _minimumQueryLength; }
    void setMinimumQueryLength(std::size_t length) { _minimumQueryLength = length; }
    bool shouldLogSuggestionAccuracy() const { return _shouldLogSuggestionAccuracy; }
    void setShouldLogSuggestionAccuracy(bool log) { _shouldLogSuggestionAccuracy = log; }
    bool suppressKeystrip() const { return _suppressKeystrip; }
    void setSuppressKeystrip(bool suppress) { _suppressKeystrip = suppress; }
    /// While there are no suggestions, the strip offers the field's own text.
    bool showStringValueInKeystrip() const { return _showStringValueInKeystrip; }
    void setShowStringValueInKeystrip(bool show) { _showStringValueInKeystrip = show; }

    /// Kept for the host.
    const Ref<UxScrollView>& scrollView() const { return _scrollView; }
    void setScrollView(Ref<UxScrollView> scrollView) { _scrollView = std::move(scrollView); }
    const Ref<UxLayoutConstraint>& scrollHeight() const { return _scrollHeight; }
    void setScrollHeight(Ref<UxLayoutConstraint> constraint) { _scrollHeight = std::move(constraint); }
    const Ref<UxLayoutConstraint>& maxScrollHeight() const { return _maxScrollHeight; }
    void setMaxScrollHeight(Ref<UxLayoutConstraint> constraint) { _maxScrollHeight = std::move(constraint); }

    // Queries

    bool isEditing() const { return _isEditing; }
    /// From `initiateQuery` until the final batch.
    bool isDirectRequest() const { return _isDirectRequest; }
    bool suggestionWasChosen() const { return _suggestionWasChosen; }
    bool wantsQuerySuggestions() const;
    /// Whether the strip wants suggestions although nothing has been typed.
    bool wantsZKWSuggestions() const;
    /// Asks whatever the length of the text.
    void initiateQuery();
    void initiateQueryIfNeeded();
    void updateWithSuggestions(const DlmSuggestions& suggestions);
    void clearSuggestions() { updateWithSuggestions({}); }

    // The list

    /// Made on first use.
    const Ref<KqAutocompleteResultWindowBase>& suggestionWindow();
    bool isSuggestionWindowVisible() const;
    void hideSuggestionsWindow();
    /// Shows or hides the list, as its results and the text ask.
    void updateSuggestionWindow();
    /// Those of the list's results that are texts.
    std::vector<std::string> suggestions() const;
    std::optional<DlmSuggestion> selectedSuggestion() const;
    std::optional<std::size_t> indexOfSelectedSuggestion() const;
    /// Answers whether a suggestion was highlighted.
    bool chooseSelected();
    /// The suggestion with the part that matches the prefix written as the prefix is.
    static std::string suggestionStringPreservingPrefix(std::string_view suggestion, std::string_view prefix);

    void selectionDidChange(const std::optional<DlmSuggestion>& suggestion) override;
    void selectedResult(const std::optional<DlmSuggestion>& suggestion) override;
    Ref<UxView> viewForResult(const DlmSuggestion& suggestion) override;
    bool viewShowsResult(const UxView& view, const DlmSuggestion& suggestion) override;
    std::string currentPrefix() override;

    // The strip

    /// Null until the strip has been asked for.
    const Ref<DlmCandidateKeystrip>& candidateKeystrip() const { return _candidateKeystrip; }
    Ref<UxKeystrip> keystrip() override;
    Ref<UxKeystrip> makeKeystrip() override;
    void candidateListKeystripItemBeginSelectingCandidate(Item& item, Index index) override;
    void candidateListKeystripItemChangeSelection(Item& item, Index from, Index to) override;
    void candidateListKeystripItemEndSelectingCandidate(Item& item, Index index) override;

    void setStringValue(std::string text) override;
    bool becomeFirstResponder() override;
    void mouseDown(const UxEvent& event) override;
    void textDidBeginEditing(const UxTextNotification& notification) override;
    UxAccessibilityElements accessibilitySharedFocusElements() override;

protected:
    virtual Ref<KqAutocompleteResultWindowBase> newSuggestionWindow();
    virtual Ref<DlmResizingTextFieldDelegate> createSuggestionController();
    virtual void updateSuggestionWindowWithSuggestions(const DlmSuggestions& suggestions);
    virtual void updateWindowFrameOrigin();
    /// The text that completes what was typed to a suggestion which begins with it.
    virtual std::string completionOfPrefix(const std::string& suggestion, const std::string& prefix);

    bool hasSuggestionWindow() const { return _suggestionWindow != nullptr; }
    /// Hangs the list at the offset from the field's bottom left corner.
    void placeSuggestionWindow(UxPoint offset);

private:
    friend class DlmSuggestionsFieldController;

    void _endEditingSpan();
    void _updateKeystripWithSuggestions(const DlmSuggestions& suggestions);
    void _updateKeystripWithOwnText();
    std::optional<DlmSuggestion> _candidateAtIndex(Index index) const;

    Weak<DlmSuggestionsFieldDelegate> _suggestionsDelegate;
    Weak<DlmAutocompleteFieldDelegate> _autoCompleteDelegate;
    Ref<KqAutocompleteResultWindowBase> _suggestionWindow;
    Ref<UxLayoutConstraint> _leastWindowWidth;
    Ref<DlmCandidateKeystrip> _candidateKeystrip;
    bool _isEditing = false;
    bool _isDirectRequest = false;
    bool _suggestionWasChosen = false;
    bool _suggestionsAreOptional = false;
    bool _queryInBecomeFirstResponder = false;
    bool _selectAllInBecomeFirstResponder = false;
    bool _updateTextWithSelectedSuggestion = false;
    bool _autocompleteStyle = false;
    std::size_t _minimumQueryLength = 0;
    bool _shouldLogSuggestionAccuracy = false;
    bool _suppressKeystrip = false;
    bool _showStringValueInKeystrip = false;
    Ref<UxScrollView> _scrollView;
    Ref<UxLayoutConstraint> _scrollHeight;
    Ref<UxLayoutConstraint> _maxScrollHeight;
};

}
