/*
 * Runs a text field that measures its height at its current width and can turn addresses in its
 * text into links. Once a link mode is on, new text passes from setStringValue or an edit through
 * updateStringValue to the routine for that mode, and ends in setAttributedStringValue. Where a
 * title replaces an address, _textBehindTitle keeps the address, and stringValue goes on returning
 * it. Edits and commands are passed on to the zebDelegate after the field's own work.
 */
#include "Dayloom/DlmResizingTextField.h"

#include "Dayloom/DlmTextFieldCell.h"
#include "Dayloom/UxTextAdditions.h"
#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "paneforge/views/UxScrollView.h"

namespace dayloom {

void DlmResizingTextField::init(bool resizeEnabled)
{
    UxTextField::init();
    _resizingEnabled = resizeEnabled;
    if (resizeEnabled) {
        // The field gives way in width but not in height, so a narrow layout wraps the text
        // instead of cutting lines off.
        setContentCompressionResistancePriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
        setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
        setTranslatesAutoresizingMaskIntoConstraints(false);
        // Every new width becomes the wrapping width, from which the height follows.
        observe(this, UxViewFrameDidChangeNotification, this, [this] { setPreferredMaxLayoutWidth(frame().width); });
    }
    configureText();
}

void DlmResizingTextField::setZebDelegate(Ref<DlmResizingTextFieldDelegate> delegate)
{
    setUnownedZebDelegate(delegate);
    // This must come after setUnownedZebDelegate, which clears the owning reference; the other way
    // round, the delegate would be released at once.
    _ownedZebDelegate = std::move(delegate);
}

void DlmResizingTextField::setUnownedZebDelegate(Weak<DlmResizingTextFieldDelegate> delegate)
{
    UxAssert(as<DlmResizingTextField>(delegate.lock()).get() != this,
        "Do not set zebDelegate to self on DlmResizingTextField!");
    _zebDelegate = std::move(delegate);
    // Drops a delegate that an earlier setZebDelegate kept alive.
    _ownedZebDelegate = nullptr;
}

void DlmResizingTextField::setDelegate(Weak<UxTextFieldDelegate>)
{
    UxAssertionFailure("Do not set delegate on DlmResizingTextField, use ZebDelegate instead!");
}

void DlmResizingTextField::setResizingEnabled(bool enabled)
{
    _resizingEnabled = enabled;
    invalidateIntrinsicContentSize();
}

void DlmResizingTextField::enableAutomaticLinkDetection()
{
    _enableLinkMode(LinkMode::Automatic);
}

void DlmResizingTextField::enableEntireFieldTreatedAsLink()
{
    _enableLinkMode(LinkMode::EntireField);
}

const std::string& DlmResizingTextField::stringValue() const
{
    return _textBehindTitle ? *_textBehindTitle : UxTextField::stringValue();
}

void DlmResizingTextField::setStringValue(std::string text)
{
    // Without a link mode updateStringValue does nothing, so plain text has to go to the base
    // class here.
    if (_linkMode == LinkMode::None)
        UxTextField::setStringValue(std::move(text));
    else
        updateStringValue(std::move(text));
}

// Whatever is shown next, the remembered address and link search no longer describe it. Code that
// wants to remember either must therefore store it after this call, as _showDetectedLinks does.
void DlmResizingTextField::setAttributedStringValue(UxAttributedString text)
{
    _textBehindTitle.reset();
    _detectedLinks.reset();
    UxTextField::setAttributedStringValue(std::move(text));
}

void DlmResizingTextField::updateStringValue(std::string text)
{
    if (_linkMode == LinkMode::Automatic)
        _showDetectedLinks(std::move(text), currentEditor() != nullptr);
    else if (_linkMode == LinkMode::EntireField)
        _showAsOneLink(std::move(text));
}

void DlmResizingTextField::setAttributedStringValueWithString(std::string text, std::string_view urlString)
{
    const UxAttributedString shown(std::move(text), textAttributes());
    setAttributedStringValue(
        stringWithRangeFormattedWithURL(shown, shown.wholeRange(), UxURL::withString(urlString), _linkStyle()));
}

void DlmResizingTextField::setFieldEditorAllowsVibrancy(bool allowsVibrancy)
{
    if (const auto editor = as<DlmTextFieldEditor>(_cell().fieldEditor()))
        editor->setShouldAllowVibrancy(allowsVibrancy);
}

void DlmResizingTextField::makeCursorVisibleInTextView(const UxTextView& textView)
{
    // A caret or a selection within one line gives one rectangle; a selection over several lines
    // is left where it is. The descendant check matters because the call may come later from the
    // queue, when the editor may serve another field.
    if (const auto rects = textView.rectsForRange(textView.selectedRange());
        rects.size() == 1 && textView.isDescendantOf(this))
        scrollRectToVisible(convertRectFromView(rects.front(), &textView));
}

bool DlmResizingTextField::readPasteboard(UxPasteboard& pasteboard)
{
    const auto delegate = zebDelegate();
    return delegate && delegate->readPasteboard(pasteboard);
}

UxSize DlmResizingTextField::intrinsicContentSize() const
{
    // An empty wrapping cell, like a field that does not resize, is left to the base class.
    // Otherwise the cell is measured at the present width with no limit on height, so each wrapped
    // line adds to the result.
    if (!_resizingEnabled || (stringValue().empty() && cell()->wraps()))
        return UxTextField::intrinsicContentSize();
    return cell()->cellSizeForBounds({0, 0, frame().width, UxUnlimited});
}

bool DlmResizingTextField::becomeFirstResponder()
{
    // The address takes the place of its title before editing starts, so that the user edits the
    // real text. It is passed by value, which matters because showing it resets _textBehindTitle.
    if (_textBehindTitle && isEditable())
        _showDetectedLinks(*_textBehindTitle, true);
    return UxTextField::becomeFirstResponder();
}

void DlmResizingTextField::textDidChange(const UxTextNotification& notification)
{
    // Links are renewed before anyone is told, so the delegate finds the field already up to date.
    updateStringValue(stringValue());
    UxTextField::textDidChange(notification);
    if (const auto delegate = zebDelegate())
        delegate->controlTextDidChange(notification);
}

void DlmResizingTextField::textDidEndEditing(const UxTextNotification& notification)
{
    updateStringValue(stringValue());
    UxTextField::textDidEndEditing(notification);
    // The first pass may still find an editor and so keep the address visible. Now that the base
    // class has ended the editing, a second pass can put the title in its place.
    if (automaticLinkDetection() && appSpecificHyperlinkTitle(stringValue()))
        updateStringValue(stringValue());
    if (const auto delegate = zebDelegate())
        delegate->controlTextDidEndEditing(notification);
}

bool DlmResizingTextField::textViewDoCommand(UxTextView& textView, UxCommand command)
{
    switch (command) {
    case UxCommand::MoveUp:
    case UxCommand::MoveDown:
    case UxCommand::MoveLeft:
    case UxCommand::MoveRight:
        // The caret has not moved yet when the command arrives, so the scrolling waits for the
        // next turn of the main queue. The command itself goes on to the delegate.
        if (enclosingScrollView())
            UxQueue::main().async(
                weakly(this, [this, editor = refTo(&textView)] { makeCursorVisibleInTextView(*editor); }));
        break;
    case UxCommand::ScrollToBeginningOfDocument:
    case UxCommand::ScrollToEndOfDocument: {
        const bool toTop = command == UxCommand::ScrollToBeginningOfDocument;
        _scrollEnclosingDocument(toTop);
        // The caret goes along with the scrolling: in a text of 12 units it lands at 0 or at 12.
        // The command ends here, without asking the delegate.
        textView.setSelectedRange({toTop ? 0 : textView.attributedString().length(), 0});
        textView.scrollRectToVisible(textView.caretRect());
        return true;
    }
    // Paging is swallowed: neither the editor nor the delegate acts on it.
    case UxCommand::ScrollPageUp:
    case UxCommand::ScrollPageDown: return true;
    default: break;
    }
    const auto delegate = zebDelegate();
    return delegate && delegate->controlTextViewDoCommand(*this, textView, command);
}

Ref<UxCell> DlmResizingTextField::makeCell() const
{
    return make<DlmTextFieldCell>();
}

DlmTextFieldCell& DlmResizingTextField::_cell() const
{
    // The cast relies on makeCell; an override there must still return a DlmTextFieldCell or a
    // subclass of it.
    return static_cast<DlmTextFieldCell&>(*cell());
}

void DlmResizingTextField::_enableLinkMode(LinkMode mode)
{
    // Asking for the same mode again is allowed, but a field cannot change from one mode to the
    // other.
    UxAssert(
        _linkMode == LinkMode::None || _linkMode == mode, "Don't set alwaysTreatAsLink and automaticLinkDetection");
    _linkMode = mode;
    const auto attributes = textAttributes();
    // The cell takes its font and colours at this moment, so text attributes should be set before
    // the mode is enabled. Attributes left unset fall back to the field's own font and colour.
    _cell().configureWithFont(
        attributes.font.value_or(font()), attributes.foregroundColor.value_or(textColor()), *_linkStyle().color);
}

ZebLinkStyle DlmResizingTextField::_linkStyle() const
{
    return {.color = textAttributes().linkColor.value_or(UxColor::systemBlueColor()), .underline = true};
}

void DlmResizingTextField::_showDetectedLinks(std::string text, bool isEditing)
{
    // Where the characters and the links come out as they are, the field and its caret are left alone. The store
    // hands back each text just typed, which is not searched for links a second time.
    const auto attributes = textAttributes();
    if (_detectedLinks && !_textBehindTitle && _detectedLinks->text == text && stringValue() == text
        && _detectedLinks->attributes == attributes)
        return;
    const UxAttributedString plain(text, attributes);
    const auto title = stringWithOneURLFormattedAsAppSpecificHyperlink(plain, _linkStyle());
    if (!title) {
        setAttributedStringValue(stringWithURLsFormattedAsHyperlinks(plain, _linkStyle()));
        _detectedLinks = {std::move(text), attributes};
    } else if (isEditing && isEditable()) {
        // While the text is being edited, the address stays readable and carries the link that the
        // title would have had.
        setAttributedStringValueWithString(std::move(text), title->attributesAtIndex(0).link.value_or(""));
    } else {
        setAttributedStringValue(*title);
        _textBehindTitle = std::move(text);
    }
}

void DlmResizingTextField::_showAsOneLink(std::string text)
{
    if (const auto shownLink = attributedStringValue().attributesAtIndex(0).link; shownLink && !text.empty()) {
        if (const auto title = appSpecificHyperlinkTitle(removingPercentEncoding(*shownLink).value_or(*shownLink)))
            return setAttributedStringValueWithString(*title, *shownLink);
    }
    // The choice runs from an app-specific title, through the text linked to its target, down to
    // plain text when no target can be made.
    const UxAttributedString plain(text, textAttributes());
    if (const auto title = stringWithOneURLFormattedAsAppSpecificHyperlink(plain, _linkStyle()))
        setAttributedStringValue(*title);
    else if (const auto target = _linkTargetFor(text))
        setAttributedStringValueWithString(std::move(text), target->absoluteString());
    else
        setAttributedStringValue(plain);
}

std::optional<UxURL> DlmResizingTextField::_linkTargetFor(const std::string& text) const
{
    const auto delegate = zebDelegate();
    auto target = delegate ? delegate->url() : std::nullopt;
    if (!target)
        target = UxURL::withString(addingPercentEscapes(text));
    if (target && target->scheme().empty())
        return UxURL::withString(stringWithFormat("http://%@", target->absoluteString()));
    return target;
}

void DlmResizingTextField::_scrollEnclosingDocument(bool toTop)
{
    const auto scrollView = enclosingScrollView();
    // In a flipped document y 0 is the top, otherwise the bottom. Going to the top of an unflipped
    // document 900 high therefore gives y 900, and going to its bottom gives 0.
    if (const auto document = scrollView ? scrollView->documentView() : nullptr)
        scrollView->contentView()->scrollToPoint({0, toTop == document->isFlipped() ? 0 : document->frame().height});
}

}
