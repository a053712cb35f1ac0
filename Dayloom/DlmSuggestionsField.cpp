/*
 * Extends the text field with a list of suggestions in a window of its own. A query goes to the
 * suggestions delegate, whose answers come back on the main thread and reach the window, which is
 * made on first need and shown only while suggestions are wanted. Moving the highlight previews a
 * completion in the editor, and choosing an entry makes it the field's text. The flags for editing
 * and for a direct request decide whether a query is sent and whether its list may appear.
 */
#include "Dayloom/DlmSuggestionsField.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmSuggestionsFieldController.h"
#include "Dayloom/DlmSuggestionsWindow.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxStringComparison.h"
#include "paneforge/controls/UxTableCellView.h"
#include "zebcore/ZebUsageReports.h"

namespace dayloom {
namespace {

Ref<UxView> makePlainRow(std::string text)
{
    const auto label = make<DlmLabel>();
    label->setStringValue(std::move(text));
    const auto row = make<UxTableCellView>();
    row->addSubview(label);
    // The bars in the formats stand for the superview, so the label must already be in the row.
    for (const auto format : {"H:|-(8)-[label]-(8)-|", "V:|-(6)-[label]-(5)-|"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, {{"label", label}});
    return row;
}

}

void DlmSuggestionsField::init(bool resizeEnabled)
{
    DlmResizingTextField::init(resizeEnabled);
    setAlignment(UxTextAlignment::Natural);
    // A wrapping cell is switched to a single truncated line.
    if (cell()->wraps())
        cell()->setLineBreakMode(UxLineBreakMode::TruncatingTail);
    setZebDelegate(createSuggestionController());

    // A list that was hidden keeps its highlight, which Return must not choose unseen.
    setAction(weakly(this, [this] { return isSuggestionWindowVisible() && chooseSelected(); }));
}

void DlmSuggestionsField::setSuggestionsDelegate(Weak<DlmSuggestionsFieldDelegate> delegate)
{
    _suggestionsDelegate = std::move(delegate);
}

void DlmSuggestionsField::setAutoCompleteDelegate(Weak<DlmAutocompleteFieldDelegate> delegate)
{
    _autoCompleteDelegate = std::move(delegate);
}

bool DlmSuggestionsField::wantsQuerySuggestions() const
{
    // A direct request needs neither editing nor a minimum length. Otherwise the length counts in
    // UTF-16 units: with a minimum of 3, "ab" is too short, while an emoji may count as two.
    return _isDirectRequest || (_isEditing && utf16Length(stringValue()) >= _minimumQueryLength);
}

bool DlmSuggestionsField::wantsZKWSuggestions() const
{
    return _candidateKeystrip && stringValue().empty();
}

void DlmSuggestionsField::initiateQuery()
{
    // The flag stays set until a final answer arrives, so the list may show even for a short text.
    _isDirectRequest = true;
    initiateQueryIfNeeded();
}

void DlmSuggestionsField::initiateQueryIfNeeded()
{
    const auto delegate = suggestionsDelegate();
    if (!delegate || !(wantsQuerySuggestions() || wantsZKWSuggestions()))
        return;
    // An answer that comes after the field is gone is dropped.
    const auto apply = weakly(this, [this](const DlmSuggestions& suggestions, bool isFinal) {
        updateWithSuggestions(suggestions);
        // This follows the update on purpose: updateSuggestionWindow still needs the flag, or it
        // would hide the list just delivered for a short text. Partial answers leave the flag set
        // for those to come.
        _isDirectRequest = _isDirectRequest && !isFinal;
    });
    delegate->queryForString(std::string(stringValue()), [apply](DlmSuggestions suggestions, bool isFinal) {
        // The delegate may answer on any thread, but the window and the flags are touched on the
        // main one only. An answer given on the main thread is applied at once, possibly before
        // queryForString returns.
        if (UxRunLoop::isMainThread())
            apply(suggestions, isFinal);
        else
            UxQueue::main().async([apply, batch = std::move(suggestions), isFinal] { apply(batch, isFinal); });
    });
}

void DlmSuggestionsField::updateWithSuggestions(const DlmSuggestions& suggestions)
{
    // An empty answer does not create a window, but an existing one must hear of it, so that the
    // old list goes away.
    if (_suggestionWindow || !suggestions.empty())
        updateSuggestionWindowWithSuggestions(suggestions);
    _updateKeystripWithSuggestions(suggestions);
}

const Ref<KqAutocompleteResultWindowBase>& DlmSuggestionsField::suggestionWindow()
{
    if (!_suggestionWindow) {
        _suggestionWindow = newSuggestionWindow();
        _suggestionWindow->setAutocompleteDelegate(refTo(this));
        // The constraint starts at 0 and gets the field's width each time the window is placed.
        _leastWindowWidth = _suggestionWindow->contentView()->widthAnchor().constraintGreaterThanOrEqualToConstant(0);
        _leastWindowWidth->setActive(true);
        // The list follows the field when it moves or changes size; a hidden list is placed anew
        // when it is next shown.
        for (const auto name : {UxViewFrameDidChangeNotification, UxViewDidUpdateTrackingAreasNotification}) {
            observe(this, name, this, [this] {
                if (isSuggestionWindowVisible())
                    updateWindowFrameOrigin();
            });
        }
    }
    return _suggestionWindow;
}

bool DlmSuggestionsField::isSuggestionWindowVisible() const
{
    return _suggestionWindow && _suggestionWindow->isVisible();
}

void DlmSuggestionsField::hideSuggestionsWindow()
{
    if (isSuggestionWindowVisible())
        _suggestionWindow->orderOut();
}

void DlmSuggestionsField::updateSuggestionWindow()
{
    // An answer may arrive after the editing has ended or the text has become too short, so the
    // wish for suggestions is checked again here.
    if (!_suggestionWindow || _suggestionWindow->results().empty() || !wantsQuerySuggestions())
        return hideSuggestionsWindow();
    if (const auto window = this->window(); window && !isSuggestionWindowVisible()) {
        // The window is placed before it is attached, so it does not appear first at its old
        // position.
        updateWindowFrameOrigin();
        window->addChildWindow(_suggestionWindow);
    }
}

std::vector<std::string> DlmSuggestionsField::suggestions() const
{
    std::vector<std::string> texts;
    // Results without a text are skipped, so positions in the returned list can differ from rows
    // in the window.
    for (const auto& result : _suggestionWindow ? _suggestionWindow->results() : DlmSuggestions()) {
        if (const auto* text = result.string())
            texts.push_back(*text);
    }
    return texts;
}

std::optional<DlmSuggestion> DlmSuggestionsField::selectedSuggestion() const
{
    return _suggestionWindow ? _suggestionWindow->currentSelection() : std::nullopt;
}

// The index counts within suggestions(), not within the rows. If the second of three results has
// no text, the third has index 1. Of several equal texts the first is found.
std::optional<std::size_t> DlmSuggestionsField::indexOfSelectedSuggestion() const
{
    const auto selected = selectedSuggestion();
    const auto texts = suggestions();
    const auto found = selected && selected->string() ? std::ranges::find(texts, *selected->string()) : texts.end();
    return found == texts.end() ? std::nullopt : std::optional<std::size_t>(found - texts.begin());
}

bool DlmSuggestionsField::chooseSelected()
{
    // The local reference keeps the window alive through the call, even if the field lets go of it
    // meanwhile.
    const auto window = _suggestionWindow;
    return window && window->chooseCurrentSelection();
}

// Keeps the prefix as the user typed it: where "ann" is matched to the start of "Ann Lee", the
// result is "ann Lee".
std::string DlmSuggestionsField::suggestionStringPreservingPrefix(std::string_view suggestion, std::string_view prefix)
{
    const auto match = rangeOfPrefix(suggestion, prefix);
    return match ? replacingRange(suggestion, *match, prefix) : std::string(suggestion);
}

void DlmSuggestionsField::selectionDidChange(const std::optional<DlmSuggestion>& suggestion)
{
    const auto editor = currentEditor();
    if (!editor || !_updateTextWithSelectedSuggestion)
        return;
    // The completed part is kept selected, so the selection starts where the typed text ends.
    const auto selection = editor->selectedRange();
    // With nothing typed before the caret, or a suggestion without text, the editor is left alone.
    // A missing suggestion goes on, so that the last completion is removed below.
    if (suggestion && (selection.location == 0 || !suggestion->string()))
        return;

    const auto typed = substring(editor->string(), {0, selection.location});
    if (suggestion && rangeOfPrefix(*suggestion->string(), typed)) {
        const auto text = completionOfPrefix(*suggestion->string(), typed);
        // Typing "Ann" for "Ann Lee" selects from 3, with length 4. If the typed text differs in
        // form, the end of the match is used instead, so completionOfPrefix must return a text
        // that the typed part still matches.
        const auto start = text.starts_with(typed) ? selection.location : rangeOfPrefix(text, typed)->end();
        editor->setString(text);
        editor->setSelectedRange({start, utf16Length(text) - start});
    } else {
        // Takes away the selected completion and leaves what was typed.
        editor->replaceCharactersInRange(selection, {});
    }
    // The text was changed in the editor directly, so the cell has to be told that its size may
    // differ.
    cellDidChange(UxCell::Change::Size);
}

void DlmSuggestionsField::selectedResult(const std::optional<DlmSuggestion>& suggestion)
{
    // The delegate may release the field in response, and the lines after that call still use it.
    const auto self = refTo(this);
    _suggestionWasChosen = true;
    if (suggestion && suggestion->string())
        setStringValue(*suggestion->string());
    if (const auto editor = currentEditor(); editor && suggestion)
        editor->setSelectedRange({editor->attributedString().length(), 0});
    // The text is already in place when the delegate hears of the choice; a choice of nothing is
    // reported too.
    if (const auto delegate = suggestionsDelegate())
        delegate->suggestionSelected(suggestion);
    clearSuggestions();
    // A choice can leave the field empty, and an empty field may have suggestions of its own.
    if (stringValue().empty())
        initiateQueryIfNeeded();
}

// The delegate's own view comes first, then a row with the suggestion's text, then one with the
// delegate's title, which may be empty.
Ref<UxView> DlmSuggestionsField::viewForResult(const DlmSuggestion& suggestion)
{
    const auto delegate = suggestionsDelegate();
    if (auto view = delegate ? delegate->viewForSuggestion(suggestion) : nullptr)
        return view;
    if (const auto* text = suggestion.string())
        return makePlainRow(*text);
    return makePlainRow(delegate ? delegate->titleForSuggestion(suggestion).value_or("") : "");
}

bool DlmSuggestionsField::viewShowsResult(const UxView& view, const DlmSuggestion& suggestion)
{
    const auto delegate = suggestionsDelegate();
    return delegate && delegate->viewShowsSuggestion(view, suggestion);
}

std::string DlmSuggestionsField::currentPrefix()
{
    const auto editor = currentEditor();
    // Stopping at the selection leaves out a completion that is shown but not typed.
    return editor ? substring(editor->string(), {0, editor->selectedRange().location}) : stringValue();
}

void DlmSuggestionsField::setStringValue(std::string text)
{
    DlmResizingTextField::setStringValue(std::move(text));
    if (_showStringValueInKeystrip)
        _updateKeystripWithOwnText();
}

bool DlmSuggestionsField::becomeFirstResponder()
{
    // Both flags must be set before the query, which would otherwise be refused for an empty or
    // short text.
    if (_queryInBecomeFirstResponder)
        _isEditing = _isDirectRequest = true;
    initiateQueryIfNeeded();
    return DlmResizingTextField::becomeFirstResponder();
}

void DlmSuggestionsField::mouseDown(const UxEvent& event)
{
    DlmResizingTextField::mouseDown(event);
    // The base class places the caret on a click, so selecting everything has to come afterwards.
    if (const auto editor = currentEditor(); editor && _selectAllInBecomeFirstResponder)
        editor->setSelectedRange(editor->attributedString().wholeRange());
}

void DlmSuggestionsField::textDidBeginEditing(const UxTextNotification& notification)
{
    _isEditing = true;
    _suggestionWasChosen = false;
    DlmResizingTextField::textDidBeginEditing(notification);
}

UxAccessibilityElements DlmSuggestionsField::accessibilitySharedFocusElements()
{
    if (!isSuggestionWindowVisible())
        return {};
    return {_suggestionWindow->tableView()};
}

void DlmSuggestionsField::setSuggestionsAreOptional(bool optional)
{
    _suggestionsAreOptional = optional;
    // A window made later gets the setting along with its first results.
    if (_suggestionWindow)
        _suggestionWindow->setAllowsEmptySelection(optional);
}

Ref<KqAutocompleteResultWindowBase> DlmSuggestionsField::newSuggestionWindow()
{
    return _autocompleteStyle ? make<KqAutocompleteResultWindowBase>() : make<DlmSuggestionsWindow>();
}

Ref<DlmResizingTextFieldDelegate> DlmSuggestionsField::createSuggestionController()
{
    return make<DlmSuggestionsFieldController>(refTo(this));
}

void DlmSuggestionsField::updateSuggestionWindowWithSuggestions(const DlmSuggestions& suggestions)
{
    const auto window = suggestionWindow();
    // Unchanged results are not set again. If the list is visible nothing is left to do, and if it
    // was hidden it may now be shown again.
    if (suggestions != window->results()) {
        window->setResults(suggestions);
        window->setAllowsEmptySelection(_suggestionsAreOptional);
    } else if (window->isVisible()) {
        return;
    }
    updateSuggestionWindow();
}

void DlmSuggestionsField::updateWindowFrameOrigin()
{
    const auto delegate = suggestionsDelegate();
    const auto width = delegate ? delegate->suggestionsWindowWidth() : std::nullopt;
    suggestionWindow()->setWidth(width.value_or(bounds().width));
    placeSuggestionWindow(
        delegate ? delegate->suggestionsWindowOffset() : DlmSuggestionsFieldDelegate::defaultWindowOffset);
}

std::string DlmSuggestionsField::completionOfPrefix(const std::string& suggestion, const std::string&)
{
    return suggestion;
}

void DlmSuggestionsField::placeSuggestionWindow(UxPoint offset)
{
    const auto window = suggestionWindow();
    _leastWindowWidth->setConstant(bounds().width);
    window->setFrameTopLeftPoint(convertRectToScreen(bounds()).origin() + offset);
}

void DlmSuggestionsField::_endEditingSpan()
{
    _isEditing = false;
    // Read before the suggestions are cleared, since the log needs to know whether the list was
    // open when the editing ended.
    const bool wasListVisible = isSuggestionWindowVisible();
    clearSuggestions();
    if (const auto delegate = suggestionsDelegate())
        delegate->suggestionSelected(std::nullopt);
    if (_shouldLogSuggestionAccuracy && wasListVisible)
        tq_log_calendar_suggestions(_suggestionWasChosen, 0);
}

}
