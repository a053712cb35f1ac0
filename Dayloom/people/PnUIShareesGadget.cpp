/*
 * Shows the people a calendar is shared with as tokens, and lets the user add or remove them,
 * change their access or invite them again. Typed text, suggestions, pastes and drops all end in
 * addPotentialShareeToCalendar, which turns away the owner and duplicates; its callers then save.
 * The calendar holds the list, and updateWithChanges refills the tokens from it, keeping the order
 * on screen unless setExpanded or a different calendar in setObject asks for a fresh one. Search
 * results reach the typing field through the handler that queryForString stores. People added are
 * noted for addNewShareesToRecents until setObject clears them.
 */
#include "Dayloom/people/PnUIShareesGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIAutocompleteView.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/PnUIPlusButton.h"
#include "Dayloom/PnUIShareeTokenAttachmentCell.h"
#include "Dayloom/people/PnShareeAdditions.h"
#include "Dayloom/people/PnUIPeopleTokenRow.h"
#include "basework/UxFiles.h"
#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxPhoneNumbers.h"
#include "basework/UxQueue.h"
#include "basework/UxScopedValue.h"
#include "basework/UxString.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/KqAutocompleteResult.h"
#include "contacts/MzEmailAddressLists.h"
#include "contacts/WqBookAccess.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnSource.h"
#include "preview/PvPreviewBubble.h"
#include "zebcore/ZebAddresses.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace dayloom {
namespace {

// One flag for all rows of this class, not one for each: while any of them is inside
// updateConstraints, a nested call on any other goes straight to the base class.
bool isUpdatingConstraints = false;

std::string inlineInspectorString(std::string_view key)
{
    return localizedString(key, "", "InlineInspector");
}

// The form in which addresses are compared, so that capitals and surrounding blanks make no second
// person. It serves comparison only; the calendar gets the address as it was given.
std::string comparableAddress(std::string_view address)
{
    return lowercased(trimWhiteSpace(address));
}

// Null when the address book may not be used, when the sharee has no email address, or when no
// card has it. A sharee known by phone number alone is therefore not found. If several cards carry
// the address, the first one the book gives is taken.
Ref<WqPerson> personInWqbook(const PnSharee& sharee)
{
    const auto book = sharedWqbookIfAllowed();
    const auto email = sharee.emailAddress();
    if (!book || !email)
        return nullptr;
    const auto people = book->peopleWithValue(*email, WqProperty::Email);
    return people.empty() ? nullptr : people.front();
}

}

std::string PnUIShareeControlContainer::accessibilityDescription() const
{
    return localizedString("Edit Sharees");
}

PnUIShareesGadget::PnUIShareesGadget() = default;

PnUIShareesGadget::~PnUIShareesGadget()
{
    // The field is null if init never ran. Otherwise its delegate, which is this row, is taken
    // away, since the view hierarchy may hold the field longer than the row lives.
    if (_shareesField)
        _shareesField->setDelegate({});
}

void PnUIShareesGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _controlContainer = make<PnUIShareeControlContainer>();
    _controlContainer->setGadget(std::static_pointer_cast<PnUIShareesGadget>(refTo(this)));

    _titleView = make<UxView>();
    _titleField = make<DlmLabel>();
    _titleField->setFont(UxFont::systemFontOfSize(11, UxFontWeight::Medium));
    _titleField->setTextColor(UxColor::secondaryLabelColor());
    _titleField->setStringValue(inlineInspectorString("Shared With:"));
    _titleView->addSubview(_titleField);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(10)-[_titleField]|", {{"_titleField", _titleField}});
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[_titleField]|", {{"_titleField", _titleField}});

    _shareesField =
        PnUIPeopleTokenRow::makeTokenField(std::static_pointer_cast<PnUIGadget>(refTo(this)), viewController);
    _shareesField->setDelegate(std::static_pointer_cast<PnUITokenFieldDelegate>(refTo(this)));

    const auto line = PnUIPeopleTokenRow::makeEditingLine(std::static_pointer_cast<PnUIGadget>(refTo(this)),
        viewController, localizedString("Share With", "Share With\u2026"), localizedString("Add invitee"),
        weakly(this, &PnUIShareesGadget::selectEditingField));
    _editingView = line.view;
    _editingField = line.field;
    _progressIndicator = line.progressIndicator;
    _plusButton = line.plusButton;
    _editingField->setSuggestionsDelegate(std::static_pointer_cast<DlmSuggestionsFieldDelegate>(refTo(this)));
    _editingField->setAutoCompleteDelegate(std::static_pointer_cast<DlmAutocompleteFieldDelegate>(refTo(this)));
    // The stack view does not exist yet, so this call passes straight to the base class. The three
    // views are first arranged by a later call, from updateWithChanges for example.
    updateConstraints();

    _stackView = make<UxStackView>();
    _stackView->setOrientation(UxLayoutOrientation::Vertical);
    _stackView->setAlignment(UxLayoutAttribute::Leading);
    _stackView->setEdgeInsets({5, 0, 7, 0});
    _stackView->setSpacing(5);
    _stackView->setHuggingPriority(750, UxLayoutOrientation::Vertical);
    _stackView->setViews({_titleView, _shareesField, _editingView}, UxStackViewGravity::Top);
    _stackView->setCustomSpacing(8, _editingView);
    _stackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _controlContainer->addSubview(_stackView);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[_stackView]|", {{"_stackView", _stackView}});
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[_stackView]|", {{"_stackView", _stackView}});
    for (const auto& view : std::vector<Ref<UxView>>{_titleView, _shareesField, _editingView})
        DlmAutoLayout::spanContainerWidthForView(view);

    setFirstKeyView(_editingField);
    setLastKeyView(_editingField);
    // The height of the token field depends on the width at which its tokens wrap, so each change
    // of the container's frame has to measure it again.
    observe(this, UxViewFrameDidChangeNotification, _controlContainer.get(),
        [this] { updateIntrinsicContentSizeForTokenField(); });
}

