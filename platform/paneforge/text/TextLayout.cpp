/*
 * Splits attributed text into paragraphs at line breaks, breaks them into lines, measures them and
 * draws them. setText() does the least work that a change allows: new paint, new paragraphs around
 * the edit, or a full rebuild that keeps equal paragraphs. Unless only paint changed, it sets
 * _width to -1, and the next setWidth() breaks the lines and stacks the paragraphs. A paragraph
 * may be laid out in part, and _reach() extends it when more is needed. Text that does not fit is
 * drawn by a second, shortened layout in _truncated.
 */
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/TextParagraphPrivate.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstring>

namespace dayloom {
namespace {

/// One replacement character for each stray byte, as the ranges of the text count them.
QString toQt(std::string_view text, std::size_t length)
{
    // The length counts UTF-16 units. Where Qt's conversion comes to another number, the slower
    // one is used, since spans and runs would otherwise point at the wrong characters.
    const auto converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return converted.size() == qsizetype(length) ? converted : QString::fromStdU16String(toUTF16(text));
}

/// How many units the texts share at their start, or at their end.
qsizetype sharedLength(QStringView first, QStringView second, bool fromEnd)
{
    // The shared start and the shared end may overlap: "aa" and "aaa" share 2 units either way.
    // The caller has to limit their sum.
    const qsizetype shorter = std::min(first.size(), second.size());
    // Points at the next piece to compare. From the end, that piece lies in front of what already
    // matched.
    const auto at = [&](QStringView text, qsizetype same, qsizetype length) {
        return text.data() + (fromEnd ? text.size() - same - length : same);
    };
    constexpr qsizetype block = 512;
    qsizetype same = 0;
    while (same + block <= shorter && std::memcmp(at(first, same, block), at(second, same, block), block * 2) == 0)
        same += block;
    while (same < shorter && *at(first, same, 1) == *at(second, same, 1))
        ++same;
    return same;
}

/// Whether the text lies where it did with the other looks: only its colour differs, or a picture gives way to one of
/// the same size, as a status icon does.
bool differOnlyInPaint(const UxTextAttributes& one, const UxTextAttributes& other)
{
    if (!one.attachment != !other.attachment
        || (one.attachment && one.attachment != other.attachment && one.attachment->size() != other.attachment->size()))
        return false;
    // Evens out the two paint attributes and compares the rest as a whole, so a difference in
    // anything else counts as a change of layout.
    auto same = other;
    same.attachment = one.attachment;
    same.foregroundColor = one.foregroundColor;
    return same == one;
}

}

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

void TextLayout::setText(const UxAttributedString& text, const UxTextAttributes& defaults, Wrapping wrapping)
{
    // Only the font is taken over from the defaults. A default colour is left out, because drawing
    // falls back to the text colour of its options.
    const UxTextAttributes resolved{.font = defaults.font.value_or(UxFont{})};
    // The style of the first character holds for the whole text.
    const auto style =
        text.attributesAtIndex(0).paragraphStyle.value_or(defaults.paragraphStyle.value_or(UxParagraphStyle{}));
    const bool looksAlike = _source && _style == style && _defaults == resolved;
    // This relies on the order of the enumeration: modes up to CharWrapping wrap, later ones do
    // not.
    const bool wraps = wrapping == Wrapping::ByStyle && style.lineBreakMode <= UxLineBreakMode::CharWrapping;
    if (looksAlike && wraps == _wraps && _takePaintOf(text))
        return;
    _defaults = resolved;
    _wraps = wraps;
    // Marks the lines as not broken, so that setWidth() does its work even for the width it had
    // before.
    _width = -1;
    _naturalSize.reset();
    _truncated.reset();
    if (looksAlike && _replaceChangedParagraphs(text))
        return;

    auto previous = std::exchange(_paragraphs, {});
    // Lines broken under another style cannot be used again.
    if (std::exchange(_style, style) != style)
        previous.clear();
    // Must come before _paragraphsOf(), which reads the text from _source.
    _source = std::make_unique<Source>(Source{toQt(text.string(), text.length()), text.runs()});
    _paragraphs = _paragraphsOf(text, 0, _source->text.size());

    // Puts the old paragraph, with the lines it already has, in the place of an equal fresh one.
    // Its start is updated, since text before it may have grown or shrunk.
    const auto keep = [](std::unique_ptr<Paragraph>& fresh, std::unique_ptr<Paragraph>& old) {
        // Cells may have changed their minds about their size since.
        if (!old || fresh->text != old->text || fresh->spans != old->spans || fresh->hasTextAttachments())
            return false;
        old->start = fresh->start;
        fresh = std::move(old);
        return true;
    };
    const auto common = std::min(previous.size(), _paragraphs.size());
    std::size_t head = 0;
    while (head < common && keep(_paragraphs[head], previous[head]))
        ++head;
    // Pairs the paragraphs from the end and goes on past those that differ. The limit keeps an old
    // paragraph from being used twice: with 3 old ones, 4 new ones and a head of 1, the last 2 are
    // tried.
    for (std::size_t tail = 1; head + tail <= common; ++tail)
        keep(_paragraphs.end()[-tail], previous.end()[-tail]);
}

// Both bounds are offsets in the whole text: from starts a paragraph, and to is the line break
// after one or the end of the text.
std::vector<std::unique_ptr<TextLayout::Paragraph>> TextLayout::_paragraphsOf(
    const UxAttributedString& text, std::size_t from, std::size_t to) const
{
    const auto& whole = _source->text;
    std::vector<std::unique_ptr<Paragraph>> made;
    // The first run that ends after from, thus the one that holds it.
    auto run = std::ranges::upper_bound(text.runs(), from, {}, [](const auto& one) { return one.range.end(); });
    // Comparing with <= yields a paragraph even for empty text, and a last empty one for "a\n",
    // where start reaches 2 and the text is 2 long.
    for (qsizetype start = qsizetype(from), end = 0; start <= qsizetype(to); start = end + 1) {
        end = whole.indexOf(u'\n', start);
        end = end < 0 || end > qsizetype(to) ? qsizetype(to) : end;
        auto& paragraph = *made.emplace_back(std::make_unique<Paragraph>());
        paragraph.text = whole.mid(start, end - start);
        paragraph.start = start;
        for (; run != text.runs().end(); ++run) {
            // Spans count from the start of their paragraph: a run over 0 to 10 gives a paragraph
            // over 4 to 7 the span 0 to 3.
            const int first = std::max<qsizetype>(run->range.location, start) - start;
            const int last = std::min<qsizetype>(run->range.end(), end) - start;
            if (last > first)
                paragraph.spans.push_back({first, last, run->attributes.over(_defaults)});
            // The run goes on in the next paragraph, so the iterator stays on it.
            if (qsizetype(run->range.end()) > end)
                break;
        }
        // An empty paragraph takes the font of the line break before it, or of index 0 at the
        // start of the text. Thus spans is never empty, and spans.back() can be used without a
        // test.
        if (paragraph.spans.empty())
            paragraph.spans.push_back(
                {0, 0, {.font = text.attributesAtIndex(start - (start > 0)).over(_defaults).font}});
    }
    return made;
}

// Keeps the lines and swaps the attributes only. Everything is compared before anything is
// changed, so an answer of false leaves the layout as it was.
bool TextLayout::_takePaintOf(const UxAttributedString& text)
{
    const auto& before = _source->runs;
    const auto& after = text.runs();
    if (before.size() != after.size())
        return false;
    for (std::size_t index = 0; index < after.size(); ++index) {
        // Cells may have changed their minds about their size since.
        if (before[index].range != after[index].range || after[index].attributes.textAttachment
            || !differOnlyInPaint(before[index].attributes, after[index].attributes))
            return false;
    }
    if (toQt(text.string(), text.length()) != _source->text)
        return false;
    _source->runs = after;
    for (auto& paragraph : _paragraphs) {
        for (auto& span : paragraph->spans) {
            // The span of an empty line only gives it its font, which is the same.
            if (span.start == span.end)
                continue;
            // Spans were cut at the ends of runs, so the run that holds the first unit covers the
            // whole span.
            const auto run = std::ranges::upper_bound(
                after, paragraph->start + std::size_t(span.start), {}, [](const auto& one) { return one.range.end(); });
            span.attributes = run->attributes.over(_defaults);
        }
    }
    // The shortened layout has its own copy of the attributes, with the old colours.
    _truncated.reset();
    return true;
}

// Makes anew only the paragraphs that the edit touches. Putting X before b in "a\nb\nc" gives a
// head of 2, a tail of 3 and a shift of 1. Only the middle paragraph is replaced, by the new text
// from 2 to 4.
bool TextLayout::_replaceChangedParagraphs(const UxAttributedString& text)
{
    using Runs = std::vector<UxAttributedString::Run>;
    const auto hasCells = [](const Runs& runs) {
        return std::ranges::any_of(runs, [](const auto& run) { return run.attributes.textAttachment != nullptr; });
    };
    if (hasCells(text.runs()) || hasCells(_source->runs))
        return false;

    // The edit lies between what the two texts share at their start and at their end, in characters and looks.
    auto whole = toQt(text.string(), text.length());
    const QStringView before = _source->text;
    const QStringView after = whole;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = sharedLength(before, after, false);
    qsizetype tail = sharedLength(before, after, true);
    // Counts the units whose attributes agree from one end. When two matching runs differ in
    // length, the shorter one counts and the search stops, because what follows no longer lines
    // up.
    const auto sameRuns = [](const Runs& first, const Runs& second, bool fromEnd) {
        qsizetype same = 0;
        for (std::size_t index = 0; index < first.size() && index < second.size(); ++index) {
            const auto& one = fromEnd ? first.end()[-1 - index] : first[index];
            const auto& other = fromEnd ? second.end()[-1 - index] : second[index];
            if (one.attributes != other.attributes)
                break;
            same += qsizetype(std::min(one.range.length, other.range.length));
            if (one.range.length != other.range.length)
                break;
        }
        return same;
    };
    head = std::min(head, sameRuns(_source->runs, text.runs(), false));
    // Head and tail may not overlap in the shorter text. For "aa" turned into "aaa" the head is 2,
    // so the tail becomes 0.
    tail = std::min({tail, sameRuns(_source->runs, text.runs(), true), shorter - head});
    const qsizetype shift = after.size() - before.size();

    // A paragraph is kept when it and the line break after it lie before the edit, or it lies after the edit.
    const auto first = std::ranges::lower_bound(_paragraphs, head, {},
        [](const auto& paragraph) { return qsizetype(paragraph->start + paragraph->text.size()); });
    // The first paragraph starts at 0, so there is one for std::prev() to step back to.
    const auto last = std::prev(std::ranges::upper_bound(
        _paragraphs, before.size() - tail, {}, [](const auto& paragraph) { return qsizetype(paragraph->start); }));
    const auto from = (*first)->start;
    const auto to =
        std::next(last) == _paragraphs.end() ? std::size_t(after.size()) : (*std::next(last))->start - 1 + shift;
    // The old text goes away here, so what is read through before comes earlier. _paragraphsOf()
    // needs the new text in place.
    _source = std::make_unique<Source>(Source{std::move(whole), text.runs()});
    auto fresh = _paragraphsOf(text, from, to);

    // A long paragraph that is edited keeps the lines that the edit leaves alone.
    constexpr int never = std::numeric_limits<int>::max();
    // Hands the lines of an old paragraph to a fresh one. Units before head are unchanged, those
    // from tail on are the same text again, and shift turns an old offset into a new one. A tail
    // of never means that no later line can join.
    const auto pass = [](Paragraph& to, Paragraph& from, int head, int tail, int shift, bool copies) {
        if (!from.isStretched || from.lines.empty())
            return;
        // Offsets past a limit that is never reached stay there.
        const auto moved = [](int limit, int by) {
            return limit == never ? never : int(std::clamp<long long>(0LL + limit + by, 0, never));
        };
        auto earlier = std::make_unique<Paragraph::Earlier>(Paragraph::Earlier{.brokenAt = from.brokenAt,
            .isRightToLeft = from.runsRightToLeft(),
            .head = head,
            .height = from.height(),
            .length = int(from.text.size())});
        const bool isComplete = from.isComplete();
        earlier->versions.push_back({copies ? from.lines : std::move(from.lines), isComplete, tail, shift});
        // Lines of versions before it may still join, where that one was not laid out.
        constexpr std::size_t kept = 4;
        // Older lines are of use only if they were broken at the same width. Their tail moves with
        // this edit and their shifts add up: a version with tail 40 and shift 3 becomes tail 60
        // and shift 5 after an edit with tail 60 and shift 2.
        if (from.earlier && from.earlier->brokenAt == from.brokenAt && tail != never) {
            for (auto& older : from.earlier->versions) {
                if (earlier->versions.size() == kept)
                    break;
                earlier->versions.push_back({copies ? older.lines : std::move(older.lines), older.isComplete,
                    std::max(tail, moved(older.tail, shift)), older.shift + shift});
            }
        }
        to.earlier = std::move(earlier);
    };
    auto& firstFresh = *fresh.front();
    auto& lastFresh = *fresh.back();
    const int sameHead = int(std::min<qsizetype>(head - qsizetype(from), firstFresh.text.size()));
    const int sameTail = int(std::max<qsizetype>(after.size() - tail - qsizetype(lastFresh.start), 0));
    const int tailShift = int(qsizetype((*last)->start) + shift - qsizetype(lastFresh.start));
    // When several old paragraphs merge into one, only the head of the first is passed on. The
    // tail belongs to the lines of another paragraph.
    if (fresh.size() == 1) {
        pass(firstFresh, **first, sameHead, first == last ? sameTail : never, tailShift, false);
    } else {
        // If a new line break splits one old paragraph, both halves draw on its lines, so the
        // first pass copies them and the second may move them.
        pass(firstFresh, **first, sameHead, never, 0, first == last);
        pass(lastFresh, **last, 0, sameTail, tailShift, false);
    }

    // Must happen before erase(), which invalidates last.
    for (auto paragraph = std::next(last); paragraph != _paragraphs.end(); ++paragraph)
        (*paragraph)->start += shift;
    const auto at = _paragraphs.erase(first, std::next(last));
    _paragraphs.insert(at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    return true;
}

void TextLayout::setWidth(double width)
{
    width = std::max(width, 0.0);
    // Text that does not wrap breaks the same way at every width. The new width is stored all the
    // same, because alignment depends on it.
    const bool isBroken = _width >= 0 && (_width == width || !_wraps);
    _width = width;
    if (isBroken)
        return;
    for (const auto& paragraph : _paragraphs)
        paragraph->breakLines(_wraps ? width : UxUnlimited, _style, _wraps);
    _restack();
    const double widest = _widestShown();
    // If each paragraph fits on one line without being cut, more width changes nothing, and
    // sizeForWidth() can answer from this size without breaking lines again.
    if (std::ranges::all_of(_paragraphs, [&](const auto& paragraph) {
            return paragraph->lines.size() == 1 && paragraph->isComplete() && paragraph->lines[0].width <= widest;
        }))
        _naturalSize = _size;
}

double TextLayout::_widestShown() const
{
    // A word that is cut short takes no more than the width.
    return _wraps && _style.truncatesLongWords ? _width : UxUnlimited;
}

// Paragraphs 20 and 30 high get the tops 0 and 20 and a total height of 50. The width is rounded
// up to whole points.
void TextLayout::_restack() const
{
    _size = {};
    for (const auto& paragraph : _paragraphs) {
        paragraph->top = _size.height;
        _size.height += paragraph->height();
        _size.width = std::max(_size.width, std::ceil(std::min(paragraph->widest, _widestShown())));
    }
}

// Asks for lines as far as a text offset or a depth y within the paragraph. If that changes the
// paragraph's size, those below it have to move, so the stack is built again.
TextLayout::Paragraph& TextLayout::_reach(Paragraph& paragraph, int offset, double y) const
{
    if (!paragraph.isComplete()) {
        const UxSize size{paragraph.widest, paragraph.height()};
        paragraph.extend(offset, y);
        if (UxSize{paragraph.widest, paragraph.height()} != size) {
            _restack();
            _hasSizeChanged = true;
        }
    }
    return paragraph;
}

UxSize TextLayout::sizeForWidth(double width)
{
    _hasSizeChanged = false;
    // With a natural width of 120, a width of 200 is answered at once and leaves the lines and
    // _width alone, while 100 breaks the lines anew.
    if (_naturalSize && (_naturalSize->width <= width || !_wraps))
        return *_naturalSize;
    setWidth(width);
    return _size;
}

double TextLayout::firstBaseline()
{
    // A width below 0 means that no lines exist since the last setText(); they are then made
    // without a limit.
    setWidth(_width < 0 ? UxUnlimited : _width);
    return _paragraphs.front()->lines.front().ascent;
}

double TextLayout::lastDescent()
{
    setWidth(_width < 0 ? UxUnlimited : _width);
    return _paragraphs.back()->lines.back().descent;
}

void TextLayout::draw(UxGraphicsContext& context, UxRect rect, const DrawingOptions& options)
{
    setWidth(rect.width);
    if (auto* truncated = options.mayTruncate ? _truncatedToFit(rect.size(), options) : nullptr) {
        // The shortened layout must not be shortened again.
        auto whole = options;
        whole.mayTruncate = false;
        return truncated->draw(context, rect, whole);
    }

    auto& canvas = context.canvas();
    const auto target = canvas.map(rect);
    const UxPoint topLeft{target.x(), std::round(target.y() * canvas.scale) / canvas.scale};
    // Lines wider than the rectangle may stick out on either side, depending on alignment. With
    // 130 in a width of 100, the clip grows by 30 both ways.
    const double overflow = std::max(_size.width - rect.width, 0.0);
    const ClipScope clip(canvas, {target.x() - overflow, topLeft.y, rect.width + 2 * overflow, _size.height});
    // Starts at the first paragraph that ends below the top of the clip, so long text costs only
    // what is visible.
    auto paragraph = std::ranges::upper_bound(
        _paragraphs, canvas.clip.top() - topLeft.y, {}, [](const auto& entry) { return entry->top + entry->height(); });
    for (; paragraph != _paragraphs.end() && topLeft.y + (*paragraph)->top < canvas.clip.bottom(); ++paragraph) {
        const double offset = topLeft.y + (*paragraph)->top;
        // Extending this paragraph moves only those below it, so offset stays right. The loop
        // reads their tops afterwards.
        const auto& lines = _reach(**paragraph, 0, canvas.clip.bottom() - offset).lines;
        for (auto line = std::ranges::upper_bound(lines, canvas.clip.top() - offset, {}, &Line::bottom);
             line != lines.end() && offset + line->top < canvas.clip.bottom(); ++line)
            _drawLine(canvas, topLeft, {**paragraph, *line}, options);
    }
}

std::string TextLayout::shownText(UxSize size, const DrawingOptions& options)
{
    setWidth(size.width);
    if (auto* truncated = options.mayTruncate ? _truncatedToFit(size, options) : nullptr)
        return truncated->shownText(size, {.mayTruncate = false});
    QStringList lines;
    // Wrapped lines are listed one by one, without the blanks at their ends.
    for (const auto& paragraph : _paragraphs) {
        for (const auto& line : _reach(*paragraph, int(paragraph->text.size())).lines)
            lines << paragraph->text.mid(line.start, line.end - line.start).trimmed();
    }
    return lines.join(u'\n').toStdString();
}

void TextLayout::_drawLine(Canvas& canvas, UxPoint topLeft, const Place& place, const DrawingOptions& options) const
{
    const auto& [paragraph, line] = place;
    const double left = topLeft.x + _indent(line);
    // Counts the spans drawn as glyphs. Cells and pictures do not advance it, so the entries in
    // line.glyphs match the spans as long as a span stays text, which _takePaintOf() ensures.
    std::size_t index = 0;
    for (const auto& [start, end, attributes] : paragraph.spans) {
        const int from = std::max(start, line.start);
        const int to = std::min(end, line.end);
        if (from >= to)
            continue;
        const auto color = dayloom::toQt(attributes.link && options.linkColor
                ? *options.linkColor
                : attributes.foregroundColor.value_or(options.textColor));
        const double baseline = topLeft.y + paragraph.top + line.top + line.ascent - attributes.baselineOffset;
        if (attributes.textAttachment) {
            for (int unit = from; options.view && unit < to; ++unit)
                _drawCell(canvas, topLeft, place, unit, baseline, options);
            continue;
        }
        if (const auto& image = attributes.attachment) {
            for (int unit = from; unit < to; ++unit) {
                const double x = topLeft.x + _rectsIn(place, unit, unit + 1).front().x;
                const QRectF frame(x, baseline - image->size().height, image->size().width, image->size().height);
                const auto tint = attributes.foregroundColor.value_or(options.textColor);
                UxGraphicsContext(canvas).drawImage(
                    *image, canvas.unmap(frame), image->isTemplate() ? std::optional(tint) : std::nullopt);
            }
            continue;
        }

        auto& runs = *line.glyphs;
        // Glyphs are made the first time the line is drawn and kept. They hold no colour, so a
        // change of paint can leave them; the pen supplies it.
        if (index == runs.size())
            runs.push_back(line.shaped.glyphRuns(line.local(from), to - from));
        canvas.painter.setPen(color);
        for (const auto& glyphs : runs[index++])
            canvas.painter.drawGlyphRun({left, baseline - line.shaped.ascent()}, glyphs);

        const auto rule = [&](double y) {
            for (const auto& rect : _rectsIn(place, from, to))
                canvas.painter.fillRect(canvas.snapped({topLeft.x + rect.x, y, rect.width, 1}), color);
        };
        if (attributes.isUnderlined)
            rule(baseline + 1);
        if (attributes.isStruckThrough)
            rule(baseline - std::round(attributes.font->capHeight() / 2));
    }
}

// The unit must lie in a span with a cell, and options.view must be set. The cell's offset lifts
// it: at height 20 and offset -4 it reaches from 16 above the baseline to 4 below.
void TextLayout::_drawCell(
    Canvas& canvas, UxPoint topLeft, const Place& place, int unit, double baseline, const DrawingOptions& options) const
{
    auto& cell = *place.paragraph.attachmentCellAt(unit);
    const auto index = place.paragraph.start + unit;
    const bool isSelected =
        options.isSelectionActive && options.selectedRange.location <= index && index < options.selectedRange.end();
    cell.setBackgroundStyle(isSelected ? UxBackgroundStyle::Emphasized : UxBackgroundStyle::Normal);
    const double x = topLeft.x + _rectsIn(place, unit, unit + 1).front().x;
    const double height = cell.cellSize().height;
    const QRectF frame(
        x, baseline - cell.cellBaselineOffset() - height, place.paragraph.attachmentWidthAt(unit), height);
    UxGraphicsContext context(canvas);
    cell.drawWithFrame(context, canvas.unmap(frame), *options.view);
}

// Expects lines broken for size.width and answers null if the text fits. A single line is not
// shortened for its height alone. The result is kept for the last size until setText() drops it.
TextLayout* TextLayout::_truncatedToFit(UxSize size, const DrawingOptions& options)
{
    constexpr double slack = 0.5;
    const bool truncates = _style.lineBreakMode >= UxLineBreakMode::TruncatingHead;
    const bool cutsWords = _wraps && _style.truncatesLongWords;
    const bool isTooWide = (truncates && _size.width > size.width + slack)
        || (cutsWords && std::ranges::any_of(_paragraphs, [&](const auto& paragraph) {
               return std::ranges::any_of(
                   paragraph->lines, [&](const Line& line) { return line.width > size.width + slack; });
           }));
    const bool isTooTall = (truncates || options.truncatesLastVisibleLine) && _size.height > size.height + slack
        && (_paragraphs.size() > 1 || _paragraphs.front()->lines.size() > 1);
    if (!isTooWide && !isTooTall)
        return nullptr;
    if (_truncated && _truncatedTo == size)
        return _truncated.get();

    UxAttributedString shortened;
    const auto append = [&](const Paragraph& paragraph, int from, int to) {
        for (const auto& span : paragraph.spans) {
            const int first = std::max(from, span.start);
            if (const int count = std::min(to, span.end) - first; count > 0)
                shortened.append(UxAttributedString(paragraph.text.mid(first, count).toStdString(), span.attributes));
        }
    };
    // The mark takes the looks of the last span without its picture or cell, as it would otherwise
    // be drawn as one.
    const auto appendMark = [&](const Paragraph& paragraph, const char* mark) {
        auto attributes = paragraph.spans.back().attributes;
        attributes.attachment = nullptr;
        attributes.textAttachment = nullptr;
        shortened.append(UxAttributedString(mark, attributes));
    };

    // Each visible line becomes a paragraph, so that the shortened text cannot break differently.
    bool isFull = false;
    for (const auto& entry : _paragraphs) {
        const auto& paragraph = _reach(*entry, 0, size.height - entry->top + slack);
        for (const auto& line : paragraph.lines) {
            const double height = line.ascent + line.descent;
            const bool isLastOfAll = entry == _paragraphs.back() && &line == &paragraph.lines.back();
            isFull = isTooTall && !isLastOfAll && paragraph.top + line.top + 2 * height > size.height + slack;
            if (line.start > 0 || paragraph.start > 0)
                appendMark(paragraph, "\n");
            if (!isFull && line.width <= size.width + slack) {
                append(paragraph, line.start, line.end);
                continue;
            }
            const auto& font = dayloom::toQt(*paragraph.spans.back().attributes.font);
            const double room = size.width - QFontMetricsF(font).horizontalAdvance(QChar(u'\u2026'));
            // Wrapped text only ever loses the end of a line.
            double tailRoom = 0;
            // With a width of 100 and a mark of 10, the room is 90. Truncating the head gives all
            // of it to the end of the text, and truncating the middle gives 45 to each side.
            if (!isFull && !_wraps && _style.lineBreakMode != UxLineBreakMode::TruncatingTail)
                tailRoom = _style.lineBreakMode == UxLineBreakMode::TruncatingHead ? room : room / 2;
            append(paragraph, line.start, line.start + paragraph.lengthThatFits(line.start, room - tailRoom));
            appendMark(paragraph, "\u2026");
            if (tailRoom > 0)
                append(paragraph, paragraph.startOfTailThatFits(tailRoom), line.end);
            if (isFull)
                break;
        }
        if (isFull)
            break;
    }
    _truncated = std::make_unique<TextLayout>();
    // Keeps the style for its alignment, while Wrapping::Never leaves the lines as they were cut.
    _truncated->setText(shortened, {.font = _defaults.font, .paragraphStyle = _style}, Wrapping::Never);
    _truncatedTo = size;
    return _truncated.get();
}

double TextLayout::_indent(const Line& line) const
{
    // Negative when the line is too wide. A line of 130 in a width of 100 starts at -30 when
    // aligned right, but at 0 when centred. Without a finite width, the widest paragraph sets the
    // measure.
    const double room = (std::isfinite(_width) ? _width : _size.width) - line.width;
    switch (_style.alignment) {
    case UxTextAlignment::Left: return 0;
    case UxTextAlignment::Center: return std::max(room / 2, 0.0);
    case UxTextAlignment::Right: return room;
    case UxTextAlignment::Natural: return QGuiApplication::isRightToLeft() ? room : 0;
    case UxTextAlignment::Trailing: return QGuiApplication::isRightToLeft() ? 0 : room;
    }
    return 0;
}

}
