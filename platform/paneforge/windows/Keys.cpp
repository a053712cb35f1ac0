/*
 * Turns Qt key events into the toolkit's own, with a key code, characters and, where one fits, an
 * editing command. The event is filled in steps: type, modifiers and Qt's text first, then the
 * table of named keys, then the characters without modifiers. The command comes last, because it
 * is chosen from the finished event and Qt's together, with Qt's standard bindings tried before
 * the rules by key code. Both tables are constant, so nothing is carried from one key to the next.
 */
#include "paneforge/windows/QtPrivate.h"

namespace dayloom {
namespace {

struct NamedKey {
    int key;
    UxKeyCode code;
    std::string_view characters;
};

// Searched by Qt key. Qt's Tab and Backtab share one key code and differ only in their characters.
constexpr NamedKey namedKeys[] = {
    {Qt::Key_Return, UxKeyCode::Return, "\r"},
    {Qt::Key_Enter, UxKeyCode::Enter, "\x03"},
    {Qt::Key_Tab, UxKeyCode::Tab, "\t"},
    {Qt::Key_Backtab, UxKeyCode::Tab, "\x19"},
    {Qt::Key_Space, UxKeyCode::Space, " "},
    {Qt::Key_Backspace, UxKeyCode::Backspace, "\x7f"},
    {Qt::Key_Escape, UxKeyCode::Escape, "\x1b"},
    {Qt::Key_Up, UxKeyCode::Up, UxUpArrowFunctionKey},
    {Qt::Key_Down, UxKeyCode::Down, UxDownArrowFunctionKey},
    {Qt::Key_Left, UxKeyCode::Left, UxLeftArrowFunctionKey},
    {Qt::Key_Right, UxKeyCode::Right, UxRightArrowFunctionKey},
    {Qt::Key_Delete, UxKeyCode::Delete, "\uF728"},
    {Qt::Key_Home, UxKeyCode::Home, "\uF729"},
    {Qt::Key_End, UxKeyCode::End, "\uF72B"},
    {Qt::Key_PageUp, UxKeyCode::PageUp, "\uF72C"},
    {Qt::Key_PageDown, UxKeyCode::PageDown, "\uF72D"},
};

// Tried from the top, and the first match wins, so the order counts wherever two standard keys
// share a key sequence. Qt's standard keys for selecting by page are not listed: Shift+Page Up
// falls through to the switch and gets no command.
constexpr std::pair<QKeySequence::StandardKey, UxCommand> bindings[] = {
    {QKeySequence::SelectAll, UxCommand::SelectAll},
    {QKeySequence::Cut, UxCommand::Cut},
    {QKeySequence::Copy, UxCommand::Copy},
    {QKeySequence::Paste, UxCommand::Paste},
    {QKeySequence::Undo, UxCommand::Undo},
    {QKeySequence::Redo, UxCommand::Redo},
    {QKeySequence::Delete, UxCommand::DeleteForward},
    {QKeySequence::DeleteStartOfWord, UxCommand::DeleteWordBackward},
    {QKeySequence::DeleteEndOfWord, UxCommand::DeleteWordForward},
    {QKeySequence::MoveToPreviousPage, UxCommand::ScrollPageUp},
    {QKeySequence::MoveToNextPage, UxCommand::ScrollPageDown},
    {QKeySequence::MoveToPreviousChar, UxCommand::MoveLeft},
    {QKeySequence::MoveToNextChar, UxCommand::MoveRight},
    {QKeySequence::MoveToPreviousLine, UxCommand::MoveUp},
    {QKeySequence::MoveToNextLine, UxCommand::MoveDown},
    {QKeySequence::MoveToPreviousWord, UxCommand::MoveWordLeft},
    {QKeySequence::MoveToNextWord, UxCommand::MoveWordRight},
    {QKeySequence::MoveToStartOfLine, UxCommand::MoveToBeginningOfLine},
    {QKeySequence::MoveToEndOfLine, UxCommand::MoveToEndOfLine},
    {QKeySequence::MoveToStartOfDocument, UxCommand::ScrollToBeginningOfDocument},
    {QKeySequence::MoveToEndOfDocument, UxCommand::ScrollToEndOfDocument},
    {QKeySequence::SelectPreviousChar, UxCommand::MoveLeftAndModifySelection},
    {QKeySequence::SelectNextChar, UxCommand::MoveRightAndModifySelection},
    {QKeySequence::SelectPreviousLine, UxCommand::MoveUpAndModifySelection},
    {QKeySequence::SelectNextLine, UxCommand::MoveDownAndModifySelection},
    {QKeySequence::SelectPreviousWord, UxCommand::MoveWordLeftAndModifySelection},
    {QKeySequence::SelectNextWord, UxCommand::MoveWordRightAndModifySelection},
    {QKeySequence::SelectStartOfLine, UxCommand::MoveToBeginningOfLineAndModifySelection},
    {QKeySequence::SelectEndOfLine, UxCommand::MoveToEndOfLineAndModifySelection},
    {QKeySequence::SelectStartOfDocument, UxCommand::MoveToBeginningOfDocumentAndModifySelection},
    {QKeySequence::SelectEndOfDocument, UxCommand::MoveToEndOfDocumentAndModifySelection},
};

std::optional<UxCommand> commandFor(const QKeyEvent& key, const UxEvent& event)
{
    // A key that types text gets no command, so this comes before any binding is tried.
    if (event.isText())
        return std::nullopt;
    for (const auto& [binding, command] : bindings) {
        if (key.matches(binding))
            return command;
    }
    using enum UxEventModifierFlags;
    switch (event.keyCode) {
    case UxKeyCode::Return:
    case UxKeyCode::Enter:
        return has(event.modifierFlags, Shift | Option) ? UxCommand::InsertNewlineIgnoringFieldEditor
                                                        : UxCommand::InsertNewline;
    case UxKeyCode::Tab: {
        if (has(event.modifierFlags, Option))
            return std::nullopt;
        // Qt reports Shift+Tab as Key_Backtab, which the table folds into the Tab key code, so the
        // Qt key has to be asked as well. Ctrl+Shift+Tab thus gives SelectPreviousKeyView, and
        // Shift+Tab alone InsertBacktab.
        const bool isBackward = key.key() == Qt::Key_Backtab || has(event.modifierFlags, Shift);
        if (has(event.modifierFlags, Command))
            return isBackward ? UxCommand::SelectPreviousKeyView : UxCommand::SelectNextKeyView;
        return isBackward ? UxCommand::InsertBacktab : UxCommand::InsertTab;
    }
    case UxKeyCode::Backspace: return UxCommand::DeleteBackward;
    case UxKeyCode::Escape: return has(event.modifierFlags, Option) ? UxCommand::Complete : UxCommand::CancelOperation;
    default: return std::nullopt;
    }
}

}

UxEventModifierFlags fromQt(Qt::KeyboardModifiers modifiers)
{
    using enum UxEventModifierFlags;
    // Alt becomes Option and Control becomes Command. Qt's other modifiers, such as Meta and the
    // keypad's, are dropped.
    return (modifiers & Qt::ShiftModifier ? Shift : None) | (modifiers & Qt::AltModifier ? Option : None)
        | (modifiers & Qt::ControlModifier ? Command : None);
}

UxEvent fromQt(const QKeyEvent& key)
{
    UxEvent event{.type = key.type() == QEvent::KeyRelease ? UxEventType::KeyUp : UxEventType::KeyDown,
        .modifierFlags = fromQt(key.modifiers()),
        .characters = key.text().toStdString()};
    // The table's characters replace Qt's text, which is empty for keys such as the arrows.
    if (const auto named = std::ranges::find(namedKeys, key.key(), &NamedKey::key); named != std::end(namedKeys)) {
        event.keyCode = named->code;
        event.characters = named->characters;
    }
    event.charactersIgnoringModifiers = event.characters;
    // Qt numbers a letter key by its capital, whatever Shift does, so the case is restored here:
    // Ctrl+C has key 0x43 and gives "c", Ctrl+Shift+C gives "C". Space is left out because the
    // table has settled it, and keys above 0xffff because they stand for no character.
    if (!event.isText() && key.key() > Qt::Key_Space && key.key() <= 0xffff) {
        const QChar character(key.key());
        const bool isShifted = has(event.modifierFlags, UxEventModifierFlags::Shift);
        event.charactersIgnoringModifiers = QString(isShifted ? character : character.toLower()).toStdString();
    }
    // Must stay last: it reads the key code and modifiers set above.
    event.command = commandFor(key, event);
    return event;
}

}
