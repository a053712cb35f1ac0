/*
 * Shows a list of objects as a text field whose text is one attachment character per object. No
 * separate list is kept: objectValue reads the objects back from the cells, and setObjectValue
 * rebuilds them all. While the field has an editor, text, frames and selection come from it,
 * otherwise from the field's own cell; tokenIndexes translates between character and token
 * positions. A press on several selected tokens is held back until it turns into a drag or a
 * release. Titles, menus and pasteboard contents come from the delegate.
 */
#include "paneforge/text/UxTokenField.h"

#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/TextLayoutPrivate.h"
#include "paneforge/text/UxTextFieldCell.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxDraggingSession.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
namespace {

/// Gives the field the layout of its text, which the cell keeps to itself.
class UxTokenFieldCell : public UxTextFieldCell {
public:
    std::optional<UxRect> frameOfCharacter(std::size_t index, UxRect bounds) const
    {
        const auto area = titleRectForBounds(bounds).insetBy(textPadding, 0);
        auto& layout = textLayout();
        // Set before the rectangles are asked for, as line breaks depend on the width. The answers
        // are relative to the text area and are moved into the field's coordinates below.
        layout.setWidth(area.width);
        const auto rects = layout.rectsForRange({index, 1});
        return rects.empty() ? std::nullopt : std::optional(rects.front().offsetBy(area.x, area.y));
    }

    // Makes the cell measure again although its text has not changed, as when a token inside it
    // has a new size.
    void invalidateLayout() { propertiesDidChange(Change::Size); }
};

/// The characters that hold tokens, in order.
std::vector<std::size_t> tokenIndexes(const UxAttributedString& text)
{
    std::vector<std::size_t> indexes;
    for (const auto& run : text.runs()) {
        // One run can cover several characters, so each of its positions is listed. The result
        // ascends, which the binary searches in selectedTokenRange rely on.
        for (auto index = run.range.location; run.attributes.textAttachment && index < run.range.end(); ++index)
            indexes.push_back(index);
    }
    return indexes;
}

}

void UxTokenField::init(UxRect frame)
{
    UxTextField::init(frame);
    // Tokens are not typed but still have to be selected, copied and dragged. Wrapping lets them
    // continue on further lines.
    setEditable(false);
    setSelectable(true);
    cell()->setWraps(true);
    using enum UxTrackingAreaOptions;
    // mouseMoved and mouseExited, which keep the hovered cell up to date, depend on this area.
    addTrackingArea({.options = MouseEnteredAndExited | MouseMoved | InVisibleRect});
}

Ref<UxTokenFieldDelegate> UxTokenField::tokenDelegate() const
{
    return as<UxTokenFieldDelegate>(delegate());
}

UxTokenObjects UxTokenField::objectValue() const
{
    UxTokenObjects objects;
    // The order is that of the tokens in the text, so a token index is also an index into this
    // list.
    for (const auto& cell : tokenCells())
        objects.push_back(cell->representedObject());
    return objects;
}

void UxTokenField::setObjectValue(const UxTokenObjects& objects)
{
    const auto delegate = tokenDelegate();
    UxAttributedString text;
    for (const auto& object : objects) {
        auto proposed = make<UxTokenAttachmentCell>();
        // Set before the delegate sees the cell, so that tokenField already answers this field
        // during the set-up.
        proposed->setControlView(this);
        proposed->setFont(font());
        proposed->setRepresentedObject(object);
        const auto title =
            delegate ? delegate->tokenFieldDisplayStringForRepresentedObject(*this, object) : std::nullopt;
        proposed->setAttributedStringValue(UxAttributedString(title.value_or("")));
        // The delegate may adjust the proposed cell, answer one of its own, or answer null to keep
        // the proposed one.
        auto cell = delegate ? delegate->tokenFieldSetUpTokenAttachmentCell(*this, proposed, object) : proposed;
        if (!cell)
            cell = proposed;
        // Repeated because the delegate may have answered a cell that does not know its field yet.
        cell->setControlView(this);
        text.append(UxAttributedString::withTextAttachment(make<UxTextAttachment>(cell)));
    }
    // The old cells are on their way out, so the hover must not refer to one of them any longer.
    _hoveredCell.reset();
    setAttributedStringValue(std::move(text));
    if (const auto editor = currentEditor())
        editor->invalidateTextLayout();
    invalidateIntrinsicContentSize();
}

