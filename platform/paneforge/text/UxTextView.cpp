/*
 * Holds the text, selection, marked text and look of a text view in one State object and shows
 * them through a single layout that is rebuilt lazily. A change to the text or its attributes goes
 * to _textDidChange, which marks the layout stale, refits the view to its clip view and asks for a
 * redraw. Measuring, caret geometry and drawing then reach the layout through _layout, which
 * rebuilds it if stale and gives it the current width. Offsets count UTF-16 units, as the caret
 * arithmetic shows.
 */
#include "paneforge/text/UxTextView.h"

#include "basework/UxClock.h"
#include "basework/UxQueue.h"
#include "basework/UxTimer.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/TextViewPrivate.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

UxTextView::UxTextView()
    : _state(std::make_unique<State>())
{
}

// Defined here because the unique_ptr needs the complete State to destroy it, and the header
// merely declares that type.
UxTextView::~UxTextView() = default;

void UxTextView::init(UxRect frame)
{
    UxView::init(frame);
}

Ref<UxTextViewDelegate> UxTextView::delegate() const
{
    // The delegate is held weakly, so this is null once it has gone and callers have to check.
    return _state->delegate.lock();
}

void UxTextView::setDelegate(Weak<UxTextViewDelegate> delegate)
{
    _state->delegate = std::move(delegate);
}

const UxAttributedString& UxTextView::attributedString() const
{
    return _state->text;
}

void UxTextView::setString(std::string text)
{
    setAttributedString(UxAttributedString(std::move(text)));
}

void UxTextView::setAttributedString(UxAttributedString text)
{
    if (text == _state->text)
        return;
    // Compared before the move below, since string() reads the text that is about to be replaced.
    // A change of attributes alone keeps the selection, the undo history and the marked text.
    const bool hasOtherCharacters = text.string() != string();
    _state->text = std::move(text);
    if (hasOtherCharacters) {
        _state->undoStack.clear();
        _state->redoStack.clear();
        _state->markedText.clear();
        // _select clamps to the stored text, so the new text must already be in place for the
        // caret to land at its end.
        _select(_state->text.length(), _state->text.length());
    }
    // Comes after the marked text is cleared, because fitting to a clip view can lay the text out
    // at once, and that uses up the stale flag.
    _textDidChange();
}

void UxTextView::replaceCharactersInRange(UxRange range, std::string text)
{
    auto changed = _state->text;
    // The new characters take the look of the one before the range, or of index 0 at the very
    // start: location 5 reads index 4, location 0 reads index 0.
    const UxAttributedString replacement(
        std::move(text), changed.attributesAtIndex(range.location - (range.location > 0)));
    changed.replaceCharactersInRange(range, replacement);
    setAttributedString(std::move(changed));
    // Overrides the caret at the end that setAttributedString leaves. Replacing {2, 3} of "abcdef"
    // with "XY" gives "abXYf" and puts the caret at 4.
    setSelectedRange({range.location + replacement.length(), 0});
}

UxRange UxTextView::selectedRange() const
{
    // The anchor may lie after the caret when the selection was extended backwards: anchor 7 and
    // caret 3 give {3, 4}. The direction is lost in the result.
    const auto [start, end] = std::minmax(_state->anchor, _state->caret);
    return {start, end - start};
}

void UxTextView::setSelectedRange(UxRange range)
{
    const auto start = std::min(range.location, _state->text.length());
    // Clamps the length against what is left after the start rather than adding first, so a huge
    // length cannot overflow. In a text of length 10, {8, 5} becomes {8, 2} and {12, 3} becomes
    // {10, 0}.
    _select(start, start + std::min(range.length, _state->text.length() - start));
}

void UxTextView::selectAll()
{
    setSelectedRange(_state->text.wholeRange());
}

bool UxTextView::isEditable() const
{
    return _state->isEditable;
}

void UxTextView::setEditable(bool editable)
{
    _state->isEditable = editable;
}

