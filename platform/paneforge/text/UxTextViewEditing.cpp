/*
 * Turns keys, commands, mouse presses and pasteboard contents into changes of a text view's text
 * and selection. A key goes through doCommand first, which offers it to the completion, the
 * delegate and performCommand in turn; text that no command took goes to insertText. Ordinary
 * changes meet in _edit, which asks the delegate, records undo and reports, while _replay and
 * _showCompletion write the text directly. The caret, the anchor, the marked text, the undo stacks
 * and what the last press hit all live in _state, so a press, its drags and its release must
 * arrive in that order.
 */
#include "paneforge/text/TextViewPrivate.h"
#include "paneforge/text/UxTextAttachment.h"
#include "paneforge/text/UxTextViewCompletionController.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWindow.h"
#include "paneforge/windows/UxWorkspace.h"

namespace dayloom {
namespace {

using Step = TextLayout::Step;

/// Typed text looks like its neighbour, but joins a link only from the inside.
UxTextAttributes typingAttributes(const UxAttributedString& text, UxRange range)
{
    // A caret takes after the character before it; a replaced range takes after its own first
    // character.
    auto attributes =
        text.attributesAtIndex(range.location > 0 && range.length == 0 ? range.location - 1 : range.location);
    // Both the character before the range and the one after it must carry the link. With a link on
    // characters 3 to 7, typing at 5 finds it at 4 and 5 and keeps it; typing at 8 finds it at 7
    // only and drops it.
    const bool isInsideLink = range.location > 0 && text.attributesAtIndex(range.location - 1).link == attributes.link
        && text.attributesAtIndex(range.end()).link == attributes.link;
    // Only the font and paragraph style survive, so the colour and other looks of the link are not
    // carried into the text beside it.
    if (attributes.link && !isInsideLink)
        attributes = {.font = attributes.font, .paragraphStyle = attributes.paragraphStyle};
    // Text typed next to an attachment must not become a second copy of it.
    attributes.attachment = nullptr;
    attributes.textAttachment = nullptr;
    return attributes;
}

}

void UxTextView::insertText(std::string text)
{
    // Ends a composition before the text goes in. With nothing marked this returns at once and
    // leaves the selection for _edit, which then replaces it in a single undo step.
    setMarkedText({});
    _edit(selectedRange(), std::move(text));
}

void UxTextView::setMarkedText(std::string text)
{
    // This return matters for the empty case too: without it, clearing marked text that is already
    // empty would go on to delete the selection.
    if (text == _state->markedText)
        return;
    // A composition replaces the selection, so the selected text goes when the first marked text
    // arrives. Later updates find markedText filled and skip this.
    if (_state->markedText.empty() && selectedRange().length > 0)
        _edit(selectedRange(), {});
    _state->markedText = std::move(text);
    _textDidChange();
    // The field sits two levels above its editor. Marked text never enters _state->text, so the
    // field has to be told here that its size and looks may have changed.
    if (const auto field = superview() ? superview()->superview() : nullptr; field && isFieldEditor()) {
        field->invalidateIntrinsicContentSize();
        field->setNeedsDisplay();
    }
}

bool UxTextView::doCommand(UxCommand command)
{
    // A command can make the completion or the delegate release the view; this reference keeps it
    // alive until the call returns.
    const auto self = refTo(this);
    if (const auto completion = _state->completion; completion && completion->doCommand(command))
        return true;
    const auto delegate = this->delegate();
    return (delegate && delegate->textViewDoCommand(*this, command)) || performCommand(command);
}

bool UxTextView::performCommand(UxCommand command)
{
    using enum UxCommand;
    // The step may lead either way, so the two ends are sorted: with the caret at 5, a backward
    // step to 4 gives the range {4, 1}. A selection takes precedence over the step. When the step
    // leads nowhere the range is empty and _edit ignores it, yet the command still counts as
    // handled.
    const auto erase = [this](Step step) {
        const auto [start, end] = std::minmax({_state->caret, _layout().indexAfter(step, _state->caret)});
        _edit(selectedRange().length > 0 ? selectedRange() : UxRange{start, end - start}, {});
        return true;
    };
    // A field editor ends editing and reports the movement instead of inserting. Null text marks a
    // key that inserts nothing elsewhere, so Backtab is left unhandled outside a field editor.
    const auto endOrInsert = [this](UxTextMovement movement, const char* text) {
        if (isFieldEditor())
            _endEditing(movement);
        else if (isEditable() && text)
            insertText(text);
        return isFieldEditor() || (isEditable() && text);
    };

    // Every command drops an unfinished composition first, so the cases below work on the
    // committed text and its layout.
    setMarkedText({});
    switch (command) {
    case InsertNewline: return endOrInsert(UxTextMovement::Return, "\n");
    case InsertTab: return endOrInsert(UxTextMovement::Tab, "\t");
    case InsertBacktab: return endOrInsert(UxTextMovement::Backtab, nullptr);
    case InsertNewlineIgnoringFieldEditor: insertText("\n"); return true;
    case DeleteBackward: return erase(Step::Backward);
    case DeleteForward: return erase(Step::Forward);
    case DeleteWordBackward: return erase(Step::WordBackward);
    case DeleteWordForward: return erase(Step::WordForward);
    case SelectAll: selectAll(); return true;
    case Copy:
    case Cut:
        // Cutting deletes only after the pasteboard has accepted the text, so a failed write loses
        // nothing. In text that is not editable _edit refuses the deletion, which leaves a plain
        // copy.
        if (writeSelectionToPasteboard(*UxPasteboard::generalPasteboard()) && command == Cut)
            insertText({});
        return true;
    case Paste: return isEditable() && readSelectionFromPasteboard(*UxPasteboard::generalPasteboard());
    case Undo:
    case Redo: return _replay(command == Undo);
    case Complete:
        // Escape itself cancels; the desktop's completion key completes the word at the caret.
        if (!isEditable())
            return false;
        // The controller is made at the first request and kept for later ones.
        if (!_state->completion)
            _state->completion = make<UxTextViewCompletionController>(refTo(this));
        return _state->completion->begin();
    case SelectNextKeyView:
    case SelectPreviousKeyView:
    case CancelOperation:
    case ScrollPageUp:
    case ScrollPageDown: return false;
    default: break;
    }
    // Each selecting movement lies a fixed distance after its plain twin. If MoveLeft were 10 and
    // MoveLeftAndModifySelection 20, the distance would be 10 and command 21 would become 11 with
    // extends set. The two groups must therefore keep the same order in the enumeration, and new
    // commands must not fall between or after them without a case above.
    constexpr int movementCount = int(MoveLeftAndModifySelection) - int(MoveLeft);
    const bool extends = command >= MoveLeftAndModifySelection;
    _move(extends ? UxCommand(int(command) - movementCount) : command, extends);
    return true;
}

Ref<UxTextViewCompletionController> UxTextView::completionController() const
{
    return _state->completion;
}

void UxTextView::_showCompletion(UxRange range, std::string text, UxRange selection)
{
    // Goes past _edit on purpose of its own: neither the undo stack nor the delegate hears of this
    // replacement. The selection is set afterwards because it refers to the new text.
    _state->text.replaceCharactersInRange(
        range, UxAttributedString(std::move(text), typingAttributes(_state->text, range)));
    _select(selection.location, selection.end());
    // The next typed character starts an undo entry of its own rather than extending one from
    // before the completion.
    _state->isTyping = false;
    _textDidChange();
    _revealCaret();
}

void UxTextView::_endCompletion(bool keepsCandidate)
{
    // The local reference keeps the controller alive while it accepts or cancels. With nothing on
    // show this does nothing, so callers need not check first.
    if (const auto completion = _state->completion; completion && completion->isShowingCompletions())
        keepsCandidate ? completion->accept() : completion->cancel();
}

std::vector<std::string> UxTextView::readablePasteboardTypes() const
{
    return {std::string(UxStringPboardType)};
}

bool UxTextView::readSelectionFromPasteboard(UxPasteboard& pasteboard)
{
    const auto type = pasteboard.availableTypeFromArray(readablePasteboardTypes());
    if (!type)
        return false;
    // Windows line ends become single newlines first; where the view does not wrap, those then
    // become spaces, so "a\r\nb" arrives as "a b".
    auto text = replacingOccurrences(pasteboard.dataForType(*type).value_or(""), "\r\n", "\n");
    // Cleared before and after the insertion: the first keeps the paste out of the preceding
    // typing's undo entry, the second keeps later typing out of the paste's, because _edit sets
    // the flag again.
    _state->isTyping = false;
    insertText(_state->wraps ? text : replacingOccurrences(text, "\n", " "));
    _state->isTyping = false;
    return true;
}

bool UxTextView::writeSelectionToPasteboard(UxPasteboard& pasteboard) const
{
    // Returns before clearContents, so copying without a selection leaves the pasteboard as it
    // was.
    if (selectedRange().length == 0)
        return false;
    pasteboard.clearContents();
    return pasteboard.setString(substring(string(), selectedRange()));
}

void UxTextView::keyDown(const UxEvent& event)
{
    // A command nobody handled falls through, and its event may still be inserted as text.
    if (event.command && doCommand(*event.command))
        return;
    if (event.isText() && isEditable()) {
        // The completion is cancelled before the insertion, so that _edit reads the selection and
        // text it leaves behind.
        _endCompletion(false);
        insertText(event.characters);
    } else
        UxView::keyDown(event);
}

void UxTextView::mouseDown(const UxEvent& event)
{
    if (!isSelectable())
        return UxView::mouseDown(event);
    // Both calls can change the text and its layout, so they must come before the point is turned
    // into indexes.
    setMarkedText({});
    _endCompletion(true);
    const auto point = _textPoint(event);
    const auto character = _layout().characterIndexAt(point);
    // The character is the one under the pointer, the index the nearest gap between characters. On
    // the right half of the b in "ab cd" they are 1 and 2.
    const auto index = _layout().insertionIndexAt(point);

    // In text that is being edited, a plain click on a link must be able to place the caret.
    const bool followsLinks = std::exchange(_state->hasJustTakenFocus, false) || !isEditable()
        || has(event.modifierFlags, UxEventModifierFlags::Command);
    const bool isOnLink = character && _state->text.attributesAtIndex(*character).link;
    // Only remembers the link. mouseUp opens it, provided no text was selected in between.
    _state->pressedLinkIndex = followsLinks && isOnLink && event.clickCount <= 1 ? character : std::nullopt;

    // A reference into the state: what is written here is the range that mouseDragged later
    // extends from.
    auto& range = _state->pressedRange;
    if (const auto& attachment = character ? _state->text.attributesAtIndex(*character).textAttachment : nullptr) {
        // A cell is chosen whole; it may also take the press for itself.
        const auto cell = attachment->attachmentCell();
        const auto frame = rectsForRange({*character, 1}).front();
        if (cell && cell->trackMouse(event, frame, *this, *character))
            return;
        const bool extends = has(event.modifierFlags, UxEventModifierFlags::Shift);
        range = {*character, 1};
        // Shift takes in both the anchor and the whole cell. With the anchor at 2 and the cell at
        // 5 the selection is 2 to 6; with the anchor at 7 and the cell at 3 it is 3 to 7.
        if (extends)
            return _select(std::min(_state->anchor, *character), std::max(_state->anchor, *character + 1));
        return _select(range.location, range.end());
    }
    // Three clicks choose a line, two a word. The word is looked up by the character hit, since
    // the insertion index may already lie in the space after it.
    if (event.clickCount >= 3)
        range = _layout().lineRangeAt(index);
    else if (event.clickCount == 2)
        range = _layout().wordRangeAt(character.value_or(index));
    else
        range = {has(event.modifierFlags, UxEventModifierFlags::Shift) ? _state->anchor : index, 0};
    // An empty range runs from its location to the click: a bare caret, or with Shift a selection
    // from the old anchor.
    _select(range.location, range.length > 0 ? range.end() : index);
}

void UxTextView::mouseDragged(const UxEvent& event)
{
    if (!isSelectable())
        return UxView::mouseDragged(event);
    const auto index = _layout().insertionIndexAt(_textPoint(event));
    const auto range = _state->pressedRange;
    // What the press chose stays selected whichever way the pointer goes. After a double click on
    // 4 to 7, dragging to 2 selects from 7 back to 2, dragging to 9 selects 4 to 9, and dragging
    // to 5 keeps 4 to 7.
    if (index < range.location)
        _select(range.end(), index);
    else
        _select(range.location, std::max(index, range.end()));
    scrollRectToVisible(caretRect());
}

void UxTextView::mouseUp(const UxEvent& event)
{
    if (!isSelectable())
        return UxView::mouseUp(event);
    // Taken out of the state at once, so a link is followed at most once per press. A selection
    // made by dragging cancels it.
    const auto index = std::exchange(_state->pressedLinkIndex, std::nullopt);
    const auto link = index && selectedRange().length == 0 ? _state->text.attributesAtIndex(*index).link : std::nullopt;
    // The delegate is asked first, and the workspace opens the link only when the delegate did not
    // take it.
    if (const auto delegate = this->delegate();
        !link || (delegate && delegate->textViewClickedOnLink(*this, *link, *index)))
        return;
    if (const auto url = UxURL::withString(*link))
        UxWorkspace::sharedWorkspace()->openURL(*url);
}

UxPoint UxTextView::_textPoint(const UxEvent& event) const
{
    // The layout knows nothing of the horizontal padding: with a padding of 5, a press at x 12 is
    // at 7 in the layout.
    return locationOf(event) - UxPoint{_padding(), 0};
}

void UxTextView::_edit(UxRange range, std::string text)
{
    if (!isEditable() || (range.length == 0 && text.empty()))
        return;
    const auto self = refTo(this);
    auto& state = *_state;
    const auto delegate = this->delegate();
    // The delegate can refuse while nothing has changed yet; everything after this assumes the
    // edit goes ahead.
    if (delegate && !delegate->textViewShouldChangeTextInRange(*this, range, text))
        return;
    // Announced once, before the first change. The exchange comes first so that the flag is set
    // even without a delegate.
    if (!std::exchange(state.hasBegunEditing, true) && delegate)
        delegate->textDidBeginEditing({self});

    // Built before the replacement, because the attributes are read from the old neighbours.
    const UxAttributedString inserted(std::move(text), typingAttributes(state.text, range));
    auto* last = state.isTyping && !state.undoStack.empty() ? &state.undoStack.back() : nullptr;
    // Typing that continues where the last entry ended extends it. "a" at 5 records {5, 1} and "b"
    // at 6 makes that {5, 2}, so one undo removes both.
    if (last && range.length == 0 && last->range.end() == range.location)
        last->range.length += inserted.length();
    else
        state.undoStack.push_back({{range.location, inserted.length()}, state.text.substring(range)});
    state.redoStack.clear();

    state.text.replaceCharactersInRange(range, inserted);
    _select(range.location + inserted.length(), range.location + inserted.length());
    // A deletion ends the run of typing, so the next character opens a new undo entry.
    state.isTyping = !inserted.isEmpty();
    _report();
}

void UxTextView::_report()
{
    const auto self = refTo(this);
    // The view brings itself up to date before the delegate looks at it, and the caret is revealed
    // last because the delegate may change the text again.
    _textDidChange();
    if (const auto delegate = this->delegate())
        delegate->textDidChange({self});
    _revealCaret();
}

bool UxTextView::_replay(bool isUndo)
{
    auto& from = isUndo ? _state->undoStack : _state->redoStack;
    auto& to = isUndo ? _state->redoStack : _state->undoStack;
    if (from.empty() || !isEditable())
        return false;
    // Moved out before pop_back destroys the entry.
    const auto [range, text] = std::move(from.back());
    from.pop_back();
    // The opposite entry is made from the text about to be replaced. Undoing an insertion of "b"
    // at 1 takes {1, 1} with empty text and leaves {1, 0} with "b", which redo turns back again.
    // Going through _edit would clear the redo stack.
    to.push_back({{range.location, text.length()}, _state->text.substring(range)});
    _state->text.replaceCharactersInRange(range, text);
    // Undo selects the text it brings back; redo leaves the caret behind it.
    _select(isUndo ? range.location : range.location + text.length(), range.location + text.length());
    _report();
    return true;
}

void UxTextView::_move(UxCommand movement, bool extendsSelection)
{
    using enum UxCommand;
    const auto& layout = _layout();
    const auto selection = selectedRange();
    const bool isRightToLeft = layout.isRightToLeftAt(_state->caret);
    auto index = _state->caret;
    std::optional<double> preferredX;

    switch (movement) {
    case MoveLeft:
    case MoveRight:
        // A plain arrow key collapses a selection to its edge on that side of the screen: Right
        // goes to the end in left-to-right text and to the start in right-to-left text.
        if (selection.length > 0 && !extendsSelection)
            index = (movement == MoveRight) != isRightToLeft ? selection.end() : selection.location;
        else
            index = layout.indexAfter(movement == MoveLeft ? Step::Left : Step::Right, index);
        break;
    case MoveWordLeft:
    case MoveWordRight:
        index = layout.indexAfter(
            (movement == MoveWordRight) != isRightToLeft ? Step::WordForward : Step::WordBackward, index);
        break;
    case MoveUp:
    case MoveDown: {
        const auto caret = layout.caretRect(index);
        // Successive vertical moves aim for the x where the first began, so a short line on the
        // way does not pull the caret left for good.
        preferredX = _state->preferredX.value_or(caret.x);
        const double y = movement == MoveUp ? caret.y - 1 : caret.maxY() + 1;
        // The probe lies one point beyond the caret's line. Above the text it leads to the start,
        // below it to the end.
        index = y < 0 ? 0 : y > usedSize().height ? _state->text.length() : layout.insertionIndexAt({*preferredX, y});
        break;
    }
    case MoveToBeginningOfLine: index = layout.lineRangeAt(index).location; break;
    case MoveToEndOfLine: index = layout.lineRangeAt(index).end(); break;
    case ScrollToBeginningOfDocument: index = 0; break;
    // A movement without a case of its own goes to the end of the text.
    default: index = _state->text.length(); break;
    }
    _select(extendsSelection ? _state->anchor : index, index);
    // Horizontal moves store none here, which forgets the remembered x.
    _state->preferredX = preferredX;
    _revealCaret();
}

void UxTextView::_endEditing(UxTextMovement movement)
{
    const auto window = this->window();
    const auto delegate = this->delegate();
    // Stored before the responder changes, so that it is in place for whatever runs as editing
    // ends.
    _state->movement = movement;
    // The delegate may have passed the keyboard on by itself.
    if (window && window->makeFirstResponder(nullptr) && delegate && window->firstResponder() == window)
        delegate->textDidRequestMovement(movement);
}

}
