/*
 * Ties the tokens for a calendar's sharees to a text field with address suggestions, with one
 * object as the delegate of the token field, the editing field and the address search. Their
 * callbacks therefore meet in the gadget and share its fields. Typed text comes in through
 * queryForString, search progress through updatedAutoComplete, and the user's pick through
 * suggestionSelected. Setup takes two steps: the constructor has no arguments, and init then
 * supplies the view controller.
 */
#pragma once

#include "Dayloom/DlmSuggestionsFieldDelegate.h"
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/PnUITokenField.h"
#include "Dayloom/people/PnUIPeopleControlContainer.h"
#include "basework/UxURL.h"
#include "zeblink/ZebAutoCompleteOperation.h"

namespace dayloom {

class DlmLabel;
class PnUIEditingField;
class PnUIPlusButton;
class PnUIShareesGadget;
class UxProgressIndicator;
class UxStackView;

/// The sharees row's view.
class PnUIShareeControlContainer : public PnUIPeopleControlContainer {
protected:
    // Protected, so callers reach it through the base class and not through this type.
    std::string accessibilityDescription() const override;
};

/// The people a calendar is shared with, as tokens under a title line, with a field to share it with more and a menu
/// per token for their access. Calendars shared to the user, or whose sharees cannot change, only show the list.
class PnUIShareesGadget : public PnUISingleViewGadget,
                          public PnUITokenFieldDelegate,
                          public DlmSuggestionsFieldDelegate,
                          public DlmAutocompleteFieldDelegate,
                          public ZebAutoCompleteDelegate {
public:
    PnUIShareesGadget();
    // Declared here and defined elsewhere, so the Ref members can be released where their
    // forward-declared types are complete.
    ~PnUIShareesGadget() override;
    void init(const Ref<PnViewController>& viewController);

    // These accessors return references to the members themselves. Copy the Ref to keep a view
    // beyond the gadget's life or past a change of the member.
    const Ref<PnUITokenField>& shareesField() const { return _shareesField; }
    const Ref<PnUIEditingField>& editingField() const { return _editingField; }
    const Ref<DlmLabel>& titleField() const { return _titleField; }
    const Ref<PnUIPlusButton>& plusButton() const { return _plusButton; }

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    // The height limit, inset and padding are constants, so they stay the same whatever the number
    // of sharees or the expanded state.
    double maxHeight() const override { return 262.5; }
    double horizontalInset() const override { return -10.0; }
    double horizontalPadding() const override { return 0.0; }
    bool isEditable() const override;
    bool shouldDisplay() const override;
    void setObject(const Ref<PnObject>& object) override;
    // The changes come as a pointer, so a caller can pass null, which the reference parameters of
    // the other methods rule out.
    void updateWithChanges(const PnChangeSummary* changes) override;
    void setExpanded(bool expanded) override;
    void updateConstraints() override;
    std::vector<std::string> claimedPboardTypes() const override;
    bool performDragOperation(const UxDraggingInfo& info) override;
    void savePendingChanges() override;

    bool calendarSupportsSharing() const;
    bool isCalendarSharedToMe() const;
    bool shouldShowShareeListAsImmutable() const;
    bool shouldSupportChangeAccess() const;
    void selectEditingField();
    void selectLastToken();
    void updateIntrinsicContentSizeForTokenField();

    // The view does not own its characters: text kept past the call, for instance for a later
    // search, needs its own copy.
    bool addShareeForEditingString(std::string_view text);
    bool addShareeForResult(const Ref<KqAutocompleteResult>& result);
    bool addPotentialShareeToCalendar(const Ref<PnSharee>& sharee);
    // Being const, this reads the pasteboard without changing the gadget's own fields, whereas
    // updateShareesFromPasteboard is free to change them.
    std::vector<Ref<PnSharee>> representedObjectsFromPasteboard(const UxPasteboard& pasteboard) const;
    bool updateShareesFromPasteboard(const UxPasteboard& pasteboard);
    /// For a host: the sharees added since the calendar was set, and still there, go to the recents.
    void addNewShareesToRecents();
    std::optional<UxURL> glancerURLForSharee(const PnSharee& sharee) const;
    /// What the address search is told: the e-mail addresses shared with already, other than the owner's.
    KqAutocompleteFetchContext autocompleteContextForCalendar() const;

    // The token menu's actions.
    void sharingPolicyChanged(UxMenuItem& item);
    void inviteAgain(UxMenuItem& item);
    void removeSharee(UxMenuItem& item);

    // The token field's delegate.
    std::optional<std::string> tokenFieldDisplayStringForRepresentedObject(
        UxTokenField& field, const Ref<UxObject>& object) override;
    Ref<UxTokenAttachmentCell> tokenFieldSetUpTokenAttachmentCell(
        UxTokenField& field, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object) override;
    bool tokenFieldHasMenuForRepresentedObject(UxTokenField& field, const Ref<UxObject>& object) override;
    Ref<UxMenu> tokenFieldMenuForRepresentedObject(UxTokenField& field, const Ref<UxObject>& object) override;
    // An empty optional is distinct from an optional holding an empty list, so "no answer" and "no
    // tokens" can be told apart.
    std::optional<UxTokenObjects> tokenFieldReadFromPasteboard(UxTokenField& field, UxPasteboard& pasteboard) override;
    bool tokenFieldWriteRepresentedObjectsToPasteboard(
        UxTokenField& field, const UxTokenObjects& objects, UxPasteboard& pasteboard) override;
    bool doubleClickOnTokenCell(const Ref<PnUITokenAttachmentCell>& cell) override;
    bool controlTextViewDoCommand(UxControl& control, UxTextView& textView, UxCommand command) override;

    // The editing field's delegates.
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override;
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override;
    std::optional<std::string> subtitleForSuggestion(const DlmSuggestion& suggestion) override;
    Ref<UxView> viewForSuggestion(const DlmSuggestion& suggestion) override;
    // An empty optional stands for no suggestion being selected, so the value must be checked
    // before it is read.
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override;
    void controlTextDidChange(const UxTextNotification& notification) override;
    bool selectAllInEmptyField() override;
    bool deleteInEmptyField() override;
    bool moveUp() override;
    bool readPasteboard(UxPasteboard& pasteboard) override;

    // The address search's delegate.
    void updatedAutoComplete(ZebAutoCompleteOperation& operation) override;
    void didBeginNetworkActivity(ZebAutoCompleteOperation& operation) override;
    void didFinishNetworkActivity(ZebAutoCompleteOperation& operation) override;

private:
    Ref<PnCalendar> _calendar() const;
    bool _hasShareesToDisplay() const;
    bool _shouldShowEditingField() const;
    // Returns a new vector and takes its input as const, so the order of the caller's list is
    // untouched.
    std::vector<Ref<PnSharee>> _sortedShareesPreservingCurrentOrderFromSharees(
        const std::vector<Ref<PnSharee>>& sharees) const;
    std::vector<Ref<KqAutocompleteResult>> _matchWithPrefix(std::string_view text);

    Ref<PnUIShareeControlContainer> _controlContainer;
    Ref<UxStackView> _stackView;
    Ref<UxView> _titleView;
    Ref<DlmLabel> _titleField;
    Ref<PnUITokenField> _shareesField;
    Ref<UxView> _editingView;
    Ref<PnUIEditingField> _editingField;
    Ref<UxLayoutConstraint> _editingFieldLeadingConstraint;
    Ref<UxProgressIndicator> _progressIndicator;
    Ref<PnUIPlusButton> _plusButton;
    // The Ref keeps the search object alive between callbacks, which themselves receive only a
    // plain reference to an operation.
    Ref<ZebAutoCompleteOperation> _acOperation;
    DlmSuggestionsFoundHandler _suggestionsUpdatedBlock;
    // These Refs keep a sharee alive even after the calendar drops it, so presence in this list
    // does not prove that the calendar is still shared with that person.
    std::vector<Ref<PnSharee>> _addedShareesForRecents;
    // Held as an ID and not as a Ref, so it does not keep the calendar alive, and two objects for
    // the same calendar compare equal by value. Empty until an ID is first stored.
    std::optional<std::string> _lastCalendarID;
    // Starts false, so a sort has to be requested by setting it before an update.
    bool _sortTokensOnNextUpdate = false;
    Ref<UxMenuItem> _viewOnlyMenuItem;
    Ref<UxMenuItem> _viewAndEditMenuItem;
};

}
