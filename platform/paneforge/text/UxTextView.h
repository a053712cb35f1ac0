#pragma once

#include "paneforge/text/UxAttributedString.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class TextLayout;
class UxTextView;
class UxTextViewCompletionController;

/// The key that ended editing.
enum class UxTextMovement { Other, Return, Tab, Backtab };

/// A report of editing by the user. Changes made from code are not reported.
struct UxTextNotification {
    Ref<UxTextView> textView;
    UxTextMovement movement = UxTextMovement::Other;
};

class UxTextViewDelegate {
public:
    virtual ~UxTextViewDelegate() = default;

    /// Sent before the first change since the view got the keyboard.
    virtual void textDidBeginEditing(const UxTextNotification&) {}
    virtual void textDidChange(const UxTextNotification&) {}
    /// Asked before each edit by the user, with the text that it would put in the range; answering false drops it.
    virtual bool textViewShouldChangeTextInRange(UxTextView&, UxRange /*range*/, const std::string& /*replacement*/)
    {
        return true;
    }
    /// Sent whenever the view gives up the keyboard, changed or not.
    virtual void textDidEndEditing(const UxTextNotification&) {}
    /// Sent after `textDidEndEditing` when a key ended it, to move the keyboard on.
    virtual void textDidRequestMovement(UxTextMovement) {}
    /// Answering true keeps the command from the view.
    virtual bool textViewDoCommand(UxTextView&, UxCommand) { return false; }
    /// Answering true keeps the link from being opened.
    virtual bool textViewClickedOnLink(UxTextView&, const std::string& /*link*/, std::size_t /*index*/)
    {
        return false;
    }
    /// The candidates offered for the partial word in the range, best first. `words` are the view's own: the longer
    /// words of its text that begin with it.
    virtual std::vector<std::string> textViewCompletions(
        UxTextView&, std::vector<std::string> words, UxRange /*partialWordRange*/)
    {
        return words;
    }
};

/// Shows text and lets the user select and edit it, with undo and input methods. Inside a clip view it sizes itself
/// to its text. As a field editor it ends editing on Return and Tab.
class UxTextView : public UxView {
public:
    UxTextView();
    ~UxTextView() override;

    void init(UxRect frame = {});

    Ref<UxTextViewDelegate> delegate() const;
    void setDelegate(Weak<UxTextViewDelegate> delegate);

    const std::string& string() const { return attributedString().string(); }
    const UxAttributedString& attributedString() const;
    /// Where the characters stay the same, so do the selection and what can be undone.
    void setString(std::string text);
    void setAttributedString(UxAttributedString text);
    void replaceCharactersInRange(UxRange range, std::string text);

    UxRange selectedRange() const;
    void setSelectedRange(UxRange range);
    virtual void selectAll();

    bool isEditable() const;
    void setEditable(bool editable);
    bool isSelectable() const;
    void setSelectable(bool selectable);
    bool isFieldEditor() const;
    void setFieldEditor(bool isFieldEditor);
    /// Always false: only plain text is typed and pasted.
    bool isRichText() const { return false; }

    /// The look of text that has none of its own.
    const UxTextAttributes& defaultAttributes() const;
    void setDefaultAttributes(UxTextAttributes attributes);
    void setFont(const UxFont& font);
    void setTextColor(const UxColor& color);
    /// Replaces the colour of every link.
    void setLinkColor(const UxColor& color);
    /// None while links keep their own colours.
    std::optional<UxColor> linkColor() const;
    /// When false, lines run on whatever their paragraph style says.
    void setWraps(bool wraps);

    /// Lays the text out again, for attachment cells that have changed their size.
    void invalidateTextLayout();

    /// The size of the text laid out at the view's width.
    UxSize usedSize() const;
    UxRect caretRect() const;
    /// One or more for each line; the caret's for an empty range.
    std::vector<UxRect> rectsForRange(UxRange range) const;

    // What the user does. These are reported to the delegate and can be undone.

    virtual void insertText(std::string text);
    /// Shows the unfinished text of an input method at the caret.
    void setMarkedText(std::string text);
    /// Offers the command to the delegate, then performs it. Answers whether either used it.
    bool doCommand(UxCommand command);
    /// Performs the command without asking the delegate.
    bool performCommand(UxCommand command);
    /// Null until the user first asks for the word at the caret to be completed.
    Ref<UxTextViewCompletionController> completionController() const;
    virtual std::vector<std::string> readablePasteboardTypes() const;
    virtual bool readSelectionFromPasteboard(UxPasteboard& pasteboard);
    virtual bool writeSelectionToPasteboard(UxPasteboard& pasteboard) const;

    bool isFlipped() const override { return true; }
    void setFrameSize(UxSize size) override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    bool acceptsFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void keyDown(const UxEvent& event) override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void resetCursorRects() override;
    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

protected:
    void resizeWithOldSuperviewSize(UxSize oldSize) override;

private:
    friend class UxTextField;
    friend class UxTextFieldCell;
    friend class UxTextViewCompletionController;
    struct State;

    TextLayout& _layout() const;
    double _padding() const;
    UxPoint _textPoint(const UxEvent& event) const;
    void _textDidChange();
    void _fitToClipView();
    /// Gives the view, and the field that it edits for, the size of the text again.
    void _sizeDidChange();
    void _select(std::size_t anchor, std::size_t caret);
    void _restartBlinking();
    void _revealCaret();
    void _edit(UxRange range, std::string text);
    void _report();
    bool _replay(bool isUndo);
    void _move(UxCommand movement, bool extendsSelection);
    void _endEditing(UxTextMovement movement);
    /// Shows a completion in place of the range, without reporting it or making it undoable.
    void _showCompletion(UxRange range, std::string text, UxRange selection);
    /// Closes the list of candidates, entering the highlighted one or putting back what was typed.
    void _endCompletion(bool keepsCandidate);

    std::unique_ptr<State> _state;
};

}