bool UxTextView::isSelectable() const
{
    // An editable view counts as selectable whatever was set, so switching selection off takes
    // effect once editing is off too.
    return _state->isSelectable || isEditable();
}

void UxTextView::setSelectable(bool selectable)
{
    _state->isSelectable = selectable;
}

bool UxTextView::isFieldEditor() const
{
    return _state->isFieldEditor;
}

void UxTextView::setFieldEditor(bool isFieldEditor)
{
    _state->isFieldEditor = isFieldEditor;
}

const UxTextAttributes& UxTextView::defaultAttributes() const
{
    return _state->defaults;
}

void UxTextView::setDefaultAttributes(UxTextAttributes attributes)
{
    if (attributes == _state->defaults)
        return;
    _state->defaults = std::move(attributes);
    _textDidChange();
}

void UxTextView::setFont(const UxFont& font)
{
    setDefaultAttributes(UxTextAttributes{.font = font}.over(_state->defaults));
}

void UxTextView::setTextColor(const UxColor& color)
{
    setDefaultAttributes(UxTextAttributes{.foregroundColor = color}.over(_state->defaults));
}

void UxTextView::setLinkColor(const UxColor& color)
{
    // The link colour is handed over at drawing time and does not enter the layout, so a redraw is
    // enough.
    _state->linkColor = color;
    setNeedsDisplay();
}

std::optional<UxColor> UxTextView::linkColor() const
{
    return _state->linkColor;
}

void UxTextView::setWraps(bool wraps)
{
    if (std::exchange(_state->wraps, wraps) != wraps)
        _textDidChange();
}

UxSize UxTextView::usedSize() const
{
    // A view that has no width yet is measured without a limit, so its lines do not wrap against
    // zero. Otherwise the padding comes off both sides: a field editor 100 wide lays out at 96.
    return _layout().sizeForWidth(frame().width > 0 ? frame().width - 2 * _padding() : UxUnlimited);
}

UxRect UxTextView::caretRect() const
{
    // The layout contains the marked text after the caret's offset, so the visible caret stands
    // behind it: caret 5 with 2 marked units is looked up at 7.
    auto rect = _layout().caretRect(_state->caret + utf16Length(_state->markedText)).offsetBy(_padding(), 0);
    // Keeps the one-unit caret inside the view: at a width of 100, x is at most 99. The inner max
    // keeps the upper bound from falling below zero, which std::clamp does not allow.
    rect.x = std::clamp(rect.x, 0.0, std::max(frame().width - 1, 0.0));
    rect.width = 1;
    return rect;
}

std::vector<UxRect> UxTextView::rectsForRange(UxRange range) const
{
    auto rects = range.length > 0 ? _layout().rectsForRange(range) : std::vector{_layout().caretRect(range.location)};
    for (auto& rect : rects)
        rect.x += _padding();
    return rects;
}

void UxTextView::invalidateTextLayout()
{
    _textDidChange();
}

void UxTextView::setFrameSize(UxSize size)
{
    UxView::setFrameSize(size);
    // The layout need not be marked stale here, because _layout passes on the frame's width
    // whenever it is called.
    setNeedsDisplay();
}