Ref<PnCalendar> PnUIShareesGadget::_calendar() const
{
    // Null when the row has no object or one of another kind. The methods here test for that
    // before they use the calendar.
    return as<PnCalendar>(object());
}

std::optional<PnChangeSummary> PnUIShareesGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedShareesAdded, PnChangedShareesModified, PnChangedShareesRemoved, PnChangedCalendar};
}

Ref<UxView> PnUIShareesGadget::control() const
{
    return _controlContainer;
}

bool PnUIShareesGadget::calendarSupportsSharing() const
{
    // A calendar shared to the user counts even if it cannot be shared further. That alone does
    // not bring up the typing line, because isEditable refuses such a calendar.
    const auto calendar = _calendar();
    return calendar && (calendar->isShareable() || isCalendarSharedToMe());
}

bool PnUIShareesGadget::isCalendarSharedToMe() const
{
    const auto calendar = _calendar();
    return calendar && calendar->sharingStatus() == PnSharingStatus::SharedToMe;
}

bool PnUIShareesGadget::shouldShowShareeListAsImmutable() const
{
    const auto calendar = _calendar();
    return isCalendarSharedToMe() || (calendar && calendar->isMarkedImmutableSharees());
}

bool PnUIShareesGadget::isEditable() const
{
    return !shouldShowShareeListAsImmutable() && !isReadOnly();
}

bool PnUIShareesGadget::_hasShareesToDisplay() const
{
    const auto calendar = _calendar();
    return calendar && !calendar->sharees().empty();
}

bool PnUIShareesGadget::_shouldShowEditingField() const
{
    // For an editable calendar with two sharees, the line shows only while the row is open. With
    // no sharees it shows in either state, as there are no tokens to stand for the row.
    return calendarSupportsSharing() && isEditable() && (isExpanded() || !_hasShareesToDisplay());
}

bool PnUIShareesGadget::shouldDisplay() const
{
    // A calendar with sharees is shown even if it cannot be edited; one without them is shown only
    // if people can be added to it.
    return _calendar() && (_shouldShowEditingField() || _hasShareesToDisplay());
}

bool PnUIShareesGadget::shouldSupportChangeAccess() const
{
    const auto calendar = _calendar();
    if (!calendar || isCalendarSharedToMe())
        return false;
    // A family calendar passes even where allowEvents answers false, but the calendar must be
    // editable in either case.
    return calendar->isEditable() && (calendar->isFamilyCalendar() || calendar->allowEvents());
}

void PnUIShareesGadget::updateConstraints()
{
    // Should the changes below lead back into this method, the nested call goes to the base class
    // alone, which keeps the two from calling each other without end.
    if (isUpdatingConstraints || !_stackView)
        return PnUISingleViewGadget::updateConstraints();
    const UxScopedValue guard(isUpdatingConstraints, true);
    const bool hasSharees = _hasShareesToDisplay();
    std::vector<Ref<UxView>> visible;
    if (hasSharees) {
        visible.push_back(_titleView);
        visible.push_back(_shareesField);
    }
    if (_shouldShowEditingField()) {
        // The old constraint goes before its successor is made. One ties the field to the plus
        // button and the other to the edge of the line, so a change between them would leave two
        // contradictory leading edges. With sharees the field starts 7 after the button; without
        // them the button is hidden and the field starts 10 from the edge.
        if (_editingFieldLeadingConstraint)
            _editingFieldLeadingConstraint->setActive(false);
        _plusButton->setHidden(!hasSharees);
        _editingFieldLeadingConstraint = hasSharees
            ? DlmAutoLayout::alignView(_editingField, UxLayoutAttribute::Leading, UxLayoutRelation::Equal, _plusButton,
                UxLayoutAttribute::Trailing, 7)
            : DlmAutoLayout::alignView(_editingField, UxLayoutAttribute::Leading, UxLayoutRelation::Equal, _editingView,
                UxLayoutAttribute::Leading, 10);
        visible.push_back(_editingView);
    }
    // Both settings are made for shown and unshown views alike, so a view that an earlier pass
    // dropped from the stack comes back as soon as it is visible again.
    for (const auto& view : std::vector<Ref<UxView>>{_titleView, _shareesField, _editingView}) {
        const bool isVisible = std::ranges::find(visible, view) != visible.end();
        view->setHidden(!isVisible);
        _stackView->setVisibilityPriority(
            isVisible ? UxStackViewVisibilityPriorityMustHold : UxStackViewVisibilityPriorityNotVisible, view);
    }
    // Comes last, with the guard still in force, so the base class meets the finished arrangement
    // and cannot start this method over.
    PnUISingleViewGadget::updateConstraints();
}

void PnUIShareesGadget::setExpanded(bool expanded)
{
    PnUISingleViewGadget::setExpanded(expanded);
    _editingField->setEditable(expanded);
    _editingField->setSelectable(expanded);
    _shareesField->setIsExpanded(expanded);
    // Text not yet turned into a sharee is lost on opening as well as on closing. A caller that
    // wants to keep it has to call savePendingChanges first.
    if (!_editingField->stringValue().empty())
        _editingField->setStringValue({});
    const auto window = _editingField->window();
    // The field has an editor only while it is being edited. The focus is then taken from it, so
    // that typing does not go on in a field that was just made uneditable.
    if (!expanded && window && _editingField->currentEditor())
        window->makeFirstResponder(nullptr);
    // Takes effect at the next updateWithChanges, which then shows the sharees in the calendar's
    // own order.
    _sortTokensOnNextUpdate = true;
}

