#pragma once

#include "paneforge/text/TextLayoutPrivate.h"
#include "paneforge/text/UxTextAttachment.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace dayloom {

struct TextLayout::Line {
    QTextLine shaped;
    /// The shaping that holds the line, and the offset in the paragraph at which the text of that shaping begins.
    std::shared_ptr<QTextLayout> layout;
    int layoutStart = 0;
    int start = 0;
    int end = 0;
    double width = 0;
    /// From the top of the paragraph.
    double top = 0;
    double ascent = 0;
    double descent = 0;
    /// For each span that reaches into the line; filled by the first drawing, and shared with the paragraphs that
    /// share the shaping.
    std::shared_ptr<std::vector<QList<QGlyphRun>>> glyphs = std::make_shared<std::vector<QList<QGlyphRun>>>();

    /// The offset in the coordinates of the shaping.
    int local(int offset) const { return offset - layoutStart; }
    double bottom() const { return top + ascent + descent; }
};

struct TextLayout::Source {
    QString text;
    std::vector<UxAttributedString::Run> runs;
};

struct TextLayout::Paragraph {
    struct Span {
        int start;
        int end;
        UxTextAttributes attributes;
        bool operator==(const Span&) const = default;
    };

    /// The lines of an earlier version of the text, which this one's lines may join again where the texts agree.
    struct Version {
        std::vector<Line> lines;
        bool isComplete = false;
        /// The offset in this paragraph from which the texts are the same, and what turns it into one of the other.
        int tail = std::numeric_limits<int>::max();
        int shift = 0;
    };
    struct Earlier {
        double brokenAt = -1;
        bool isRightToLeft = false;
        /// How many units at the start this text shares with the newest version.
        int head = 0;
        /// The height and the length of the newest version, from which the height of this one is guessed.
        double height = 0;
        int length = 0;
        /// The newest first.
        std::vector<Version> versions;
    };

    /// Does nothing when the lines would come out as they are. A long paragraph that may wrap is only measured
    /// roughly at a width that has no limit, as when asked for its natural size, until more is asked of it.
    void breakLines(double width, const UxParagraphStyle& style, bool mayWrap = false);
    /// How many units from the index on fit into the width, on one line.
    int lengthThatFits(int from, double width) const;
    /// The index from which the rest fits into the width, on one line.
    int startOfTailThatFits(double width) const;
    /// With an estimate for the lines that are not laid out yet.
    double height() const { return lines.back().bottom() + estimatedRest; }
    bool isComplete() const { return !isStretched || (!isRough && lines.back().end == text.size()); }
    /// Lays out the lines of a long paragraph until one reaches past the offset and one past the height, from the
    /// top of the paragraph.
    void extend(int offset, double y = 0);
    bool isFarEnough(int offset, double y) const;

    /// The last line that begins at or before the offset.
    const Line& lineAt(int offset) const;
    /// Where the caret goes from the offset, in the paragraph's text.
    int cursorAfter(int offset, bool isForward, QTextLayout::CursorMode mode = QTextLayout::SkipCharacters) const;
    /// Where the caret goes from the offset to the next place on the screen, on the left or on the right. From either
    /// end of a line it goes on in the order of the text.
    int visualCursorAfter(int offset, bool toTheRight) const;
    bool isCursorPosition(int offset) const;
    /// Which way the paragraph runs, from its first strong character.
    bool isRightToLeft() const;
    /// Which way its lines run, which for names in isolates alone is the way the user interface does.
    bool runsRightToLeft() const;
    bool hasOnlyIsolatedLetters() const;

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
    /// Whether the lines come from stretches shaped one by one, which no one lays out again.
    bool isStretched = false;
    /// Whether the one line holds only a first stretch, and the width is guessed from it.
    bool isRough = false;
    std::unique_ptr<Earlier> earlier;
    UxParagraphStyle brokenStyle;
    /// The height of the lines that are not laid out yet, from those that are.
    double estimatedRest = 0;
    double widest = 0;
    /// Whether the spaces of phone numbers are shaped as spaces that do not break, which holds while each fits on
    /// a line.
    bool keepsPhoneNumbersWhole = true;
    /// The room that each character of a text attachment takes, as the cells last answered; 0 elsewhere.
    std::vector<double> attachmentWidths;

private:
    /// The units from `from` to `to`, shaped apart from the rest.
    std::shared_ptr<QTextLayout> _shaped(int from, int to) const;
    QTextOption _option(const UxParagraphStyle& style, bool hasCells) const;
    /// What decides the shaping of a paragraph without cells; empty for one whose shaping is its own.
    QByteArray _sharingKey(const UxParagraphStyle& style) const;
    /// How many units each line holds, after asking each cell where it goes.
    std::vector<int> _planLinesAroundAttachments(double width, std::size_t paragraphStart);
    /// Breaks a long paragraph a stretch at a time, keeping what an edit left alone.
    /// Forgets the whole shaping, to break the paragraph in stretches at this width.
    void _startStretches(double width, const UxParagraphStyle& style, bool rough);
    void _breakInStretches(double width, const UxParagraphStyle& style);
    /// Takes the lines of an earlier version from the one that begins at the offset on; false where none does.
    bool _joinEarlierAt(int offset);
    void _measureRoughly(const UxParagraphStyle& style);
    /// Where a stretch that should reach the offset can end without changing the lines before its last one.
    int _stretchEnd(int offset) const;
    Line _measure(const QTextLine& line, const std::shared_ptr<QTextLayout>& layout, int layoutStart, double top,
        const UxParagraphStyle& style) const;
    double _advance(int from, int to) const;
    bool _phoneNumbersFit(double width) const;

    mutable std::optional<bool> _isRightToLeft;
    /// Whether every letter that sets a direction stands inside an isolate.
    mutable std::optional<bool> _hasOnlyIsolatedLetters;
};

}
