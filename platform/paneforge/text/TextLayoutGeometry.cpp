/*
 * Turns character indices into places on the laid-out text and points back into indices, and
 * answers the caret, selection, word and line questions built on them. The queries start from a
 * place, the paragraph and line found by binary search over starts or tops, or from another query
 * that does. Finding one may lay out more of a long paragraph, even though the methods are const,
 * so a place should be used before the next is asked for. Offsets pass through three frames: whole
 * text, paragraph, and the stretch that was shaped.
 */
#include "paneforge/text/TextParagraphPrivate.h"

#include <QTextBoundaryFinder>

namespace dayloom {

// Picks the last paragraph that starts at or before the index: with starts 0, 6 and 12, index 5
// stays in the first and 6 opens the second. The list must not be empty. An offset where a line
// wraps belongs to the later line.
TextLayout::Place TextLayout::_placeAt(std::size_t index) const
{
    auto& paragraph =
        **std::prev(std::ranges::upper_bound(_paragraphs, index, {}, [](const auto& entry) { return entry->start; }));
    const int offset = static_cast<int>(index - paragraph.start);
    return {paragraph, _reach(paragraph, offset).lineAt(offset)};
}

TextLayout::Place TextLayout::_placeAt(UxPoint point) const
{
    // Without the clamp, a point above the text would have no entry before it to step back to. One
    // below the text falls on the last line.
    const double y = std::max(point.y, 0.0);
    auto& paragraph =
        **std::prev(std::ranges::upper_bound(_paragraphs, y, {}, [](const auto& entry) { return entry->top; }));
    // The lines are read only after reaching the height, since that may append to them.
    const auto& lines = _reach(paragraph, 0, y - paragraph.top).lines;
    return {paragraph, *std::prev(std::ranges::upper_bound(lines, y - paragraph.top, {}, &Line::top))};
}

std::vector<UxRect> TextLayout::_rectsIn(const Place& place, int from, int to) const
{
    const auto& [paragraph, line] = place;
    const auto between = [&](int first, int last) {
        const double start = line.shaped.cursorToX(line.local(first));
        // Measures to the trailing edge of the last character, stepping back over a whole cluster,
        // but never to before the first.
        const int before = line.layout->previousCursorPosition(line.local(last));
        const double end = line.shaped.cursorToX(std::max(before, line.local(first)), QTextLine::Trailing);
        return UxRect{_indent(line) + std::min(start, end), paragraph.top + line.top, std::abs(end - start),
            line.ascent + line.descent};
    };
    const auto isRightToLeft = [](QChar unit) {
        return unit.direction() == QChar::DirR || unit.direction() == QChar::DirAL;
    };
    if (std::none_of(paragraph.text.begin() + line.start, paragraph.text.begin() + line.end, isRightToLeft))
        return {between(from, to)};

    // Where directions mix, neighbours in the text need not be neighbours on the line.
    std::vector<UxRect> rects;
    for (const auto& glyphs : line.shaped.glyphRuns(line.local(from), to - from)) {
        const auto bounds = glyphs.boundingRect();
        rects.push_back(
            {_indent(line) + bounds.x(), paragraph.top + line.top, bounds.width(), line.ascent + line.descent});
    }
    return rects.empty() ? std::vector{between(from, to)} : rects;
}

UxRect TextLayout::caretRect(std::size_t index) const
{
    const auto [paragraph, line] = _placeAt(index);
    const double x = _indent(line) + line.shaped.cursorToX(line.local(static_cast<int>(index - paragraph.start)));
    return {x, paragraph.top + line.top, 0, line.ascent + line.descent};
}

std::vector<UxRect> TextLayout::rectsForRange(UxRange range) const
{
    std::vector<UxRect> rects;
    for (auto index = range.location; index < range.end();) {
        const auto place = _placeAt(index);
        const int from = static_cast<int>(index - place.paragraph.start);
        const int to = static_cast<int>(std::min<std::size_t>(range.end() - place.paragraph.start, place.line.end));
        if (to > from)
            std::ranges::copy(_rectsIn(place, from, to), std::back_inserter(rects));
        // At a paragraph's break nothing is left to cover, so the index moves by one. With
        // paragraphs at 0 and 3 and two characters in the first, index 2 gives from = to = 2, and
        // the loop goes on at 3.
        index += std::max(to - from, 1);
    }
    return rects;
}

std::size_t TextLayout::insertionIndexAt(UxPoint point) const
{
    const auto [paragraph, line] = _placeAt(point);
    // The cursor counts from the start of the shaped stretch: paragraph 100, stretch 1000 and
    // cursor 30 make 1130.
    return paragraph.start + line.layoutStart + line.shaped.xToCursor(point.x - _indent(line));
}

std::optional<std::size_t> TextLayout::characterIndexAt(UxPoint point) const
{
    const auto [paragraph, line] = _placeAt(point);
    const UxRect area{_indent(line), paragraph.top + line.top, line.width, line.ascent + line.descent};
    if (!area.contains(point))
        return std::nullopt;
    const double x = point.x - area.x;
    int local = line.shaped.xToCursor(x, QTextLine::CursorOnCharacter);
    // Right to left, the place after a character can come back for it, as for a cell alone on a line: the character
    // is the one whose edges lie on either side of the point.
    const auto covers = [&](int at) {
        if (at < line.local(line.start) || at >= line.local(line.end))
            return false;
        const double leading = line.shaped.cursorToX(at, QTextLine::Leading);
        const double trailing = line.shaped.cursorToX(at, QTextLine::Trailing);
        // Half open, so that an edge shared by two characters belongs to one of them.
        return std::min(leading, trailing) <= x && x < std::max(leading, trailing);
    };
    if (!covers(local) && covers(local - 1))
        --local;
    return paragraph.start + line.layoutStart + local;
}

std::size_t TextLayout::indexAfter(Step step, std::size_t index) const
{
    const auto& paragraph = _placeAt(index).paragraph;
    const int offset = static_cast<int>(index - paragraph.start);
    const bool isVisual = step == Step::Left || step == Step::Right;
    // Right goes forward in left to right text and backward in right to left; Left is the reverse.
    const bool isForward = isVisual ? (step == Step::Right) != paragraph.runsRightToLeft()
                                    : step == Step::Forward || step == Step::WordForward;
    // Relies on the word steps coming last in the enum.
    const auto mode = step >= Step::WordBackward ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    const int next = isVisual ? paragraph.visualCursorAfter(offset, step == Step::Right)
                              : paragraph.cursorAfter(offset, isForward, mode);
    // An unchanged offset means the paragraph's edge: the step then crosses the break into the
    // neighbour, or stays put at either end of the text.
    if (next != offset)
        return paragraph.start + next;
    if (isForward)
        return &paragraph == _paragraphs.back().get() ? index : index + 1;
    return index > 0 ? index - 1 : 0;
}

UxRange TextLayout::lineRangeAt(std::size_t index) const
{
    const auto [paragraph, line] = _placeAt(index);
    // The end of a wrapped line is the start of the next; the caret stays before the space that broke it.
    const int end = &line == &paragraph.lines.back() ? line.end : paragraph.cursorAfter(line.end, false);
    return {paragraph.start + line.start, std::size_t(std::max(end - line.start, 0))};
}

UxRange TextLayout::rangeOfLinesIn(UxRect rect, UxRange range) const
{
    const auto from = std::max(lineRangeAt(insertionIndexAt({0, rect.y})).location, range.location);
    // One more takes in the break, or the space at a wrap, that the line's range leaves out.
    const auto to = std::min(lineRangeAt(insertionIndexAt({0, rect.maxY()})).end() + 1, range.end());
    // The indices are unsigned, so an empty overlap must not be subtracted.
    return {from, to > from ? to - from : 0};
}

UxRange TextLayout::wordRangeAt(std::size_t index) const
{
    const auto& paragraph = _placeAt(index).paragraph;
    if (paragraph.text.isEmpty())
        return {index, 0};
    // Words are looked for near the index, so that a long paragraph is not searched whole.
    constexpr qsizetype reach = 1024;
    // At the paragraph's end the last character is used, which finds the word before the caret.
    const qsizetype offset = std::min<qsizetype>(index - paragraph.start, paragraph.text.size() - 1);
    const qsizetype from = std::max<qsizetype>(offset - reach, 0);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word,
        QStringView(paragraph.text).sliced(from, std::min(offset + reach, paragraph.text.size()) - from));
    finder.setPosition(offset - from);
    // Going forward first and then back also works from a word's first character: in "one two",
    // offset 4 gives 7, then 4, so the range is 4 with length 3.
    const auto end = finder.toNextBoundary();
    const auto start = finder.toPreviousBoundary();
    return {paragraph.start + from + start, std::size_t(end - start)};
}

// Asks for the direction of the text itself, whereas indexAfter follows the user interface when
// all letters are isolated.
bool TextLayout::isRightToLeftAt(std::size_t index) const
{
    return _placeAt(index).paragraph.isRightToLeft();
}

}