void PnUIShareesGadget::setObject(const Ref<PnObject>& object)
{
    const auto identifier = object ? std::optional(object->uniqueIdentifier()) : std::nullopt;
    // Compares identifiers and not objects, so the same calendar handed over as another object
    // keeps the order on screen. No object gives no identifier, so going from none to a calendar
    // counts as a change.
    if (identifier != _lastCalendarID)
        _sortTokensOnNextUpdate = true;
    _lastCalendarID = identifier;
    PnUISingleViewGadget::setObject(object);
    // An immutable list has no typing line, so the keyboard goes to the tokens instead. This must
    // follow the base class's setObject, because the test reads the calendar that has just been
    // set.
    const Ref<UxView> keyView = shouldShowShareeListAsImmutable() ? Ref<UxView>(_shareesField) : _editingField;
    setFirstKeyView(keyView);
    setLastKeyView(keyView);
    // The list belongs to the calendar being left, so addNewShareesToRecents has to run before the
    // next object is set. Setting the same calendar again clears it too.
    _addedShareesForRecents.clear();
}

void PnUIShareesGadget::updateWithChanges(const PnChangeSummary*)
{
    // The change summary is not looked at: whatever changed, the title and the whole list are made
    // again from the calendar.
    const auto calendar = _calendar();
    if (!calendar)
        return;
    // For a calendar of someone else the title names the owner, and an unknown name leaves that
    // place empty.
    _titleField->setStringValue(calendar->isCurrentUserCalendarOwner()
            ? inlineInspectorString("Shared With:")
            : stringWithFormat(inlineInspectorString("Shared By %@"), calendar->sharedOwnerName().value_or("")));
    auto sharees = calendar->sharees();
    for (const auto& sharee : sharees) {
        // A name that is missing, empty or a mere repetition of the address gives way to the
        // display name. If the display name is no different from the present name, nothing is
        // written. This runs before the sorting below, which uses the name as its key.
        const auto name = sharee->name();
        const auto address = DlmPnIdentityUtils::addressForIdentity(*sharee);
        const auto shown = JvkAttendeeDescriptionGenerator::displayNameForIdentity(*sharee);
        // The store reports a name set to what it was as a change, and the refreshes would never end.
        if ((!name || name->empty() || name == address) && shown != name.value_or(""))
            sharee->setName(shown);
    }
    // Reads and clears the flag in one step: the first update after it was set takes the
    // calendar's order, and later ones keep the order shown. It has to come before the field is
    // emptied, because the present order is read from its tokens.
    if (!std::exchange(_sortTokensOnNextUpdate, false))
        sharees = _sortedShareesPreservingCurrentOrderFromSharees(sharees);
    _shareesField->setObjectValue({});
    _shareesField->setIsExpanded(isExpanded());
    _shareesField->setObjectValue({sharees.begin(), sharees.end()});
    updateConstraints();
    updateIntrinsicContentSizeForTokenField();
}

std::vector<Ref<PnSharee>> PnUIShareesGadget::_sortedShareesPreservingCurrentOrderFromSharees(
    const std::vector<Ref<PnSharee>>& sharees) const
{
    // The key is the name, or the address where there is no name. If the field shows B, A and the
    // calendar now gives A, C, B, the result is B, A, C: the known ones stay in place and the new
    // one goes to the end.
    return PnUIPeopleTokenRow::inShownOrder(sharees, _shareesField->objectValue(), [](const PnSharee& sharee) {
        const auto name = sharee.name();
        return name && !name->empty() ? *name : DlmPnIdentityUtils::addressForIdentity(sharee).value_or("");
    });
}

void PnUIShareesGadget::updateIntrinsicContentSizeForTokenField()
{
    PnUIPeopleTokenRow::fitTokenFieldToWidth(*_shareesField, _controlContainer->frame().width);
}

void PnUIShareesGadget::savePendingChanges()
{
    // Without a suggestion, suggestionSelected falls back on the text still in the field. Text
    // that yields no sharee stays there, and nothing is saved.
    if (isEditable())
        suggestionSelected(std::nullopt);
}

void PnUIShareesGadget::selectEditingField()
{
    if (const auto window = gadgetView() ? gadgetView()->window() : nullptr)
        window->makeFirstResponder(_editingField);
}

void PnUIShareesGadget::selectLastToken()
{
    PnUIPeopleTokenRow::selectLastToken(*_shareesField);
}

bool PnUIShareesGadget::deleteInEmptyField()
{
    // Only selects the token. Removing the person takes a further deletion command, which reaches
    // controlTextViewDoCommand with that token as the selection. The answer is true even if there
    // is no token to select.
    selectLastToken();
    return true;
}

bool PnUIShareesGadget::moveUp()
{
    selectLastToken();
    return true;
}

bool PnUIShareesGadget::selectAllInEmptyField()
{
    // Unlike the two methods above, answers false when there are no tokens.
    return PnUIPeopleTokenRow::selectAllTokens(*_shareesField);
}

void PnUIShareesGadget::controlTextDidChange(const UxTextNotification&)
{
    PnUIPeopleTokenRow::editingTextDidChange({_editingView, _editingField, _progressIndicator, _plusButton});
}

