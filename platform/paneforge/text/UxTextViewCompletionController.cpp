/*
 * Finds the partial word before the caret, gathers candidates for it and lets them stand in the
 * text while a list is open. A call of begin stores the typed word and its place, positions the
 * list and shows the first candidate; moving the highlight then swaps in another through the
 * table's selection callback. _shownLength has to match the text now standing there, because the
 * next swap, accept or cancel replaces that many units. The panel and table are built once and
 * hidden between uses.
 */
#include "paneforge/text/UxTextViewCompletionController.h"

#include "basework/UxScopedValue.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "paneforge/controls/UxCell.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace dayloom {
namespace {

constexpr double padding = 4;
constexpr double rowHeight = 18;
constexpr int greatestVisibleRows = 10;
constexpr double leastWidth = 120;

QString toQt(const UxTextView& textView)
{
    // QString indexes UTF-16 units, like the text view's ranges, so offsets can pass between the
    // two unchanged.
    return QString::fromStdString(textView.string());
}

/// Whether the piece between two word boundaries is a word, not a space or a mark.
bool isWord(const QString& text, qsizetype start, qsizetype end)
{
    for (auto index = start; index < end; ++index) {
        // A character stored as two units is joined before testing, so letters beyond the 16-bit
        // range count too. The bound keeps the lookup inside the piece.
        const bool isPair = text[index].isHighSurrogate() && index + 1 < end && text[index + 1].isLowSurrogate();
        const auto character = isPair ? QChar::surrogateToUcs4(text[index], text[index + 1]) : text[index].unicode();
        if (QChar::isLetterOrNumber(character))
            return true;
        // Adds one more when a pair was read, so that its second half is not tested by itself.
        index += isPair;
    }
    return false;
}

}

void UxTextViewCompletionController::init(Weak<UxTextView> textView)
{
    _textView = std::move(textView);
}

