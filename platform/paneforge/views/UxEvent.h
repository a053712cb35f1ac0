#pragma once

#include "basework/UxObject.h"
#include "basework/UxOptions.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxWindow;

enum class UxEventType {
    LeftMouseDown = 1,
    LeftMouseUp = 2,
    RightMouseDown = 3,
    RightMouseUp = 4,
    MouseMoved = 5,
    LeftMouseDragged = 6,
    MouseEntered = 8,
    MouseExited = 9,
    KeyDown = 10,
    KeyUp = 11,
    /// Sent at a steady pace while asked for, to local monitors only.
    Periodic = 16,
    ScrollWheel = 22,
    /// A finger on the touch-control strip, which the mouse stands in for.
    DirectTouch = 37,
};

/// Event types as bits, one for each type's number.
enum class UxEventMask : std::uint64_t { None = 0, Any = ~std::uint64_t(0) };
template<>
inline constexpr bool UxIsOptionSet<UxEventMask> = true;
constexpr UxEventMask UxEventMaskFromType(UxEventType type)
{
    return static_cast<UxEventMask>(std::uint64_t(1) << static_cast<int>(type));
}

/// Where a touch is in its life.
enum class UxTouchPhase { None = 0, Began = 1, Moved = 2, Ended = 8, Cancelled = 16 };

/// `Command` is the desktop's primary modifier, Ctrl, and `Option` is Alt.
enum class UxEventModifierFlags { None = 0, Shift = 1 << 17, Option = 1 << 19, Command = 1 << 20 };
template<>
inline constexpr bool UxIsOptionSet<UxEventModifierFlags> = true;

/// The keys that are known by their place and not by a character.
enum class UxKeyCode {
    Other = -1,
    Return = 36,
    Tab = 48,
    Space = 49,
    Backspace = 51,
    Escape = 53,
    Enter = 76,
    Home = 115,
    PageUp = 116,
    Delete = 117,
    End = 119,
    PageDown = 121,
    Left = 123,
    Right = 124,
    Down = 125,
    Up = 126,
};

/// The characters of the arrow keys.
inline constexpr std::string_view UxUpArrowFunctionKey = "\uF700";
inline constexpr std::string_view UxDownArrowFunctionKey = "\uF701";
inline constexpr std::string_view UxLeftArrowFunctionKey = "\uF702";
inline constexpr std::string_view UxRightArrowFunctionKey = "\uF703";

/// What a key means in text, by the desktop's own key bindings.
enum class UxCommand {
    InsertNewline,
    InsertNewlineIgnoringFieldEditor,
    InsertTab,
    InsertBacktab,
    /// Ctrl+Tab and Ctrl+Shift+Tab: on to the next or back to the previous key view, even from a view that takes Tab
    /// for itself, and out of a loop that a view keeps inside it.
    SelectNextKeyView,
    SelectPreviousKeyView,
    CancelOperation,
    DeleteBackward,
    DeleteForward,
    DeleteWordBackward,
    DeleteWordForward,
    SelectAll,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    ScrollPageUp,
    ScrollPageDown,
    Complete,
    // The movements, and then the same in the same order with the selection following.
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    MoveWordLeft,
    MoveWordRight,
    MoveToBeginningOfLine,
    MoveToEndOfLine,
    ScrollToBeginningOfDocument,
    ScrollToEndOfDocument,
    MoveLeftAndModifySelection,
    MoveRightAndModifySelection,
    MoveUpAndModifySelection,
    MoveDownAndModifySelection,
    MoveWordLeftAndModifySelection,
    MoveWordRightAndModifySelection,
    MoveToBeginningOfLineAndModifySelection,
    MoveToEndOfLineAndModifySelection,
    MoveToBeginningOfDocumentAndModifySelection,
    MoveToEndOfDocumentAndModifySelection,
};

class UxView;

/// One finger on the touch-control strip. A plain value record.
struct UxTouch {
    /// The same for every event of one press.
    std::uint64_t identity = 0;
    UxTouchPhase phase = UxTouchPhase::None;
    UxPoint locationInWindow;

    /// Converted afresh on each call, so a touch kept for later reads where it lies now.
    UxPoint locationInView(const UxView& view) const;
};

/// Something the user did. An event may be kept, changed and sent again.
struct UxEvent {
    /// The same event, at the same place on the screen, as another window would get it.
    UxEvent relativeToWindow(const Ref<UxWindow>& other) const;
    /// Whether the key types its characters.
    bool isText() const;

    UxEventType type = UxEventType::MouseMoved;
    Weak<UxWindow> window;
    UxPoint locationInWindow;
    UxEventModifierFlags modifierFlags = UxEventModifierFlags::None;
    int clickCount = 0;
    /// In points; positive values move the content right and down.
    UxPoint scrollingDelta;
    /// Of a `DirectTouch`: the phase of its one touch, whose place is also `locationInWindow`.
    UxTouchPhase touchPhase = UxTouchPhase::None;
    std::vector<UxTouch> touches;

    UxKeyCode keyCode = UxKeyCode::Other;
    std::string characters;
    std::string charactersIgnoringModifiers;
    std::optional<UxCommand> command;
};

}