bool PnUIShareesGadget::controlTextViewDoCommand(UxControl&, UxTextView& textView, UxCommand command)
{
    // Each token takes one position in the text of the token field, so the selected range serves
    // directly as a range of token indexes.
    const auto range = textView.selectedRange();
    const auto count = static_cast<std::ptrdiff_t>(_shareesField->numberOfTokens());
    const auto calendar = _calendar();
    const auto window = _shareesField->window();
    switch (command) {
    case UxCommand::DeleteBackward:
    case UxCommand::DeleteForward:
    case UxCommand::DeleteWordBackward:
    case UxCommand::DeleteWordForward: {
        // A caret without a selection removes nobody, and a list that cannot be edited leaves the
        // command unhandled.
        if (range.length == 0 || !isEditable() || !calendar)
            return false;
        const auto tokens = _shareesField->objectValue();
        // The sharees are gathered before the first one is removed. Removing changes the
        // calendar's list and may refill the field, after which the indexes would point at other
        // people.
        std::vector<Ref<PnSharee>> selected;
        for (auto index = range.location; index < range.end() && index < tokens.size(); ++index) {
            if (auto sharee = as<PnSharee>(tokens[index]))
                selected.push_back(std::move(sharee));
        }
        if (selected.empty())
            return false;
        for (const auto& sharee : selected)
            calendar->removeSharee(sharee);
        saveCompleteChange();
        // The range and the count are those from before the removal. With four tokens and {1, 2}
        // removed, the start 1 is above 0 and the end 3 is below 4, so token 0 is selected. If the
        // first or the last token was among those removed, the keyboard goes to the typing field
        // instead.
        if (range.location > 0 && static_cast<std::ptrdiff_t>(range.end()) < count)
            _shareesField->selectTokensInRange({range.location - 1, 1});
        else if (window)
            window->makeFirstResponder(_editingField);
        return true;
    }
    default:
        // Anything but an arrow comes back as none and is reported as not handled.
        return PnUIPeopleTokenRow::moveSelection(*_shareesField, *_editingField, command, range, isEditable())
            .value_or(false);
    }
}

std::vector<Ref<KqAutocompleteResult>> PnUIShareesGadget::_matchWithPrefix(std::string_view text)
{
    const auto calendar = _calendar();
    if (!_acOperation)
        _acOperation = make<ZebAutoCompleteOperation>(std::static_pointer_cast<ZebAutoCompleteDelegate>(refTo(this)));
    // A search for other text is stopped before the new one starts; asking again for the same text
    // does not cancel it.
    if (_acOperation->lastSearchString() != text)
        _acOperation->cancelSearch();
    // Neither the people sharing already nor the owner are offered.
    std::vector<std::string> ignored;
    const auto owner = calendar ? calendar->sharedOwnerAddress() : std::nullopt;
    const auto sharees = calendar ? calendar->sharees() : std::vector<Ref<PnSharee>>();
    for (const auto& sharee : sharees) {
        for (const auto& address : {sharee->emailAddress(), sharee->phoneNumber()}) {
            if (address)
                ignored.push_back(*address);
        }
    }
    // The owner's address may carry a mailto prefix, which the sharees' addresses lack, so it is
    // stripped to be comparable with what the search finds.
    if (owner)
        ignored.push_back(stringRemovingMailto(*owner));
    _acOperation->setIgnoredAddresses(ignored);
    const auto context = autocompleteContextForCalendar();
    return _acOperation->searchForPeopleMatchingString(text, context, calendar ? calendar->source() : nullptr);
}

KqAutocompleteFetchContext PnUIShareesGadget::autocompleteContextForCalendar() const
{
    KqAutocompleteFetchContext context;
    const auto calendar = _calendar();
    if (!calendar)
        return context;
    const auto owner = calendar->sharedOwnerAddress();
    const auto ownerAddress = owner ? std::optional(comparableAddress(stringRemovingMailto(*owner))) : std::nullopt;
    for (const auto& sharee : calendar->sharees()) {
        const auto email = sharee->emailAddress();
        // Without a known owner the right side is empty, the comparison is always unequal, and the
        // email address of each sharee is listed. Sharees who have only a phone number are not
        // listed here; _matchWithPrefix passes their numbers on as ignored addresses.
        if (email && comparableAddress(*email) != ownerAddress)
            context.otherAddressesAlreadyChosen.push_back(*email);
    }
    const auto source = calendar->source();
    // Numbers are offered under the same condition under which addShareeForEditingString accepts a
    // typed one.
    context.includesPhoneNumbers = source && source->supportsPhoneNumbers();
    return context;
}

void PnUIShareesGadget::queryForString(const std::string& text, DlmSuggestionsFoundHandler handler)
{
    // Stored before the search starts, because updatedAutoComplete answers through it and would
    // otherwise use the handler of the query before.
    _suggestionsUpdatedBlock = std::move(handler);
    _matchWithPrefix(text);
    // Results at hand are delivered at once, and more may follow through updatedAutoComplete. The
    // second argument says whether the search has ended. With no results yet, the handler is not
    // called here.
    if (!_acOperation->kqResults().empty() && _suggestionsUpdatedBlock) {
        DlmSuggestions suggestions(_acOperation->kqResults().begin(), _acOperation->kqResults().end());
        _suggestionsUpdatedBlock(std::move(suggestions), !_acOperation->isRunning());
    }
}

void PnUIShareesGadget::updatedAutoComplete(ZebAutoCompleteOperation& operation)
{
    // An operation other than the row's own is ignored, and without a stored handler there is
    // nobody to tell.
    if (&operation != _acOperation.get() || !_suggestionsUpdatedBlock)
        return;
    DlmSuggestions suggestions(operation.kqResults().begin(), operation.kqResults().end());
    _suggestionsUpdatedBlock(std::move(suggestions), !operation.isRunning());
}

void PnUIShareesGadget::didBeginNetworkActivity(ZebAutoCompleteOperation& operation)
{
    if (&operation != _acOperation.get())
        return;
    _progressIndicator->setHidden(false);
    _progressIndicator->startAnimation();
}