std::optional<UxRange> UxTextViewCompletionController::partialWordRange(const UxTextView& textView)
{
    const auto text = toQt(textView);
    // The start of the selection serves as the caret, so selected text after it does not count as
    // typed.
    const auto end = static_cast<qsizetype>(textView.selectedRange().location);
    if (end == 0 || end > text.size())
        return std::nullopt;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(end);
    // A word has to end exactly here: "hel" with the caret after the l qualifies, but a caret
    // between its letters is not at a boundary.
    if (!finder.isAtBoundary() || !(finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem))
        return std::nullopt;
    const auto start = finder.toPreviousBoundary();
    if (start < 0 || !isWord(text, start, end))
        return std::nullopt;
    // With the caret at 7 in "say hel", the previous boundary is 4 and the result is {4, 3}.
    return UxRange{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
}

std::vector<std::string> UxTextViewCompletionController::wordsCompleting(
    const UxTextView& textView, UxRange partialWordRange)
{
    const auto text = toQt(textView);
    const auto typed = substring(textView.string(), partialWordRange);
    std::vector<std::string> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    // Consecutive boundaries cut the text into pieces, including spaces and marks; the finder
    // answers -1 after the last one, which ends the loop.
    for (qsizetype start = 0, end = 0; (end = finder.toNextBoundary()) >= 0; start = end) {
        // Skips the partial word itself, which is recognised by where it starts.
        if (start == static_cast<qsizetype>(partialWordRange.location) || !isWord(text, start, end))
            continue;
        auto word = text.mid(start, end - start).toStdString();
        const auto match = rangeOfPrefix(word, typed);
        // The match must end before the word does, so the word is strictly longer. For "he",
        // "hello" passes with 2 < 5, a second "he" fails with 2 < 2, and a repeated "hello" is
        // already in the list.
        if (match && match->end() < utf16Length(word) && std::ranges::find(words, word) == words.end())
            words.push_back(std::move(word));
    }
    return words;
}

bool UxTextViewCompletionController::begin()
{
    const auto textView = _textView.lock();
    const auto range = textView ? partialWordRange(*textView) : std::nullopt;
    if (!range)
        return false;
    auto words = wordsCompleting(*textView, *range);
    if (const auto delegate = textView->delegate())
        words = delegate->textViewCompletions(*textView, std::move(words), *range);
    // The delegate may return whatever it likes, so empty strings are dropped before the check for
    // an empty list.
    std::erase(words, std::string());
    if (words.empty())
        return false;

    // Has to happen before the fields below are overwritten, since cancel uses the old range,
    // typed word and shown length to restore the text.
    if (isShowingCompletions())
        cancel();
    _completions = std::move(words);
    _partialRange = *range;
    _typed = substring(textView->string(), *range);
    // The typed word itself still stands in the text, so the first swap replaces just that.
    _shownLength = range->length;
    if (!_window)
        _makeWindow();
    {
        // Selecting the first row would otherwise call _show through the selection callback,
        // before the list is placed. The flag falls back at the end of the block, so later
        // selections do show their candidate.
        const UxScopedValue quiet(_isUpdating, true);
        _tableView->reloadData();
        _tableView->selectRowIndexes({0});
    }
    // Done before _show, while the typed word still stands in the text and its rectangle can be
    // measured.
    _place();
    _show(_completions.front());
    return true;
}

bool UxTextViewCompletionController::isShowingCompletions() const
{
    // The panel outlives a completion, so its visibility tells whether one is in progress, not its
    // existence.
    return _window && _window->isVisible();
}

Ref<UxWindow> UxTextViewCompletionController::window() const
{
    return _window;
}

bool UxTextViewCompletionController::doCommand(UxCommand command)
{
    using enum UxCommand;
    if (!isShowingCompletions())
        return false;
    // Holds a reference because accepting calls out to the text view and its delegate, which might
    // drop this controller.
    const auto self = refTo(this);
    switch (command) {
    case MoveUp:
    case MoveDown: {
        const int row = _tableView->selectableRowAfter(_tableView->selectedRow(), command == MoveUp ? -1 : 1);
        // With no further row to go to the highlight stays put, yet the key still counts as used,
        // so the caret does not move.
        if (row != UxTableView::noRow) {
            _tableView->selectRowIndexes({row});
            _tableView->scrollRowToVisible(row);
        }
        return true;
    }
    case InsertNewline: accept(); return true;
    case CancelOperation:
    case Complete:
    // Taking back the part that was not typed.
    case DeleteBackward: cancel(); return true;
    // Answers false after accepting, so the text view goes on to carry out the command on the
    // completed text.
    default: accept(); return false;
    }
}

void UxTextViewCompletionController::accept()
{
    const auto textView = _textView.lock();
    const int row = _tableView ? _tableView->selectedRow() : UxTableView::noRow;
    // Also covers a list that was never built; cancel returns at once if nothing is showing.
    if (!isShowingCompletions() || !textView || row == UxTableView::noRow)
        return cancel();
    const auto self = refTo(this);
    // A copy, because the delegate may start another completion during the insertion and replace
    // _completions.
    const auto candidate = _completions[row];
    // Restores the typed word and selects it whole, so that insertText replaces it. With "hel" at
    // 4 and "hello" shown, {4, 5} becomes "hel" again and {4, 3} is selected.
    textView->_showCompletion({_partialRange.location, _shownLength}, _typed, _partialRange);
    // Closed before the insertion, so code that runs during it finds no completion in progress.
    _close();
    // One edit that the delegate hears of and that can be undone, as though the candidate had been typed.
    textView->insertText(candidate);
}

void UxTextViewCompletionController::cancel()
{
    if (!isShowingCompletions())
        return;
    if (const auto textView = _textView.lock())
        textView->_showCompletion({_partialRange.location, _shownLength}, _typed, {_partialRange.end(), 0});
    // Runs even if the text view has gone, so the list does not stay behind on screen.
    _close();
}

int UxTextViewCompletionController::numberOfRowsInTableView(UxTableView&)
{
    return static_cast<int>(_completions.size());
}

UxTableValue UxTextViewCompletionController::tableViewObjectValue(UxTableView&, UxTableColumn&, int row)
{
    return _completions[row];
}

void UxTextViewCompletionController::tableViewSelectionDidChange(UxTableView& table)
{
    // Ignores the selection made while begin fills the table, and a table with nothing selected.
    if (const int row = table.selectedRow(); !_isUpdating && row != UxTableView::noRow)
        _show(_completions[row]);
}

void UxTextViewCompletionController::_makeWindow()
{
    // The size is provisional, as _place sets the real one; the autoresizing masks below make the
    // scroll view and table follow.
    auto panel = make<UxPanel>(UxRect::withSize({leastWidth, rowHeight + 2 * padding}));
    auto& ground = *panel->contentView()->layer();
    ground.setBackgroundColor(UxColor::adaptive(RwColor::fromHex(0xffffff), RwColor::fromHex(0x323338)));
    ground.setBorderColor(UxColor::controlBorderColor());
    ground.setBorderWidth(1);
    ground.setCornerRadius(UxControlCornerRadius + 2);

    const auto scrollView = make<UxScrollView>(panel->contentView()->bounds().insetBy(padding, padding));
    scrollView->setAutoresizingMask(UxAutoresizingMask::WidthSizable | UxAutoresizingMask::HeightSizable);
    scrollView->setDrawsBackground(false);
    scrollView->setHasVerticalScroller(true);
    panel->contentView()->addSubview(scrollView);

    _tableView = make<UxTableView>(scrollView->bounds());
    _tableView->setAutoresizingMask(UxAutoresizingMask::WidthSizable);
    _tableView->addTableColumn(make<UxTableColumn>());
    _tableView->tableColumns().front()->setFillsTable(true);
    _tableView->setBackgroundColor(UxColor::clearColor());
    _tableView->setRowHeight(rowHeight);
    _tableView->setIntercellSpacing({});
    _tableView->setAllowsEmptySelection(false);
    _tableView->setDataSource(refTo(this));
    _tableView->setDelegate(refTo(this));
    // Clicking a row accepts it. The weak binding keeps the table's action from holding the
    // controller alive.
    _tableView->setAction(weakly(this, &UxTextViewCompletionController::accept));
    scrollView->setDocumentView(_tableView);
    _window = std::move(panel);
}

void UxTextViewCompletionController::_place()
{
    const auto textView = _textView.lock();
    const auto parent = textView ? textView->window() : nullptr;
    if (!parent)
        return;
    double width = leastWidth;
    for (const auto& candidate : _completions)
        width = std::max(width, UxAttributedString(candidate).size().width + 6 + 2 * padding + 16);
    // Further candidates are reached by scrolling: 3 make the content 3 * 18 + 2 * 4 = 62 high,
    // while 12 are capped at 10 rows and 188.
    const auto rows = std::min(static_cast<int>(_completions.size()), greatestVisibleRows);
    _window->setContentSize({std::ceil(width), rows * rowHeight + 2 * padding});
    // The table is reused, so it may still be scrolled from the last completion.
    _tableView->scrollPoint({});

    // Below the word, with the candidates' text lined up with the word's, on the side that the list aligns to.
    const auto word = textView->convertRectToScreen(textView->rectsForRange(_partialRange).back());
    constexpr double textInset = padding + 3;
    // The inset is 4 + 3 = 7, so a word at x 100 puts the list's left edge at 93. From right to
    // left, the right edge lies 7 beyond the word's instead.
    const double left =
        UxApplication::isRightToLeft() ? word.maxX() + textInset - _window->frame().width : word.x - textInset;
    _window->setFrameTopLeftPoint({left, word.y - 1});
    if (!_window->isVisible())
        parent->addChildWindow(_window);
}

void UxTextViewCompletionController::_show(const std::string& candidate)
{
    const auto textView = _textView.lock();
    if (!textView)
        return;
    const auto match = rangeOfPrefix(candidate, _typed);
    const auto length = utf16Length(candidate);
    // The selection begins where the typed part ends within the candidate. At location 4, "hel" in
    // "hello" gives tail 7 and selects {7, 2}. A candidate that does not begin with the typed word
    // is selected whole.
    const auto tail = _partialRange.location + (match ? match->end() : 0);
    textView->_showCompletion(
        {_partialRange.location, _shownLength}, candidate, {tail, _partialRange.location + length - tail});
    // Updated after the swap, which still needs the former length: going from "hello" to "help"
    // replaces 5 units and then records 4.
    _shownLength = length;
}

void UxTextViewCompletionController::_close()
{
    _window->orderOut();
}

}