std::vector<Ref<UxTokenAttachmentCell>> UxTokenField::tokenCells() const
{
    const auto editor = currentEditor();
    // While the field has an editor, that holds the text on show.
    const auto& text = editor ? editor->attributedString() : cell()->attributedStringValue();
    std::vector<Ref<UxTokenAttachmentCell>> cells;
    for (const auto index : tokenIndexes(text)) {
        // Other attachments are passed over here but counted by tokenIndexes. Positions in the two
        // agree as long as every attachment holds a token cell, which is how setObjectValue builds
        // the text.
        if (auto token = as<UxTokenAttachmentCell>(text.attributesAtIndex(index).textAttachment->attachmentCell()))
            cells.push_back(std::move(token));
    }
    return cells;
}

void UxTokenField::updateCellInside(const Ref<UxTokenAttachmentCell>&)
{
    // The cast holds because makeCell makes this type. Any cell may affect the line breaks of the
    // others, so the whole text is laid out again and the argument is not needed; callers in this
    // class pass null.
    static_cast<UxTokenFieldCell*>(cell())->invalidateLayout();
    if (const auto editor = currentEditor())
        editor->invalidateTextLayout();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::optional<UxRect> UxTokenField::frameOfTokenAtIndex(std::size_t index) const
{
    const auto editor = currentEditor();
    const auto indexes = tokenIndexes(editor ? editor->attributedString() : cell()->attributedStringValue());
    if (index >= indexes.size())
        return std::nullopt;
    if (editor) {
        const auto rects = editor->rectsForRange({indexes[index], 1});
        // The editor answers in its own coordinates, which must be converted to the field's; the
        // cell's answer below is already in them.
        return rects.empty() ? std::nullopt : std::optional(convertRectFromView(rects.front(), editor.get()));
    }
    return static_cast<UxTokenFieldCell*>(cell())->frameOfCharacter(indexes[index], bounds());
}

std::optional<std::size_t> UxTokenField::indexOfTokenAtPoint(UxPoint point) const
{
    for (std::size_t index = 0, count = numberOfTokens(); index < count; ++index) {
        // The gaps between tokens belong to none, so a point there finds nothing.
        if (const auto frame = frameOfTokenAtIndex(index); frame && frame->contains(point))
            return index;
    }
    return std::nullopt;
}

void UxTokenField::selectTokensInRange(UxRange range)
{
    // The selection lives in the editor, so a field without one takes the keyboard first. If that
    // brings no editor, nothing is selected.
    if (const auto window = this->window(); !currentEditor() && window)
        window->makeFirstResponder(this);
    const auto editor = currentEditor();
    if (!editor)
        return;
    const auto indexes = tokenIndexes(editor->attributedString());
    // A position after the last token puts the caret at the end, which is also how an empty field
    // is handled.
    if (range.location >= indexes.size())
        return editor->setSelectedRange({editor->attributedString().length(), 0});
    // A range that reaches too far is cut to the tokens there are.
    const auto last = std::min(range.end(), indexes.size());
    const auto start = indexes[range.location];
    // From the first chosen character through the last: with tokens at characters 0, 2 and 4, the
    // range {0, 2} selects {0, 3}. A length of zero puts the caret before the token.
    editor->setSelectedRange({start, range.length == 0 ? 0 : indexes[last - 1] + 1 - start});
}

UxRange UxTokenField::selectedTokenRange() const
{
    const auto editor = currentEditor();
    if (!editor)
        return {};
    const auto selection = editor->selectedRange();
    const auto indexes = tokenIndexes(editor->attributedString());
    // Counts the tokens that start before each end of the selection. With tokens at 0 to 3,
    // characters {1, 2} give tokens {1, 2}. A bare caret gives length zero, but its location still
    // tells _paste where to insert.
    const auto first = std::ranges::lower_bound(indexes, selection.location) - indexes.begin();
    const auto end = std::ranges::lower_bound(indexes, selection.end()) - indexes.begin();
    return {std::size_t(first), std::size_t(end - first)};
}

void UxTokenField::setFont(const UxFont& font)
{
    UxTextField::setFont(font);
    // Each token holds a font of its own from setObjectValue, so changing the field's font alone
    // would leave the tokens as they were.
    for (const auto& token : tokenCells())
        token->setFont(font);
    updateCellInside(nullptr);
}

void UxTokenField::setFrameSize(UxSize size)
{
    UxTextField::setFrameSize(size);
    // The line breaks follow the field's width, and the editor keeps a layout of its own.
    if (const auto editor = currentEditor())
        editor->invalidateTextLayout();
}

bool UxTokenField::textViewDoCommand(UxTextView& textView, UxCommand command)
{
    // The text field gets the first say. A false answer at the end lets UxTextView::doCommand go
    // on with performCommand.
    if (UxTextField::textViewDoCommand(textView, command))
        return true;
    switch (command) {
    case UxCommand::Copy:
    case UxCommand::Cut: return _copySelection();
    case UxCommand::Paste: return _paste();
    default: return false;
    }
}

void UxTokenField::textDidEndEditing(const UxTextNotification& notification)
{
    // Ending the edit may release the field, which is still needed for the line after it.
    const auto self = refTo(this);
    UxTextField::textDidEndEditing(notification);
    // From here on the cell shows the text again, and its layout may date from before the editing.
    updateCellInside(nullptr);
}

Ref<UxMenu> UxTokenField::menuForEvent(const UxEvent& event)
{
    const auto index = indexOfTokenAtPoint(locationOf(event));
    if (!index)
        return nullptr;
    // indexOfTokenAtPoint found this index in the same text, so the cell is there.
    const auto token = tokenCells()[*index];
    if (!token->hasMenu())
        return nullptr;
    // As with the arrow, a token outside the selection is selected alone, while one inside it
    // keeps the others. This happens before the menu is asked for.
    if (!selectedTokenRange().contains(*index))
        selectTokensInRange({*index, 1});
    return token->menu();
}

Ref<UxView> UxTokenField::hitTest(UxPoint point)
{
    const auto hit = UxTextField::hitTest(point);
    // The editor lies over the field and would otherwise take the mouse itself, past the press and
    // drag handling below.
    return hit && hit == currentEditor() ? refTo(this) : hit;
}

void UxTokenField::mouseDown(const UxEvent& event)
{
    _press.reset();
    _isPressHeld = false;
    const auto index = indexOfTokenAtPoint(locationOf(event));
    const auto selected = selectedTokenRange();
    const bool isPlainClick = event.clickCount == 1 && event.modifierFlags == UxEventModifierFlags::None;
    // Only a plain single click on one of several selected tokens is held. With tokens 1 to 3
    // selected, passing a press on 2 to the text field at once would reduce the selection to that
    // token.
    if (index && isPlainClick && selected.length > 1 && selected.contains(*index)) {
        const auto token = tokenCells()[*index];
        // The index came from a frame that contained the point, so the frame exists.
        const auto arrow = token->pullDownRectForBounds(*frameOfTokenAtIndex(*index));
        const auto x = locationOf(event).x;
        // A press on the arrow is not held, so that it reaches the cell's trackMouse and opens the
        // menu. Without a menu the arrow's place counts as part of the token.
        if (!token->hasMenu() || x < arrow.x - 2 || x >= arrow.maxX() + 2) {
            // A press on a selected token keeps the others until the release, so that they can be dragged together.
            _press = event;
            _pressedTokens = selected;
            _isPressHeld = true;
            return;
        }
    }
    UxTextField::mouseDown(event);
    // An open menu means the press was spent on the arrow, and a drag must not start from it.
    if (index && event.clickCount == 1 && !UxMenu::openMenu()) {
        _press = event;
        // Read after the text field has handled the press, which may have changed the selection.
        _pressedTokens = selectedTokenRange();
    }
}

void UxTokenField::mouseDragged(const UxEvent& event)
{
    if (!_press)
        return UxTextField::mouseDragged(event);
    // Tokens are dragged, not selected by sweeping across them.
    if (!UxIsDragDistance(_press->locationInWindow, event.locationInWindow) || _dragPressedTokens(event))
        return;
    // The delegate offered nothing to drag, so a held press is now delivered late. With _press
    // empty, later movements go to the text field as an ordinary sweep.
    const auto press = std::exchange(_press, std::nullopt);
    if (std::exchange(_isPressHeld, false))
        UxTextField::mouseDown(*press);
}

void UxTokenField::mouseUp(const UxEvent& event)
{
    const auto press = std::exchange(_press, std::nullopt);
    // The held press never became a drag, so the click takes effect now and must come before its
    // release.
    if (press && std::exchange(_isPressHeld, false))
        UxTextField::mouseDown(*press);
    UxTextField::mouseUp(event);
}

bool UxTokenField::_dragPressedTokens(const UxEvent& event)
{
    const auto delegate = tokenDelegate();
    const auto all = objectValue();
    const auto range = _pressedTokens;
    // The tokens may have been replaced since the press, so the remembered range is checked
    // against the present list.
    if (!delegate || range.length == 0 || range.end() > all.size())
        return false;
    const UxTokenObjects dragged(all.begin() + range.location, all.begin() + range.end());
    const auto pasteboard = make<UxPasteboard>();
    // Until the delegate has written something the state stays untouched, so that mouseDragged can
    // fall back to the ordinary press.
    if (!delegate->tokenFieldWriteRepresentedObjectsToPasteboard(*this, dragged, *pasteboard))
        return false;
    // Cleared before the session begins, so that a later release does not replay the press.
    _press.reset();
    _isPressHeld = false;
    selectTokensInRange(range);
    // The picture shows the dragged tokens, cut from the field's.
    std::optional<UxRect> area;
    for (auto index = range.location; index < range.end(); ++index) {
        if (const auto frame = frameOfTokenAtIndex(index))
            area = area ? area->united(*frame) : *frame;
    }
    const auto whole = snapshot();
    const auto size = bounds().size();
    // Tokens partly outside the field are cut to what the snapshot contains; without any frame the
    // whole field is shown.
    const auto shown = area ? area->intersection(bounds()) : bounds();
    // The closure keeps its own copies, so it can draw at any time after this method has returned.
    const auto image = make<UxImage>(shown.size(), [whole, shown, size](UxGraphicsContext& context, UxRect) {
        // The image's y runs up, the field's down.
        context.drawImage(*whole, {-shown.x, shown.maxY() - size.height, size.width, size.height});
    });
    UxBeginDraggingSession(*this, event, {pasteboard, refTo(this), image, shown, UxDragOperation::Copy});
    return true;
}

void UxTokenField::mouseMoved(const UxEvent& event)
{
    const auto index = indexOfTokenAtPoint(locationOf(event));
    _setHoveredCell(index ? tokenCells()[*index] : nullptr);
}

void UxTokenField::mouseExited(const UxEvent& event)
{
    _setHoveredCell(nullptr);
    UxTextField::mouseExited(event);
}

bool UxTokenField::becomeFirstResponder()
{
    // Comes first because the editor whose selection is changed below belongs to the field only
    // afterwards.
    const bool took = UxTextField::becomeFirstResponder();
    // A click picks its own token; only the keyboard arrives with all of them selected.
    const auto* event = UxApplication::currentEvent();
    const bool isClick =
        event && (event->type == UxEventType::LeftMouseDown || event->type == UxEventType::RightMouseDown);
    if (const auto editor = currentEditor(); editor && isClick)
        editor->setSelectedRange({editor->attributedString().length(), 0});
    return took;
}

bool UxTokenField::canBecomeKeyView() const
{
    // Asks UxControl directly, past UxTextField, and requires a selectable field rather than an
    // editable one.
    return isEnabled() && isSelectable() && UxControl::canBecomeKeyView();
}

UxAccessibilityValue UxTokenField::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::List;
    case UxAccessibilityAttribute::Value: return std::monostate();
    // The cells themselves are the children, in the order of their tokens; each describes itself
    // through its own attributes.
    case UxAccessibilityAttribute::Children: {
        UxAccessibilityElements children;
        for (const auto& token : tokenCells())
            children.push_back(token);
        return children;
    }
    case UxAccessibilityAttribute::SelectedChildren: {
        UxAccessibilityElements selected;
        const auto cells = tokenCells();
        const auto range = selectedTokenRange();
        // Bounded by both the selection and the number of cells, so an index never runs past the
        // list.
        for (auto index = range.location; index < range.end() && index < cells.size(); ++index)
            selected.push_back(cells[index]);
        return selected;
    }
    default: return UxTextField::accessibilityAttributeValue(attribute);
    }
}