void PnUIShareesGadget::didFinishNetworkActivity(ZebAutoCompleteOperation& operation)
{
    if (&operation != _acOperation.get())
        return;
    _progressIndicator->stopAnimation();
    _progressIndicator->setHidden(true);
}

std::optional<std::string> PnUIShareesGadget::titleForSuggestion(const DlmSuggestion& suggestion)
{
    if (const auto result = suggestion.as<KqAutocompleteResult>())
        return result->displayName();
    return suggestion.string() ? std::optional(*suggestion.string()) : std::nullopt;
}

std::optional<std::string> PnUIShareesGadget::subtitleForSuggestion(const DlmSuggestion& suggestion)
{
    const auto result = suggestion.as<KqAutocompleteResult>();
    // An empty address gives no subtitle at all instead of a blank one.
    return result && !result->value().address.empty() ? std::optional(result->value().address) : std::nullopt;
}

Ref<UxView> PnUIShareesGadget::viewForSuggestion(const DlmSuggestion& suggestion)
{
    const auto row = make<PnUIAutocompleteView>(std::static_pointer_cast<PnUIInspectorContext>(viewController()));
    row->label()->setStringValue(titleForSuggestion(suggestion).value_or(""));
    return row;
}

void PnUIShareesGadget::suggestionSelected(const std::optional<DlmSuggestion>& suggestion)
{
    bool added = false;
    // There are three ways in: a contact found by the search, a suggestion that is plain text, and
    // no suggestion, which means the text in the field.
    if (const auto result = suggestion ? suggestion->as<KqAutocompleteResult>() : nullptr) {
        added = addShareeForResult(result);
    } else {
        const auto* text = suggestion ? suggestion->string() : nullptr;
        added = addShareeForEditingString(text ? *text : _editingField->stringValue());
    }
    // If nobody was added, the text stays in the field, where it can be corrected, and nothing is
    // saved.
    if (!added)
        return;
    _editingField->setStringValue({});
    saveCompleteChange();
}

bool PnUIShareesGadget::addShareeForEditingString(std::string_view text)
{
    const auto typed = trimWhiteSpace(text);
    if (typed.empty())
        return false;
    // A result that the field has for the text goes first, so a name can be enough. Only without
    // one does the text itself have to look like an email address, or like a phone number where
    // the source takes them.
    if (const auto result = _editingField->resultForString(typed))
        return addShareeForResult(result);
    const auto calendar = _calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    if (resemblesEmailAddress(typed) || (isPhoneNumber(typed) && source && source->supportsPhoneNumbers()))
        return addPotentialShareeToCalendar(dlm_shareeWithAddress(typed, std::nullopt));
    return false;
}

bool PnUIShareesGadget::addShareeForResult(const Ref<KqAutocompleteResult>& result)
{
    if (!result)
        return false;
    // A group is taken apart member by member, groups within it included. The call stands before
    // the || on purpose: the other way round, the first success would keep the remaining members
    // from being added. The answer is true if at least one member was new.
    if (result->resultType() == KqAutocompleteResultType::Group) {
        bool addedAny = false;
        for (const auto& member : result->members())
            addedAny = addShareeForResult(member) || addedAny;
        return addedAny;
    }
    const auto& value = result->value();
    // No name is given here; updateWithChanges fills one in when it finds a display name to use.
    return addPotentialShareeToCalendar(value.addressType == KqAddressType::Phone
            ? PnSharee::shareeWithNamePhoneNumber(std::nullopt, value.address)
            : PnSharee::shareeWithNameEmailAddress(std::nullopt, value.address));
}

// The one way by which people enter the calendar from this row. It neither saves nor refreshes,
// which is left to the callers, so a group or a paste of many people is saved once, after the last
// of them.
bool PnUIShareesGadget::addPotentialShareeToCalendar(const Ref<PnSharee>& sharee)
{
    const auto calendar = _calendar();
    if (!sharee || !calendar)
        return false;
    const auto email = sharee->emailAddress();
    const auto phone = sharee->phoneNumber();
    const auto description = displayString(*sharee).value_or(phone.value_or(""));
    if (!email && !phone) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tried to add invalid sharee: %@", description);
        return false;
    }
    const auto address = DlmPnIdentityUtils::addressForIdentity(*sharee);
    const auto owner = calendar->sharedOwnerAddress();
    // The owner has the calendar already and cannot be a sharee of it too. Both sides are brought
    // to the same form first, without prefix, capitals or outer blanks.
    if (owner && address && comparableAddress(stringRemovingMailto(*owner)) == comparableAddress(*address)) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing,
            "Tried to add an attendee that is the sharedOwnerEmail: %@", description);
        return false;
    }
    for (const auto& other : calendar->sharees()) {
        // A match in either the email address or the phone number is enough. An address missing on
        // one side matches nothing, so two sharees without phone numbers are not taken for the
        // same person.
        const bool sameEmail =
            email && other->emailAddress() && comparableAddress(*email) == comparableAddress(*other->emailAddress());
        const bool samePhone = phone && other->phoneNumber()
            && UxPhoneNumbers::comparable(*phone) == UxPhoneNumbers::comparable(*other->phoneNumber());
        if (sameEmail || samePhone) {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tried to add duplicate attendee %@", description);
            return false;
        }
    }
    calendar->addSharee(sharee);
    // This is the same reference that went to the calendar, and addNewShareesToRecents relies on
    // that to find the sharee in the calendar's list again.
    _addedShareesForRecents.push_back(sharee);
    return true;
}

