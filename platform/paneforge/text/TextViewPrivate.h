#pragma once

#include "paneforge/text/TextLayoutPrivate.h"
#include "paneforge/text/UxTextView.h"

namespace dayloom {

struct UxTextView::State {
    /// Putting the text in place of the range takes an edit back, or makes it again.
    struct Reversal {
        UxRange range;
        UxAttributedString text;
    };

    UxAttributedString text;
    UxTextAttributes defaults;
    std::optional<UxColor> linkColor;
    std::string markedText;
    TextLayout layout;
    bool isLayoutStale = true;

    Weak<UxTextViewDelegate> delegate;
    bool isEditable = true;
    bool isSelectable = true;
    bool isFieldEditor = false;
    bool wraps = true;

    std::size_t anchor = 0;
    std::size_t caret = 0;
    /// Where moving up and down tries to stay.
    std::optional<double> preferredX;
    /// What the press that began a drag selected.
    UxRange pressedRange;
    std::optional<std::size_t> pressedLinkIndex;
    /// Whether the keyboard came with the click that is being handled.
    bool hasJustTakenFocus = false;

    std::vector<Reversal> undoStack;
    std::vector<Reversal> redoStack;
    /// Whether the next edit at the caret joins the last one.
    bool isTyping = false;
    bool hasBegunEditing = false;
    UxTextMovement movement = UxTextMovement::Other;

    Ref<UxTextViewCompletionController> completion;

    bool isCaretOn = false;
    UxHandle blinking;
};

}