void UxTextView::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    const bool isActive = isFirstResponder() && window()->hasKeyAppearance();
    const auto selection = selectedRange();
    // While there is marked text, offsets in the layout differ from those in the stored text, so
    // the selection is not painted from them.
    if (selection.length > 0 && _state->markedText.empty()) {
        const auto color = isActive ? UxColor::selectedTextBackgroundColor() : UxColor::secondarySelectedControlColor();
        // Only the lines in the rectangle are painted, so that a long selection costs no more than a short one.
        const auto shown = _layout().rangeOfLinesIn(dirtyRect, selection);
        for (const auto& run : _state->text.runs()) {
            // Cuts the run down to the part that is both selected and in view: a run over 0 to 12
            // with 8 to 20 shown fills 8 to 12.
            const auto first = std::max(run.range.location, shown.location);
            const auto last = std::min(run.range.end(), shown.end());
            // While the selection is active, cells show it themselves.
            if (first >= last || (isActive && run.attributes.textAttachment))
                continue;
            for (const auto& rect : rectsForRange({first, last - first}))
                context.fillRect(context.alignedToPixels(rect), color);
        }
    }
    const auto textColor = _state->defaults.foregroundColor.value_or(UxColor::labelColor());
    // Drawn after the selection so that the glyphs lie on top of it. Drawing can lay out further
    // lines, so the size change is asked for afterwards and passed on through the main queue
    // instead of resizing the view while it draws.
    _layout().draw(context, bounds().insetBy(_padding(), 0),
        {.textColor = textColor,
            .linkColor = _state->linkColor,
            .mayTruncate = false,
            .view = this,
            .selectedRange = selection,
            .isSelectionActive = isActive});
    if (isActive && isEditable() && _state->isCaretOn && selection.length == 0)
        context.fillRect(context.alignedToPixels(caretRect()), UxColor::labelColor());
    // The lines of a long text are laid out as they come into view, and its height was partly a guess.
    if (_layout().takeSizeChange())
        UxQueue::main().async(weakly(this, [this] { _sizeDidChange(); }));
}

bool UxTextView::acceptsFirstResponder() const
{
    return isSelectable();
}

bool UxTextView::becomeFirstResponder()
{
    const auto* event = UxApplication::currentEvent();
    // There may be no current event, for instance when code moves the focus, and then the flag is
    // false.
    _state->hasJustTakenFocus = event && event->type == UxEventType::LeftMouseDown;
    _state->hasBegunEditing = false;
    _restartBlinking();
    return true;
}

bool UxTextView::resignFirstResponder()
{
    _state->blinking.cancel();
    setMarkedText({});
    // Settles the completion before the delegate hears that editing ended, so that it finds the
    // final text.
    _endCompletion(true);
    if (!isFieldEditor())
        _select(_state->caret, _state->caret);
    // Resets the movement as it is read, so a later loss of focus without a key is not reported
    // with the old one.
    const auto movement = std::exchange(_state->movement, UxTextMovement::Other);
    if (const auto delegate = this->delegate())
        delegate->textDidEndEditing({refTo(this), movement});
    return true;
}

void UxTextView::resetCursorRects()
{
    if (isSelectable())
        addCursorRect(bounds(), UxCursor::IBeam);
    // Only links in view can be pointed at, and a long text is not laid out further for them.
    const auto visible = isEditable() ? UxRange{} : _layout().rangeOfLinesIn(visibleRect(), _state->text.wholeRange());
    for (const auto& run : _state->text.runs()) {
        // For an editable view the visible range is empty, so last is 0 and the test below skips
        // the run; its links get no pointing hand.
        const auto first = std::max(run.range.location, visible.location);
        const auto last = std::min(run.range.end(), visible.end());
        if (!run.attributes.link || first >= last)
            continue;
        for (const auto& rect : rectsForRange({first, last - first}))
            addCursorRect(rect, UxCursor::PointingHand);
    }
}

bool UxTextView::accessibilityIsIgnored() const
{
    return isFieldEditor();
}

UxAccessibilityValue UxTextView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (attribute == UxAccessibilityAttribute::Role)
        return isEditable() ? UxAccessibilityRole::TextArea : UxAccessibilityRole::StaticText;
    if (attribute == UxAccessibilityAttribute::Value)
        return string();
    return UxView::accessibilityAttributeValue(attribute);
}

void UxTextView::resizeWithOldSuperviewSize(UxSize oldSize)
{
    UxView::resizeWithOldSuperviewSize(oldSize);
    _fitToClipView();
}

