#pragma once

#include "paneforge/text/TextLayoutPrivate.h"
#include "paneforge/text/UxTextAttachment.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace dayloom {

struct TextLayout::Line {
    QTextLine shaped;
    int start;
    int end;
    double width;
    /// From the top of the paragraph.
    double top;
    double ascent;
    double descent;
    /// For each span that reaches into the line; filled by the first drawing, and shared with the paragraphs that
    /// share the shaping.
    std::shared_ptr<std::vector<QList<QGlyphRun>>> glyphs = std::make_shared<std::vector<QList<QGlyphRun>>>();
};

struct TextLayout::Paragraph {
    struct Span {
        int start;
        int end;
        UxTextAttributes attributes;
        bool operator==(const Span&) const = default;
    };

    /// Does nothing when the lines would come out as they are.
    void breakLines(double width, const UxParagraphStyle& style);
    /// How many units from the index on fit into the width, on one line.
    int lengthThatFits(int from, double width) const;
    /// The index from which the rest fits into the width, on one line.
    int startOfTailThatFits(double width) const;
    double height() const { return lines.back().top + lines.back().ascent + lines.back().descent; }

    /// Whether a cell stands in for a character, which makes the cells decide where lines break.
    bool hasTextAttachments() const;
    /// The cell at the offset, or null.
    UxTextAttachmentCell* attachmentCellAt(int offset) const;
    double attachmentWidthAt(int offset) const;

    QString text;
    /// Never empty; each has a font.
    std::vector<Span> spans;
    std::size_t start = 0;
    double top = 0;

    /// Shared with every paragraph of the same text and fonts on one line, which is never broken again.
    std::shared_ptr<QTextLayout> shaped;
    std::vector<Line> lines;
    double brokenAt = -1;
    bool isShapingShared = false;
    /// The room that each character of a text attachment takes, as the cells last answered; 0 elsewhere.
    std::vector<double> attachmentWidths;

private:
    void _shape();
    /// What decides the shaping of a paragraph without cells; empty for one whose shaping is its own.
    QByteArray _sharingKey(const UxParagraphStyle& style) const;
    /// How many units each line holds, after asking each cell where it goes.
    std::vector<int> _planLinesAroundAttachments(double width, std::size_t paragraphStart);
    Line _measure(const QTextLine& line, const UxParagraphStyle& style) const;
    double _advance(int from, int to) const;
};

}