Ref<UxCell> UxTokenField::makeCell() const
{
    // The static casts to UxTokenFieldCell depend on this; a subclass with another cell must
    // derive it from that class.
    return make<UxTokenFieldCell>();
}

void UxTokenField::_setHoveredCell(const Ref<UxTokenAttachmentCell>& cell)
{
    // Held weakly, so a cell that has gone simply counts as none.
    const auto previous = _hoveredCell.lock();
    // Pointer movements within one token end here without a redraw.
    if (previous == cell)
        return;
    if (previous)
        previous->setHovered(false);
    if (cell)
        cell->setHovered(true);
    _hoveredCell = cell;
    setNeedsDisplay();
    // With an editor present the tokens are on show in it, so redrawing the field alone would not
    // be enough.
    if (const auto editor = currentEditor())
        editor->setNeedsDisplay();
}

bool UxTokenField::_copySelection()
{
    const auto delegate = tokenDelegate();
    const auto range = selectedTokenRange();
    if (!delegate || range.length == 0)
        return false;
    const auto all = objectValue();
    // Selection and objects are read from the same text, so the range fits the list.
    const UxTokenObjects selected(all.begin() + range.location, all.begin() + range.end());
    // The tokens replace what the clipboard held, as copied text does; when the delegate writes nothing, the
    // clipboard keeps it.
    const auto written = make<UxPasteboard>();
    // The delegate writes to a private pasteboard first. Only when it succeeds is the general one
    // cleared and filled, type by type.
    if (!delegate->tokenFieldWriteRepresentedObjectsToPasteboard(*this, selected, *written))
        return false;
    const auto clipboard = UxPasteboard::generalPasteboard();
    clipboard->clearContents();
    for (const auto& type : written->types())
        clipboard->setData(written->dataForType(type).value_or(""), type);
    return true;
}

bool UxTokenField::_paste()
{
    const auto delegate = tokenDelegate();
    const auto pasted =
        delegate ? delegate->tokenFieldReadFromPasteboard(*this, *UxPasteboard::generalPasteboard()) : std::nullopt;
    if (!pasted)
        return delegate != nullptr;
    if (pasted->empty())
        return true;
    auto objects = objectValue();
    const auto range = selectedTokenRange();
    // The pasted objects take the place of the selected ones. With A B C D, B and C selected and X
    // Y Z pasted, the list becomes A X Y Z D. A bare caret erases nothing and only inserts.
    objects.erase(objects.begin() + range.location, objects.begin() + range.end());
    objects.insert(objects.begin() + range.location, pasted->begin(), pasted->end());
    setObjectValue(objects);
    // Done after the new value is set, because the position counts the new tokens: 1 + 3 = 4 puts
    // the caret before D in that example.
    selectTokensInRange({range.location + pasted->size(), 0});
    return true;
}

}
