#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/text/TextParagraphPrivate.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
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

bool isIsolateInitiator(QChar unit)
{
    return unit.direction() == QChar::DirLRI || unit.direction() == QChar::DirRLI || unit.direction() == QChar::DirFSI;
}

template<typename Value>
void appendBytes(QByteArray& key, const Value& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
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
        appendBytes(key, static_cast<int>(font.weight) << 2 | font.isItalic << 1 | font.hasSingleStoreyA);
        appendBytes(key, attributes.kern);
        appendBytes(key, attributes.baselineOffset);
    }
    return key;
}

void TextLayout::Paragraph::_shape()
{
    auto shown = text;
    shown.replace(u'\r', u'\u200B');
    QList<QTextLayout::FormatRange> formats;
    const auto& baseFont = *spans.front().attributes.font;
    for (const auto& [from, to, attributes] : spans) {
        if (attributes.font->hasSingleStoreyA && QFontMetricsF(toQt(*attributes.font)).inFont(singleStoreyA))
            std::replace(shown.begin() + from, shown.begin() + to, QChar(u'a'), singleStoreyA);
        if (*attributes.font == baseFont && attributes.kern == 0 && !attributes.attachment
            && !attributes.textAttachment)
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
                font.setLetterSpacing(QFont::AbsoluteSpacing, spacing + attachmentWidthAt(unit) - standIn);
                format.setFont(font);
                formats.append({unit, 1, format});
            }
            continue;
        }
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        format.setFont(font);
        formats.append({from, to - from, format});
    }
    shaped = std::make_shared<QTextLayout>(shown, toQt(baseFont));
    shaped->setCacheEnabled(true);
    if (!formats.isEmpty())
        shaped->setFormats(formats);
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

void TextLayout::Paragraph::breakLines(double width, const UxParagraphStyle& style)
{
    width = std::clamp(width, 1.0, widestLine);
    const bool hasCells = hasTextAttachments();
    // Lines that were broken for more room, and fit into this, would break where they are.
    const bool fitsAsBroken = !hasCells && width < brokenAt
        && std::ranges::all_of(lines, [&](const Line& line) { return line.width <= width; });
    if (width == brokenAt || fitsAsBroken || (!hasCells && lines.size() == 1 && lines[0].width <= width))
        return;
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
        brokenAt = width;
        isShapingShared = true;
        return true;
    };
    if (adopt(key, true) || adopt(keyAtWidth, false))
        return;
    if (std::exchange(isShapingShared, false))
        shaped.reset();
    if (!shaped)
        _shape();
    brokenAt = width;

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    // Cells and isolated names are neutral, so a line of them runs the way the user interface does.
    const bool isNeutral =
        (hasCells || std::ranges::any_of(text, isIsolateInitiator)) && hasNoStrongDirectionOutsideIsolates(text);
    option.setTextDirection(isNeutral ? QGuiApplication::layoutDirection() : Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(28);
    option.setWrapMode(wrapModeFor(style));
    shaped->setTextOption(option);
    lines.clear();
    shaped->beginLayout();
    if (hasCells) {
        for (const int length : plan) {
            auto line = shaped->createLine();
            line.setNumColumns(length);
            lines.push_back(_measure(line, style));
        }
    } else {
        for (auto line = shaped->createLine(); line.isValid(); line = shaped->createLine()) {
            line.setLineWidth(width);
            lines.push_back(_measure(line, style));
        }
    }
    shaped->endLayout();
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

TextLayout::Line TextLayout::Paragraph::_measure(const QTextLine& shapedLine, const UxParagraphStyle& style) const
{
    Line line{shapedLine, shapedLine.textStart(), shapedLine.textStart() + shapedLine.textLength(),
        shapedLine.horizontalAdvance(), lines.empty() ? 0 : height(), 0, 0};
    // Heights come from the fonts that were asked for, so that a fallback font does not make a line jump.
    for (const auto& [from, to, attributes] : spans) {
        if (spans.size() > 1 && (to <= line.start || from >= line.end) && line.end > line.start)
            continue;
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
                                     : QFontMetricsF(toQt(*attributes.font)).horizontalAdvance(text.mid(first, count)));
    }
    return advance;
}

int TextLayout::Paragraph::lengthThatFits(int from, double width) const
{
    // Text that runs one way has been measured already, line by line.
    const auto line = std::ranges::find(lines, from, &Line::start);
    int end = from;
    if (line != lines.end() && !text.isRightToLeft() && line->width > width) {
        end = line->shaped.xToCursor(width, QTextLine::CursorOnCharacter);
    } else {
        for (int step = 1 << 9; step > 0; step /= 2) {
            if (end + step <= text.size() && _advance(from, end + step) <= width)
                end += step;
        }
    }
    while (end > from && (!shaped->isValidCursorPosition(end) || text[end - 1].isSpace()))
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
    while (from < length && !shaped->isValidCursorPosition(from))
        ++from;
    return from;
}

}