std::optional<std::string> PnUIShareesGadget::tokenFieldDisplayStringForRepresentedObject(
    UxTokenField&, const Ref<UxObject>& object)
{
    const auto sharee = as<PnSharee>(object);
    if (!sharee)
        return std::nullopt;
    const auto name = sharee->name();
    // A missing name, or one that is really a phone number, yields to the generated display name.
    if (name && !isPhoneNumber(*name))
        return name;
    return JvkAttendeeDescriptionGenerator::displayNameForIdentity(*sharee);
}

Ref<UxTokenAttachmentCell> PnUIShareesGadget::tokenFieldSetUpTokenAttachmentCell(
    UxTokenField&, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object)
{
    // The cell proposed by the field is replaced by one of the row's own kind, which takes over
    // only its text. The sharee is stored in the cell, from which doubleClickOnTokenCell reads it
    // back.
    const auto cell = make<PnUIShareeTokenAttachmentCell>(_shareesField);
    cell->setEditable(true);
    cell->setRepresentedObject(object);
    if (proposed)
        cell->setAttributedStringValue(proposed->attributedStringValue());
    return cell;
}

bool PnUIShareesGadget::tokenFieldHasMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>& object)
{
    // Access and invitations are the owner's to change, and only while the row can be edited.
    const auto sharee = as<PnSharee>(object);
    // These conditions mirror those in tokenFieldMenuForRepresentedObject: the answer is true just
    // where that menu would hold more than its header. A change to one has to be made in the
    // other, or a token would offer a menu without commands.
    return sharee && isEditable()
        && (shouldSupportChangeAccess()
            || (!isCalendarSharedToMe() && sharee->shareeStatus() != PnShareeStatus::Accepted));
}

Ref<UxMenu> PnUIShareesGadget::tokenFieldMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>& object)
{
    const auto menu = make<UxMenu>();
    const auto sharee = as<PnSharee>(object);
    if (!sharee)
        return menu;
    const auto address = DlmPnIdentityUtils::displayAddressForIdentity(*sharee);
    // Where the display address reads as neither an email address nor a phone number, the header
    // shows the name instead.
    const bool isAddress = address && (resemblesEmailAddress(*address) || isPhoneNumber(*address));
    const auto header = make<UxMenuItem>(isAddress ? *address : sharee->name().value_or(""));
    header->setEnabled(false);
    menu->addItem(header);
    // An action receives nothing but the item, so each item carries the sharee whose token the
    // menu was opened for.
    const auto add = [&](std::string_view key, void (PnUIShareesGadget::*action)(UxMenuItem&)) {
        auto item = make<UxMenuItem>(inlineInspectorString(key), weakly(this, action));
        item->setRepresentedObject(sharee);
        menu->addItem(item);
        return item;
    };
    if (isEditable() && shouldSupportChangeAccess()) {
        menu->addItem(UxMenuItem::separatorItem());
        // Both items are kept as members, because sharingPolicyChanged tells them apart by
        // identity. Each new menu replaces them, so only the items of the latest one are
        // recognized.
        _viewOnlyMenuItem = add("View Only", &PnUIShareesGadget::sharingPolicyChanged);
        _viewAndEditMenuItem = add("View & Edit", &PnUIShareesGadget::sharingPolicyChanged);
        const bool viewOnly = sharee->shareeAccessLevel() == PnShareeAccessLevel::ViewOnly;
        _viewOnlyMenuItem->setOn(viewOnly);
        _viewAndEditMenuItem->setOn(!viewOnly);
        menu->addItem(UxMenuItem::separatorItem());
    }
    if (isEditable() && !isCalendarSharedToMe() && sharee->shareeStatus() != PnShareeStatus::Accepted)
        add("Invite Again", &PnUIShareesGadget::inviteAgain);
    return menu;
}

void PnUIShareesGadget::sharingPolicyChanged(UxMenuItem& item)
{
    const auto sharee = item.representedObject<Ref<PnSharee>>().value_or(nullptr);
    // Asked again at the time of the choice, since the calendar may have become read-only after
    // the menu was built.
    if (!sharee || !isEditable())
        return;
    const bool viewOnly = &item == _viewOnlyMenuItem.get();
    // An item that is neither of the two current ones, such as one from an earlier menu, is
    // dropped here. Without this test it would pass for a choice of full access.
    if (!viewOnly && &item != _viewAndEditMenuItem.get())
        return;
    _viewOnlyMenuItem->setOn(viewOnly);
    _viewAndEditMenuItem->setOn(!viewOnly);
    sharee->setShareeAccessLevel(viewOnly ? PnShareeAccessLevel::ViewOnly : PnShareeAccessLevel::ViewAndEdit);
    saveCompleteChange();
}

void PnUIShareesGadget::inviteAgain(UxMenuItem& item)
{
    const auto sharee = item.representedObject<Ref<PnSharee>>().value_or(nullptr);
    const auto calendar = _calendar();
    if (sharee && calendar && isEditable())
        calendar->reinviteSharees({sharee});
}

void PnUIShareesGadget::removeSharee(UxMenuItem& item)
{
    const auto sharee = item.representedObject<Ref<PnSharee>>().value_or(nullptr);
    const auto calendar = _calendar();
    if (!sharee || !calendar)
        return;
    calendar->removeSharee(sharee);
    savePartialChange();
}

std::optional<UxURL> PnUIShareesGadget::glancerURLForSharee(const PnSharee& sharee) const
{
    const auto person = personInWqbook(sharee);
    const auto book = sharedWqbookIfAllowed();
    return person && book ? glancerURL(*book, *person) : std::nullopt;
}