TextLayout& UxTextView::_layout() const
{
    auto& state = *_state;
    // Clears the flag as it tests it, so whatever changes the text, marked text or defaults has to
    // set it again.
    if (std::exchange(state.isLayoutStale, false)) {
        const auto wrapping = state.wraps ? TextLayout::Wrapping::ByStyle : TextLayout::Wrapping::Never;
        if (state.markedText.empty()) {
            state.layout.setText(state.text, state.defaults, wrapping);
        } else {
            // The marked text goes into a copy, so string() and the stored text do not contain it
            // until it is really inserted.
            auto shown = state.text;
            const auto attributes = UxTextAttributes{.isUnderlined = true}.over(shown.attributesAtIndex(0));
            shown.replaceCharactersInRange({state.caret, 0}, UxAttributedString(state.markedText, attributes));
            state.layout.setText(shown, state.defaults, wrapping);
        }
    }
    state.layout.setWidth(frame().width > 0 ? frame().width - 2 * _padding() : UxUnlimited);
    return state.layout;
}

double UxTextView::_padding() const
{
    // The same as a text field leaves beside its text; the caret needs the room.
    return isFieldEditor() ? 2 : 0;
}

void UxTextView::_textDidChange()
{
    // Must be set before fitting, which measures through _layout and would otherwise use the old
    // text.
    _state->isLayoutStale = true;
    _fitToClipView();
    setNeedsDisplay();
}

void UxTextView::_sizeDidChange()
{
    _fitToClipView();
    // Climbs from the editor through its clip view to the field, whose intrinsic size depends on
    // the text being edited.
    if (const auto field = superview() ? superview()->superview() : nullptr; field && isFieldEditor())
        field->invalidateIntrinsicContentSize();
}

void UxTextView::_fitToClipView()
{
    const auto clipView = as<UxClipView>(superview());
    // Where constraints size the view, its frame is left to them.
    if (!clipView || !translatesAutoresizingMaskIntoConstraints())
        return;
    const auto room = clipView->frame().size();
    // With a zero width _layout would assume unlimited room, so the view takes the clip view's
    // size first.
    if (frame().width == 0)
        setFrameSize(room);
    auto& layout = _layout();
    const auto used = layout.sizeForWidth(room.width - 2 * _padding());
    // A wrapping text keeps the room's width. An unwrapped one may exceed it: room 100 and text
    // 130 with padding 2 give 134. The height is at least the room's, so the view fills the clip
    // view even with little text.
    setFrameSize({layout.wraps() ? room.width : std::max(room.width, used.width + 2 * _padding()),
        std::max(room.height, used.height)});
}

void UxTextView::_select(std::size_t anchor, std::size_t caret)
{
    _state->anchor = std::min(anchor, _state->text.length());
    _state->caret = std::min(caret, _state->text.length());
    // Selecting forgets the preferred x and the typing flag, so code that wants to keep either
    // must set it again after this call.
    _state->preferredX.reset();
    _state->isTyping = false;
    if (isFirstResponder())
        _restartBlinking();
    setNeedsDisplay();
}

void UxTextView::_restartBlinking()
{
    // The caret comes to rest after a while, so that an idle window does not keep waking the machine.
    constexpr UxTimeInterval halfPeriod = 0.55;
    constexpr UxTimeInterval blinkingTime = 10;
    _state->isCaretOn = true;
    _state->blinking = UxTimer::every(halfPeriod, weakly(this, [this, end = UxClock::uptime() + blinkingTime] {
        _state->isCaretOn = !_state->isCaretOn;
        setNeedsDisplayInRect(caretRect());
        // Stops on a tick that has just turned the caret on, so it comes to rest visible. Such
        // ticks come every 1.1 seconds, so the first one past 10 seconds is at about 11.
        if (_state->isCaretOn && UxClock::uptime() > end)
            _state->blinking.cancel();
    }));
}

void UxTextView::_revealCaret()
{
    // Finding the caret may lay out more of a long text, which may change its height.
    caretRect();
    if (_layout().takeSizeChange())
        _sizeDidChange();
    if (const auto window = this->window())
        window->layoutIfNeeded();
    // The caret is measured afresh, since the layout pass above may have moved or resized the
    // view. The negative inset adds the padding on both sides: x 50 and width 1 become 48 and 5.
    scrollRectToVisible(caretRect().insetBy(-_padding(), 0));
}

}
