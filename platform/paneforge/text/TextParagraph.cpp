#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/text/TextParagraphPrivate.h"

#include <QFontMetricsF>

namespace dayloom {
namespace {

/// Qt counts in fixed point.
constexpr double widestLine = 1e7;
/// Holds the place of an attachment, widened to fit it, and is not drawn.
constexpr QChar attachmentStandIn = u'.';
constexpr QChar singleStoreyA = u'\u0251';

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
        if (*attributes.font == baseFont && attributes.kern == 0 && !attributes.attachment)
            continue;
        auto font = toQt(*attributes.font);
        double spacing = attributes.kern;
        if (attributes.attachment) {
            std::fill(shown.begin() + from, shown.begin() + to, attachmentStandIn);
            spacing += attributes.attachment->size().width - QFontMetricsF(font).horizontalAdvance(attachmentStandIn);
        }
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        QTextCharFormat format;
        format.setFont(font);
        formats.append({from, to - from, format});
    }
    shaped = std::make_unique<QTextLayout>(shown, toQt(baseFont));
    shaped->setCacheEnabled(true);
    if (!formats.isEmpty())
        shaped->setFormats(formats);
}

void TextLayout::Paragraph::breakLines(double width, const UxParagraphStyle& style)
{
    width = std::clamp(width, 1.0, widestLine);
    if (width == brokenAt || (lines.size() == 1 && lines[0].width <= width))
        return;
    if (!shaped)
        _shape();
    brokenAt = width;

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(28);
    option.setWrapMode(style.lineBreakMode == UxLineBreakMode::CharWrapping
            ? QTextOption::WrapAnywhere
            : QTextOption::WrapAtWordBoundaryOrAnywhere);
    shaped->setTextOption(option);
    lines.clear();
    shaped->beginLayout();
    for (auto line = shaped->createLine(); line.isValid(); line = shaped->createLine()) {
        line.setLineWidth(width);
        lines.push_back(_measure(line, style));
    }
    shaped->endLayout();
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