bool PnUIShareesGadget::doubleClickOnTokenCell(const Ref<PnUITokenAttachmentCell>& cell)
{
    const auto sharee = cell ? as<PnSharee>(cell->representedObject()) : nullptr;
    const auto URL = sharee ? glancerURLForSharee(*sharee) : std::nullopt;
    const auto window = _shareesField->window();
    if (!URL || !window)
        return false;
    // The frame of the cell is in the coordinates of the token field. Converting it to no view
    // gives those of the window, to which the bubble is attached.
    return PvPreviewBubble::presentBubbleForItem(
        *URL, window, _shareesField->convertRectToView(cell->cachedCellFrame(), nullptr), {}, UxRectEdge::MaxX);
}

std::vector<std::string> PnUIShareesGadget::claimedPboardTypes() const
{
    static const std::vector<std::string> types{std::string(WqPeopleUIDsPboardType), std::string(UxVCardPboardType),
        std::string(WqGroupsUIDsPboardType), std::string(UxStringPboardType), std::string(PnUIAttendeePasteboardType),
        std::string(UxURLPboardType), std::string(UxFilenamesPboardType)};
    return types;
}

std::vector<Ref<PnSharee>> PnUIShareesGadget::representedObjectsFromPasteboard(const UxPasteboard& pasteboard) const
{
    const auto calendar = _calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    const bool takesPhones = source && source->supportsPhoneNumbers();
    std::vector<Ref<PnSharee>> sharees;
    // Someone met twice, in a group and on a card say, is read once, and so is a number written in two ways.
    std::set<std::string> addresses;
    const auto add = [&](Ref<PnSharee> sharee) {
        // A sharee known by phone number passes only where the source takes numbers. Whoever
        // passes has at least one of the two, so the number can be read below when there is no
        // email address.
        const bool allowed = sharee && (sharee->emailAddress() || (sharee->phoneNumber() && takesPhones));
        if (!allowed)
            return;
        const auto email = sharee->emailAddress();
        // The email address goes before the number as the key, and the prefix keeps the two kinds
        // apart. Someone with both is therefore recognized by email address alone here;
        // addPotentialShareeToCalendar later compares the numbers as well.
        const auto key =
            email ? "mailto:" + comparableAddress(*email) : "tel:" + UxPhoneNumbers::comparable(*sharee->phoneNumber());
        if (addresses.insert(key).second)
            sharees.push_back(std::move(sharee));
    };
    const auto addPerson = [&](const Ref<WqPerson>& person) {
        // A card without an email address is of use only where phone numbers are accepted.
        if (person && (person->cp_firstEmailAddress() || takesPhones))
            add(shareeFromPerson(*person));
    };
    const auto addCards = [&](std::string_view data) {
        for (const auto& person : WqPerson::peopleFromVCardData(data))
            addPerson(person);
    };
    const auto plist = [&](std::string_view type) {
        return UxPropertyList::withSerialized(pasteboard.dataForType(type).value_or(""));
    };
    // While the user denies access to the address book, nothing is looked up in it.
    const auto book = sharedWqbookIfAllowed();
    const auto personWithIdentifier = [&](const std::string& identifier) {
        return book ? as<WqPerson>(book->recordForUniqueId(identifier)) : nullptr;
    };
    // Groups are read in addition to whichever kind is chosen below, and their members go through
    // the same check for duplicates.
    for (const auto& identifier : plist(WqGroupsUIDsPboardType).strings()) {
        if (const auto group = book ? as<WqGroup>(book->recordForUniqueId(identifier)) : nullptr) {
            for (const auto& person : group->members())
                addPerson(person);
        }
    }
    // The same people often lie on a pasteboard in several forms, so only the first kind present
    // is read: attendees, then cards, then identifiers of cards. If that kind yields nobody, the
    // next ones are not tried, but files and plain text still are.
    if (pasteboard.hasType(PnUIAttendeePasteboardType)) {
        for (const auto& dictionary : plist(PnUIAttendeePasteboardType).array())
            add(shareeFromDictionary(dictionary));
    } else if (pasteboard.hasType(UxVCardPboardType)) {
        // Some programs leave the card type empty and give the cards as text.
        auto cards = pasteboard.dataForType(UxVCardPboardType).value_or("");
        if (cards.empty())
            cards = pasteboard.string().value_or("");
        addCards(cards);
    } else if (pasteboard.hasType(WqPeopleUIDsPboardType)) {
        for (const auto& identifier : plist(WqPeopleUIDsPboardType).strings())
            addPerson(personWithIdentifier(identifier));
    } else if (pasteboard.hasType(WqPeopleDictPboardType)) {
        // Only the keys count, as they identify the cards; the values are not used.
        for (const auto& [identifier, value] : plist(WqPeopleDictPboardType).dictionary())
            addPerson(personWithIdentifier(identifier));
    }
    // Only cards on this computer are read: a URL of a server would have the row fetch from it.
    std::vector<std::string> files = pasteboard.fileNames();
    for (const auto& URL : pasteboard.URLs()) {
        if (URL.isFileURL())
            files.push_back(URL.path());
    }
    // A dropped file may be given both by name and by URL. Sorting brings equal paths together,
    // which std::unique needs in order to drop the repetition, so each file is read once. The
    // people then come in the order of the paths, not of the drop.
    std::ranges::sort(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const auto& path : files) {
        // The extension is compared in lower case, so CARD.VCF is read too. A file that gives no
        // contents adds nobody.
        if (lowercased(std::filesystem::path(path).extension().string()) == ".vcf")
            addCards(contentsOfFile(path).value_or(""));
    }
    // Text is the last resort, because it usually repeats people already found in a better form.
    // The tokens of this very row, for one, are written both as cards and as lines of text.
    if (sharees.empty() && pasteboard.hasType(UxStringPboardType)) {
        const auto text = pasteboard.string().value_or("");
        auto pieces = MzEmailAddressLists::addressesSeparatedByCommas(text);
        // One piece means that there was no comma to split at, so line breaks are tried. Two
        // entries divided by a comma give two pieces at the first attempt; the same two on
        // separate lines give one, and the second attempt splits them.
        if (pieces.size() == 1)
            pieces = MzEmailAddressLists::addressesSeparatedByLineBreaks(text);
        for (const auto& piece : pieces)
            add(shareeForString(piece, book));
    }
    return sharees;
}

