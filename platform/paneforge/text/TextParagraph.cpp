#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/text/TextParagraphPrivate.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace dayloom {
namespace {

/// Qt counts in fixed point.
constexpr double widestLine = 1e7;
/// Holds the place of an attachment, widened to fit it, and is not drawn.
constexpr QChar attachmentStandIn = u'.';
constexpr QChar singleStoreyA = u'\u0251';
/// Long paragraphs are seldom the same twice, and what they would hold is large.
constexpr qsizetype longestSharedText = 160;
/// Enough for the texts of a few weeks of events; past it the cache starts afresh.
constexpr qsizetype sharedUnitsLimit = 1 << 18;
/// About what a stretch of a long paragraph holds, shaped at once; a few dozen lines.
constexpr int stretchLength = 1024;
/// Longer paragraphs are shaped in stretches.
constexpr qsizetype longestShapedWhole = 4 * stretchLength;

/// Whether no letter sets the text's direction, leaving out those inside isolates, which count as neutral.
bool hasNoStrongDirectionOutsideIsolates(const QString& text)
{
    int depth = 0;
    for (const char32_t character : text.toUcs4()) {
        switch (QChar::direction(character)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI: ++depth; break;
        case QChar::DirPDI: depth = std::max(depth - 1, 0); break;
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
            if (depth == 0)
                return false;
            break;
        default: break;
        }
    }
    return true;
}

/// The marks that begin an isolate, which are the only characters of those directions; a plain comparison keeps
/// a long paragraph quick to look through.
bool isIsolateInitiator(QChar unit)
{
    return unit.unicode() >= 0x2066 && unit.unicode() <= 0x2068;
}

template<typename Value>
void appendBytes(QByteArray& key, const Value& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A phone number reads as one word: its spaces only group the digits.
bool isPhoneLink(const UxTextAttributes& attributes)
{
    const auto& link = attributes.link;
    return link && link->size() > 4
        && QLatin1StringView(link->data(), 4).compare(QLatin1StringView("tel:"), Qt::CaseInsensitive) == 0;
}

QTextOption::WrapMode wrapModeFor(const UxParagraphStyle& style)
{
    if (style.lineBreakMode == UxLineBreakMode::CharWrapping)
        return QTextOption::WrapAnywhere;
    // A word that is wider than the line overflows it, and drawing cuts it short.
    return style.truncatesLongWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}

QByteArray TextLayout::Paragraph::_sharingKey(const UxParagraphStyle& style) const
{
    QByteArray key;
    if (text.size() > longestSharedText || std::ranges::any_of(spans, [](const auto& span) {
            return span.attributes.attachment || span.attributes.textAttachment;
        }))
        return key;
    key.reserve(text.size() * 2 + qsizetype(spans.size()) * 48 + 8);
    key.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    appendBytes(key, style.maximumLineHeight);
    for (const auto& [from, to, attributes] : spans) {
        const auto& font = *attributes.font;
        appendBytes(key, from);
        appendBytes(key, to);
        appendBytes(key, font.pointSize);
        appendBytes(key,
            static_cast<int>(font.weight) << 3 | font.hasMonospacedDigits << 2 | font.isItalic << 1
                | font.hasSingleStoreyA);
        appendBytes(key, attributes.kern);
        appendBytes(key, attributes.baselineOffset);
    }
    return key;
}

std::shared_ptr<QTextLayout> TextLayout::Paragraph::_shaped(int first, int last) const
{
    auto shown = text.mid(first, last - first);
    shown.replace(u'\r', u'\u200B');
    QList<QTextLayout::FormatRange> formats;
    const auto& baseFont = *spans.front().attributes.font;
    for (const auto& [start, end, attributes] : spans) {
        const int from = std::max(start, first) - first;
        const int to = std::min(end, last) - first;
        if (from >= to)
            continue;
        if (keepsPhoneNumbersWhole && isPhoneLink(attributes))
            std::replace(shown.begin() + from, shown.begin() + to, QChar(u' '), QChar(u'\u00A0'));
        if (attributes.font->hasSingleStoreyA && QFontMetricsF(toQt(*attributes.font)).inFont(singleStoreyA))
            std::replace(shown.begin() + from, shown.begin() + to, QChar(u'a'), singleStoreyA);
        if (*attributes.font == baseFont && attributes.kern == 0 && !attributes.attachment && !attributes.textAttachment
            && !attributes.font->hasMonospacedDigits)
            continue;
        auto font = toQt(*attributes.font);
        const double standIn = QFontMetricsF(font).horizontalAdvance(attachmentStandIn);
        double spacing = attributes.kern;
        if (attributes.attachment || attributes.textAttachment)
            std::fill(shown.begin() + from, shown.begin() + to, attachmentStandIn);
        if (attributes.attachment)
            spacing += attributes.attachment->size().width - standIn;
        QTextCharFormat format;
        if (attributes.textAttachment) {
            // Each cell may take another width, so each character gets a format of its own.
            for (int unit = from; unit < to; ++unit) {
                font.setLetterSpacing(QFont::AbsoluteSpacing, spacing + attachmentWidthAt(unit + first) - standIn);
                format.setFont(font);
                formats.append({unit, 1, format});
            }
            continue;
        }
        if (attributes.font->hasMonospacedDigits && !attributes.attachment) {
            // Each digit is widened to the cell of the widest and stands in its middle: half the room follows the
            // character before it, as spacing comes only after a character, and half follows the digit.
            std::vector<double> extra(to - from, 0.0);
            for (int unit = from; unit < to; ++unit) {
                const double half = digitPadding(*attributes.font, shown[unit]) / 2;
                extra[unit - from] += half;
                extra[std::max(unit - 1, from) - from] += half;
            }
            for (int unit = from; unit < to;) {
                int end = unit + 1;
                while (end < to && extra[end - from] == extra[unit - from])
                    ++end;
                font.setLetterSpacing(QFont::AbsoluteSpacing, spacing + extra[unit - from]);
                format.setFont(font);
                formats.append({unit, end - unit, format});
                unit = end;
            }
            continue;
        }
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        format.setFont(font);
        formats.append({from, to - from, format});
    }
    auto layout = std::make_shared<QTextLayout>(shown, toQt(baseFont));
    layout->setCacheEnabled(true);
    if (!formats.isEmpty())
        layout->setFormats(formats);
    return layout;
}

QTextOption TextLayout::Paragraph::_option(const UxParagraphStyle& style, bool hasCells) const
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    // Cells and isolated names are neutral, so a line of them runs the way the user interface does. A stretch must
    // run the way its whole paragraph does, not the way its own first letter would have it.
    const bool isNeutral = hasOnlyIsolatedLetters() || (hasCells && hasNoStrongDirectionOutsideIsolates(text));
    const auto direction = isStretched ? (runsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight)
        : isNeutral                    ? QGuiApplication::layoutDirection()
                                       : Qt::LayoutDirectionAuto;
    option.setTextDirection(direction);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(28);
    option.setWrapMode(wrapModeFor(style));
    return option;
}

const TextLayout::Line& TextLayout::Paragraph::lineAt(int offset) const
{
    const auto after = std::ranges::upper_bound(lines, offset, {}, &Line::start);
    return after == lines.begin() ? lines.front() : *std::prev(after);
}

int TextLayout::Paragraph::cursorAfter(int offset, bool isForward, QTextLayout::CursorMode mode) const
{
    // Going back from the start of a stretch is a matter for the stretch before, which reaches past it.
    const auto& line = lineAt(isForward ? offset : std::max(offset - 1, 0));
    const int local = line.local(offset);
    const auto& layout = *line.layout;
    const int next = line.layoutStart
        + (isForward ? layout.nextCursorPosition(local, mode) : layout.previousCursorPosition(local, mode));
    // A stretch reaches a little past its lines, and one kept from before an edit holds the text as it was there:
    // words are not looked for beyond the lines of the shaping that holds them.
    const auto index = &line - lines.data();
    if (isForward && next > line.end && index + 1 < std::ssize(lines) && lines[index + 1].layout != line.layout)
        return line.end;
    if (!isForward && next < line.start && index > 0 && lines[index - 1].layout != line.layout)
        return line.start;
    return next;
}

int TextLayout::Paragraph::visualCursorAfter(int offset, bool toTheRight) const
{
    const auto& line = lineAt(offset);
    const auto isRightToLeft = [](QChar unit) {
        return unit.direction() == QChar::DirR || unit.direction() == QChar::DirAL;
    };
    const auto logically = [&] { return cursorAfter(offset, toTheRight != runsRightToLeft()); };
    if (std::none_of(text.begin() + line.start, text.begin() + line.end, isRightToLeft))
        return logically();

    // Where directions mix, the neighbour on the screen need not be the neighbour in the text: the caret goes to the
    // nearest place on the line where it is drawn beyond where it stands.
    const auto xAt = [&](int at) { return line.shaped.cursorToX(line.local(at)); };
    const double from = xAt(offset);
    const int last = &line == &lines.back() ? line.end : line.end - 1;
    std::optional<int> nearest;
    double nearestDistance = 0;
    for (int at = line.start; at <= last; ++at) {
        if (at == offset || !line.layout->isValidCursorPosition(line.local(at)))
            continue;
        const double distance = toTheRight ? xAt(at) - from : from - xAt(at);
        if (distance > 0.01 && (!nearest || distance < nearestDistance)) {
            nearest = at;
            nearestDistance = distance;
        }
    }
    return nearest ? *nearest : logically();
}

bool TextLayout::Paragraph::isCursorPosition(int offset) const
{
    const auto& line = lineAt(offset);
    return line.layout->isValidCursorPosition(line.local(offset));
}

bool TextLayout::Paragraph::hasOnlyIsolatedLetters() const
{
    if (!_hasOnlyIsolatedLetters)
        _hasOnlyIsolatedLetters =
            std::ranges::any_of(text, isIsolateInitiator) && hasNoStrongDirectionOutsideIsolates(text);
    return *_hasOnlyIsolatedLetters;
}

bool TextLayout::Paragraph::runsRightToLeft() const
{
    return hasOnlyIsolatedLetters() ? QGuiApplication::isRightToLeft() : isRightToLeft();
}

bool TextLayout::Paragraph::isRightToLeft() const
{
    if (!_isRightToLeft)
        _isRightToLeft = text.isRightToLeft();
    return *_isRightToLeft;
}

bool TextLayout::Paragraph::hasTextAttachments() const
{
    return std::ranges::any_of(spans, [](const auto& span) { return span.attributes.textAttachment != nullptr; });
}

UxTextAttachmentCell* TextLayout::Paragraph::attachmentCellAt(int offset) const
{
    const auto span =
        std::ranges::find_if(spans, [&](const auto& one) { return one.start <= offset && offset < one.end; });
    const auto& attachment = span == spans.end() ? nullptr : span->attributes.textAttachment;
    return attachment ? attachment->attachmentCell().get() : nullptr;
}

double TextLayout::Paragraph::attachmentWidthAt(int offset) const
{
    if (offset < std::ssize(attachmentWidths) && attachmentWidths[offset] > 0)
        return attachmentWidths[offset];
    const auto* cell = attachmentCellAt(offset);
    return cell ? cell->cellSize().width : 0;
}

std::vector<int> TextLayout::Paragraph::_planLinesAroundAttachments(double width, std::size_t paragraphStart)
{
    const bool isRightToLeft = text.isRightToLeft() || QGuiApplication::isRightToLeft();
    const double lineHeight = QFontMetricsF(toQt(*spans.front().attributes.font)).height();
    std::vector<double> widths(text.size(), 0);
    std::vector<int> lengths;
    int lineStart = 0;
    double used = 0;
    for (int unit = 0; unit < text.size();) {
        const int next = unit + (text[unit].isHighSurrogate() && unit + 1 < text.size() ? 2 : 1);
        double advance = 0;
        const bool isFirstOnLine = used == 0;
        if (auto* cell = attachmentCellAt(unit)) {
            const auto frameWidth = [&](double x) {
                const UxPoint glyph{isRightToLeft ? width - x : x, 0};
                return std::max(cell->cellFrameForTextContainer(
                                        {width, UxUnlimited}, {0, 0, width, lineHeight}, glyph, paragraphStart + unit)
                                    .width,
                    0.0);
            };
            advance = frameWidth(used);
            if (!isFirstOnLine && used + advance > width) {
                lengths.push_back(unit - lineStart);
                lineStart = unit;
                used = 0;
                advance = frameWidth(0);
            }
            widths[unit] = advance;
        } else {
            advance = _advance(unit, next);
            if (!isFirstOnLine && used + advance > width && !text[unit].isSpace()) {
                lengths.push_back(unit - lineStart);
                lineStart = unit;
                used = 0;
            }
        }
        used += advance;
        unit = next;
    }
    lengths.push_back(static_cast<int>(text.size()) - lineStart);
    if (widths != attachmentWidths) {
        attachmentWidths = std::move(widths);
        shaped.reset();
    }
    return lengths;
}

void TextLayout::Paragraph::breakLines(double width, const UxParagraphStyle& style, bool mayWrap)
{
    width = std::clamp(width, 1.0, widestLine);
    // A phone number that is wider than the line breaks at its spaces after all, as any other text would.
    if (const bool whole = _phoneNumbersFit(width); whole != keepsPhoneNumbersWhole) {
        keepsPhoneNumbersWhole = whole;
        shaped.reset();
        isShapingShared = false;
        brokenAt = -1;
        lines.clear();
    }
    const bool hasCells = hasTextAttachments();
    // Lines that were broken for more room, and fit into this, would break where they are.
    const bool fitsAsBroken = !hasCells && width < brokenAt
        && std::ranges::all_of(lines, [&](const Line& line) { return line.width <= width; });
    if (width == brokenAt
        || (!isRough && (fitsAsBroken || (!hasCells && lines.size() == 1 && lines[0].width <= width))))
        return;
    if (!hasCells && text.size() > longestShapedWhole && width < widestLine)
        return _breakInStretches(width, style);
    if (!hasCells && text.size() > longestShapedWhole && mayWrap)
        return _measureRoughly(style);
    earlier.reset();
    isRough = false;
    estimatedRest = 0;
    if (std::exchange(isStretched, false))
        shaped.reset();
    const auto plan = hasCells ? _planLinesAroundAttachments(width, start) : std::vector<int>();

    // Many views show the same short texts, such as times and places, or lay the same text out at the same width
    // again: they share the shaping. A text that fits on one line is the same at any width that holds it.
    struct Shared {
        std::shared_ptr<QTextLayout> shaped;
        std::vector<Line> lines;
    };
    thread_local QHash<QByteArray, Shared> sharedShaping;
    thread_local qsizetype sharedUnits = 0;
    const auto key = hasCells ? QByteArray() : _sharingKey(style);
    auto keyAtWidth = key;
    if (!key.isEmpty()) {
        appendBytes(keyAtWidth, width);
        appendBytes(keyAtWidth, style.lineBreakMode);
        appendBytes(keyAtWidth, style.truncatesLongWords);
    }
    const auto adopt = [&](const QByteArray& sought, bool isNatural) {
        const auto found = sought.isEmpty() ? sharedShaping.cend() : sharedShaping.constFind(sought);
        if (found == sharedShaping.cend() || (isNatural && found->lines.front().width > width))
            return false;
        shaped = found->shaped;
        lines = found->lines;
        widest = std::ranges::max(lines, {}, &Line::width).width;
        brokenAt = width;
        isShapingShared = true;
        return true;
    };
    if (adopt(key, true) || adopt(keyAtWidth, false))
        return;
    if (std::exchange(isShapingShared, false))
        shaped.reset();
    if (!shaped)
        shaped = _shaped(0, static_cast<int>(text.size()));
    brokenAt = width;

    shaped->setTextOption(_option(style, hasCells));
    lines.clear();
    shaped->beginLayout();
    const auto add = [&](const QTextLine& line) {
        lines.push_back(_measure(line, shaped, 0, lines.empty() ? 0 : height(), style));
    };
    if (hasCells) {
        for (const int length : plan) {
            auto line = shaped->createLine();
            line.setNumColumns(length);
            add(line);
        }
    } else {
        for (auto line = shaped->createLine(); line.isValid(); line = shaped->createLine()) {
            line.setLineWidth(width);
            add(line);
        }
    }
    shaped->endLayout();
    widest = std::ranges::max(lines, {}, &Line::width).width;
    if (!key.isEmpty()) {
        sharedUnits += text.size() + 1;
        if (sharedUnits > sharedUnitsLimit) {
            sharedShaping.clear();
            sharedUnits = text.size() + 1;
        }
        const bool isNatural = lines.size() == 1 && lines.front().end == text.size();
        sharedShaping.insert(isNatural ? key : keyAtWidth, {shaped, lines});
        isShapingShared = true;
    }
}

void TextLayout::Paragraph::_startStretches(double width, const UxParagraphStyle& style, bool rough)
{
    shaped.reset();
    isShapingShared = false;
    isStretched = true;
    isRough = rough;
    brokenAt = width;
    brokenStyle = style;
}

void TextLayout::Paragraph::_breakInStretches(double width, const UxParagraphStyle& style)
{
    // Shaping a long paragraph whole takes as long as the text is long, so it is shaped in stretches that end where
    // a line may break. Every line but the last of a stretch comes out as it would in one shaping of the whole, and
    // the last is broken again at the start of the next stretch. Lines are laid out as far as they are asked for.
    // After an edit, the lines before the one before the edit are kept, and those that begin where an earlier
    // version's did are that version's, moved.
    _startStretches(width, style, false);
    auto pending = std::exchange(earlier, nullptr);
    if (pending && (pending->brokenAt != width || pending->isRightToLeft != runsRightToLeft()))
        pending.reset();
    lines.clear();
    widest = 0;
    if (pending && !pending->versions.empty()) {
        const auto& old = pending->versions.front().lines;
        // The line before the first that the edit touches may take in what the edit has made room for.
        const auto touched = std::ranges::find_if(old, [&](const Line& line) { return line.end >= pending->head; });
        lines.assign(old.begin(), old.begin() + std::max<std::ptrdiff_t>(touched - old.begin() - 1, 0));
        for (const auto& line : lines)
            widest = std::max(widest, line.width);
    }
    earlier = std::move(pending);
    // A first layout takes a few stretches, to guess the height of the rest well.
    extend(lines.empty() ? 4 * stretchLength : lines.back().end + 1);
}

void TextLayout::Paragraph::_measureRoughly(const UxParagraphStyle& style)
{
    _startStretches(widestLine, style, true);
    earlier.reset();
    estimatedRest = 0;
    const int to = _stretchEnd(stretchLength);
    auto layout = _shaped(0, to);
    layout->setTextOption(_option(style, false));
    layout->beginLayout();
    auto line = layout->createLine();
    line.setLineWidth(widestLine);
    lines = {_measure(line, layout, 0, 0, style)};
    layout->endLayout();
    widest = std::min(lines.front().width * double(text.size()) / to, widestLine);
}

void TextLayout::Paragraph::extend(int offset, double y)
{
    if (isRough && !isFarEnough(offset, y)) {
        // Only the shaping of the whole tells what lies further along the one line.
        lines.clear();
        brokenAt = -1;
        isStretched = false;
        isRough = false;
        return breakLines(widestLine, brokenStyle);
    }
    const int length = static_cast<int>(text.size());
    const auto isFarEnough = [&] { return this->isFarEnough(offset, y); };
    if (!isStretched || (!lines.empty() && lines.back().end == length) || isFarEnough())
        return;
    const auto option = _option(brokenStyle, false);
    int from = lines.empty() ? 0 : lines.back().end;
    // Each shaping costs a little beside the text it shapes, so a long way is gone in longer stretches.
    const auto usualReach = [&] {
        const bool isFar = offset - from >= 4 * stretchLength || y - (lines.empty() ? 0 : lines.back().bottom()) > 2000;
        return isFar ? 4 * stretchLength : stretchLength;
    };
    for (int reach = usualReach(); from < length && !isFarEnough();) {
        const int to = _stretchEnd(from + reach);
        auto layout = _shaped(from, to);
        layout->setTextOption(option);
        layout->beginLayout();
        int next = from;
        // Once shaped, a stretch is laid out to its end, which costs little beside the shaping.
        for (auto line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(brokenAt);
            const int end = from + line.textStart() + line.textLength();
            if (end >= to && to < length)
                break;
            const auto& added = lines.emplace_back(
                _measure(line, layout, from, lines.empty() ? 0 : lines.back().bottom(), brokenStyle));
            widest = std::max(widest, added.width);
            next = end;
            if (_joinEarlierAt(next)) {
                while (lines.back().end < length && _joinEarlierAt(lines.back().end)) {}
                next = lines.back().end;
                break;
            }
        }
        layout->endLayout();
        // A stretch that holds less than one whole line is too short for the room.
        reach = next == from ? reach * 2 : usualReach();
        from = next;
    }

    if (from >= length) {
        earlier.reset();
        estimatedRest = 0;
        return;
    }
    // The rest is guessed from the lines so far, which are many and alike in a paragraph this long, or from the
    // version before, so that the height does not jump with each edit.
    const double laidOut = lines.back().end;
    const double lineHeight = lines.back().bottom() / double(lines.size());
    double count = (length - laidOut) * double(lines.size()) / laidOut;
    if (earlier && earlier->length > 0)
        count = (earlier->height * length / earlier->length - lines.back().bottom()) / lineHeight;
    estimatedRest = std::max(std::round(count), 1.0) * lineHeight;
}

bool TextLayout::Paragraph::isFarEnough(int offset, double y) const
{
    return !lines.empty() && (lines.back().end > offset || lines.back().end == text.size())
        && lines.back().bottom() > y;
}

bool TextLayout::Paragraph::_joinEarlierAt(int offset)
{
    if (!earlier)
        return false;
    auto& versions = earlier->versions;
    for (auto version = versions.begin(); version != versions.end(); ++version) {
        if (offset < version->tail)
            continue;
        const auto& old = version->lines;
        auto line = std::ranges::lower_bound(old, offset - version->shift, {}, &Line::start);
        if (line == old.end() || line->start != offset - version->shift)
            continue;
        const double moved = lines.back().bottom() - line->top;
        for (; line != old.end(); ++line) {
            auto& copy = lines.emplace_back(*line);
            copy.start += version->shift;
            copy.end += version->shift;
            copy.layoutStart += version->shift;
            copy.top += moved;
            widest = std::max(widest, copy.width);
        }
        // A version that was not laid out to its end has given all it has.
        if (!version->isComplete)
            versions.erase(version);
        return true;
    }
    return false;
}

int TextLayout::Paragraph::_stretchEnd(int offset) const
{
    const int length = static_cast<int>(text.size());
    if (offset >= length - stretchLength / 4)
        return length;
    // The finder looks at a little of what comes before, since some rules forbid a break after a run of spaces.
    constexpr int context = 32;
    const int from = std::max(offset - context, 0);
    const int to = std::min(offset + stretchLength, length);
    const auto piece = QStringView(text).sliced(from, to - from);
    const auto findAfter = [&](QTextBoundaryFinder::BoundaryType type) {
        QTextBoundaryFinder finder(type, piece);
        finder.setPosition(offset - from);
        for (auto found = finder.isAtBoundary() ? finder.position() : finder.toNextBoundary();
             found > 0 && (from + found < to - context || to == length); found = finder.toNextBoundary()) {
            if (from + found > offset - 1)
                return from + int(found);
        }
        return -1;
    };
    // A word longer than a stretch is cut between two characters, which only its last line sees.
    for (const auto type : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
        if (const int end = findAfter(type); end > 0)
            return end;
    }
    return to;
}

TextLayout::Line TextLayout::Paragraph::_measure(const QTextLine& shapedLine,
    const std::shared_ptr<QTextLayout>& layout, int layoutStart, double top, const UxParagraphStyle& style) const
{
    Line line{.shaped = shapedLine,
        .layout = layout,
        .layoutStart = layoutStart,
        .start = layoutStart + shapedLine.textStart(),
        .end = layoutStart + shapedLine.textStart() + shapedLine.textLength(),
        .width = shapedLine.horizontalAdvance(),
        .top = top};
    // Heights come from the fonts that were asked for, so that a fallback font does not make a line jump.
    const bool isEmpty = line.end == line.start;
    auto span =
        spans.size() > 1 && !isEmpty ? std::ranges::upper_bound(spans, line.start, {}, &Span::end) : spans.begin();
    for (; span != spans.end(); ++span) {
        const auto& [from, to, attributes] = *span;
        if (spans.size() > 1 && !isEmpty && from >= line.end)
            break;
        const double picture = attributes.attachment ? attributes.attachment->size().height : 0;
        line.ascent =
            std::max({line.ascent, attributes.font->ascender(), std::ceil(picture + attributes.baselineOffset)});
        line.descent = std::max({line.descent, -attributes.font->descender(), -attributes.baselineOffset});
        for (int unit = std::max(from, line.start); attributes.textAttachment && unit < std::min(to, line.end);
             ++unit) {
            const auto& cell = *attachmentCellAt(unit);
            const double bottom = cell.cellBaselineOffset();
            line.ascent = std::max(line.ascent, std::ceil(cell.cellSize().height + bottom));
            line.descent = std::max(line.descent, std::ceil(-bottom));
        }
    }
    if (style.maximumLineHeight > 0)
        line.ascent = std::min(line.ascent, style.maximumLineHeight - line.descent);
    return line;
}

bool TextLayout::Paragraph::_phoneNumbersFit(double width) const
{
    return std::ranges::all_of(spans,
        [&](const Span& span) { return !isPhoneLink(span.attributes) || _advance(span.start, span.end) <= width; });
}

double TextLayout::Paragraph::_advance(int from, int to) const
{
    double advance = 0;
    for (const auto& span : spans) {
        const int first = std::max(from, span.start);
        const int count = std::min(to, span.end) - first;
        if (count <= 0)
            continue;
        const auto& attributes = span.attributes;
        if (attributes.textAttachment) {
            for (int unit = first; unit < first + count; ++unit)
                advance += attributes.kern + attachmentWidthAt(unit);
            continue;
        }
        advance += count * attributes.kern
            + (attributes.attachment ? count * attributes.attachment->size().width
                                     : horizontalAdvance(*attributes.font, text.mid(first, count)));
    }
    return advance;
}

int TextLayout::Paragraph::lengthThatFits(int from, double width) const
{
    // Text that runs one way has been measured already, line by line.
    const auto line = std::ranges::find(lines, from, &Line::start);
    int end = from;
    if (line != lines.end() && !text.isRightToLeft() && line->width > width) {
        end = line->layoutStart + line->shaped.xToCursor(width, QTextLine::CursorOnCharacter);
    } else {
        for (int step = 1 << 9; step > 0; step /= 2) {
            if (end + step <= text.size() && _advance(from, end + step) <= width)
                end += step;
        }
    }
    while (end > from && (!isCursorPosition(end) || text[end - 1].isSpace()))
        --end;
    return end - from;
}

int TextLayout::Paragraph::startOfTailThatFits(double width) const
{
    const int length = static_cast<int>(text.size());
    int from = length;
    for (int step = 1 << 9; step > 0; step /= 2) {
        if (from - step >= 0 && _advance(from - step, length) <= width)
            from -= step;
    }
    while (from < length && !isCursorPosition(from))
        ++from;
    return from;
}

}