bool PnUIShareesGadget::updateShareesFromPasteboard(const UxPasteboard& pasteboard)
{
    if (!isEditable())
        return false;
    const auto sharees = representedObjectsFromPasteboard(pasteboard);
    if (sharees.empty())
        return false;
    bool addedAny = false;
    // The call again stands before the ||, so that each person is tried even after one was added.
    // The result says whether anyone was new, not whether anyone could be read.
    for (const auto& sharee : sharees)
        addedAny = addPotentialShareeToCalendar(sharee) || addedAny;
    saveCompleteChange();
    return addedAny;
}

bool PnUIShareesGadget::performDragOperation(const UxDraggingInfo& info)
{
    // As on the invitees row: people read from the drop are taken, though all of them were there already.
    if (isEditable() && !representedObjectsFromPasteboard(*info.draggingPasteboard).empty()) {
        updateShareesFromPasteboard(*info.draggingPasteboard);
        return true;
    }
    // A drop that names nobody, or that meets a list closed to editing, is left to the base class.
    return PnUISingleViewGadget::performDragOperation(info);
}

bool PnUIShareesGadget::readPasteboard(UxPasteboard& pasteboard)
{
    return updateShareesFromPasteboard(pasteboard);
}

std::optional<UxTokenObjects> PnUIShareesGadget::tokenFieldReadFromPasteboard(UxTokenField&, UxPasteboard& pasteboard)
{
    // The reading happens in a later turn of the main queue, by which time the pasteboard may hold
    // something else, so all its types are copied now.
    const auto copy = make<UxPasteboard>();
    for (const auto& type : pasteboard.types())
        copy->setData(pasteboard.dataForType(type).value_or(""), type);
    // Put off until the field is done with its own paste, since adding people leads to the same
    // field being refilled. The field is given no tokens directly; the new ones appear when
    // updateWithChanges reads them from the calendar.
    own(UxQueue::main().after(0.0, weakly(this, [this, copy] { updateShareesFromPasteboard(*copy); })));
    return std::nullopt;
}

bool PnUIShareesGadget::tokenFieldWriteRepresentedObjectsToPasteboard(
    UxTokenField&, const UxTokenObjects& objects, UxPasteboard& pasteboard)
{
    std::vector<std::string> lines;
    std::string vCards;
    std::vector<std::string> addresses;
    for (const auto& object : objects) {
        const auto sharee = as<PnSharee>(object);
        if (!sharee)
            continue;
        lines.push_back(displayString(*sharee).value_or(""));
        // A sharee who is not in the address book gets a card made from what the calendar knows.
        // The cards are simply strung together, as the vCard format allows several in one text.
        auto person = personInWqbook(*sharee);
        if (!person)
            person = newPersonWithWqbook(*sharee);
        if (person)
            vCards += person->vCardRepresentation();
        if (const auto text = DlmPnIdentityUtils::tokenFieldFormattedAddressForIdentity(*sharee); !text.empty())
            addresses.push_back(text);
    }
    // Names alone are not enough: without a single address or card, the pasteboard stays untouched
    // and the answer is false.
    if (addresses.empty() && vCards.empty())
        return false;
    pasteboard.setData(vCards, UxVCardPboardType);
    pasteboard.setString(joined(lines, "\n"));
    if (!addresses.empty())
        pasteboard.setData(UxPropertyList(addresses).serialized(), IkpAddressPasteboardType);
    return true;
}

void PnUIShareesGadget::addNewShareesToRecents()
{
    const auto calendar = _calendar();
    if (!calendar)
        return;
    const auto current = calendar->sharees();
    const auto noMail = URLForNoMail().absoluteString();
    std::vector<HjRecentEvent> uses;
    for (const auto& sharee : _addedShareesForRecents) {
        // Compares references, so only people added through this row who still share the calendar
        // are recorded. Someone added and removed again leaves no trace among the recent contacts.
        if (std::ranges::find(current, sharee) == current.end())
            continue;
        const auto email = sharee->emailAddress();
        const auto phone = sharee->phoneNumber();
        const auto name = sharee->name().value_or("");
        // The email address is preferred, and the phone number is used only if there is none that
        // counts. The text that stands for having no mail address is not taken for an address in
        // either place.
        if (email && !email->empty() && *email != noMail) {
            uses.push_back(HjRecentContactsLibrary::recentEventForAddress(
                *email, name, HjAddressKind::Email, UxDate::now(), 0, {}, HjRecentEventOptions::UserInitiated));
        } else if (phone && !phone->empty() && *phone != noMail) {
            uses.push_back(HjRecentContactsLibrary::recentEventForAddress(
                *phone, name, HjAddressKind::PhoneNumber, UxDate::now(), 0, {}, HjRecentEventOptions::UserInitiated));
        } else {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Warning,
                "  Recents: Tried to add sharee to recents with invalid email/phone/URI keys: [%@]. Aborting.",
                email.value_or(""));
        }
    }
    if (uses.empty())
        return;
    const auto source = calendar->source();
    HjRecentContactsLibrary::defaultInstance()->recordContactEvents(
        uses, HjRecentsDomainCalendar, source ? std::optional(source->sourceIdentifier()) : std::nullopt);
}

}
