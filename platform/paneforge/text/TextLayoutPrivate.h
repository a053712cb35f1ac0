#pragma once

#include "paneforge/text/UxAttributedString.h"

namespace dayloom {

struct Canvas;
class UxView;

/// Breaks, measures and draws attributed text, for labels and editors alike, so that text stays where it is when
/// editing begins. Qt shapes each paragraph; one that an edit leaves alone is not shaped again. A long paragraph is
/// shaped in stretches and laid out only as far as it is drawn or asked about, the height of the rest guessed, and
/// an edit in it lays out again only the lines that it changes.
/// Positions are measured from the top left, with y down, at the width last given.
class TextLayout {
public:
    enum class Wrapping { ByStyle, Never };
    enum class Step { Left, Right, Backward, Forward, WordBackward, WordForward };

    struct DrawingOptions {
        /// For text that has no colour of its own.
        UxColor textColor = UxColor::labelColor();
        /// Replaces the colour of links.
        std::optional<UxColor> linkColor;
        /// Whether wrapped text that is too tall ends in an ellipsis.
        bool truncatesLastVisibleLine = false;
        /// An editor scrolls where a label would truncate.
        bool mayTruncate = true;
        /// The view that attachment cells are drawn in; without one they are left out.
        UxView* view = nullptr;
        /// Attachment cells in the selection are drawn selected while it is active.
        UxRange selectedRange;
        bool isSelectionActive = false;
    };

    TextLayout();
    ~TextLayout();

    /// The defaults give the font and the paragraph style where the text has none.
    void setText(
        const UxAttributedString& text, const UxTextAttributes& defaults, Wrapping wrapping = Wrapping::ByStyle);
    bool wraps() const { return _wraps; }

    /// In whole points.
    UxSize sizeForWidth(double width);
    void setWidth(double width);
    double firstBaseline();
    double lastDescent();

    void draw(UxGraphicsContext& context, UxRect rect, const DrawingOptions& options);
    /// Whether laying out more of a long paragraph, to draw it or to find a place in it, has changed the size since
    /// it was last asked for, or told; whoever sized a view to it should ask again.
    bool takeSizeChange() { return std::exchange(_hasSizeChanged, false); }
    /// What drawing into a rectangle of this size shows, a line at a time, as truncation leaves it.
    std::string shownText(UxSize size, const DrawingOptions& options);

    /// Without width.
    UxRect caretRect(std::size_t index) const;
    /// One or more for each line of the range.
    std::vector<UxRect> rectsForRange(UxRange range) const;
    /// The place between characters that is nearest to the point.
    std::size_t insertionIndexAt(UxPoint point) const;
    /// The character that the point lies on.
    std::optional<std::size_t> characterIndexAt(UxPoint point) const;
    std::size_t indexAfter(Step step, std::size_t index) const;
    UxRange lineRangeAt(std::size_t index) const;
    /// The characters of the lines that the rectangle reaches into, and the breaks after them, clipped to the range.
    UxRange rangeOfLinesIn(UxRect rect, UxRange range) const;
    UxRange wordRangeAt(std::size_t index) const;
    bool isRightToLeftAt(std::size_t index) const;

private:
    struct Line;
    struct Paragraph;
    struct Source;
    struct Place {
        const Paragraph& paragraph;
        const Line& line;
    };

    Place _placeAt(std::size_t index) const;
    Place _placeAt(UxPoint point) const;
    double _indent(const Line& line) const;
    std::vector<UxRect> _rectsIn(const Place& place, int from, int to) const;
    void _drawLine(Canvas& canvas, UxPoint topLeft, const Place& place, const DrawingOptions& options) const;
    void _drawCell(Canvas& canvas, UxPoint topLeft, const Place& place, int unit, double baseline,
        const DrawingOptions& options) const;
    TextLayout* _truncatedToFit(UxSize size, const DrawingOptions& options);
    /// Places the paragraphs one below the other, and measures them.
    void _restack() const;
    /// The most that a line takes of the width.
    double _widestShown() const;
    /// Lays out the paragraph until it holds the offset and reaches the height, and moves those below.
    Paragraph& _reach(Paragraph& paragraph, int offset, double y = 0) const;
    /// Makes the paragraphs of the text from `from` to `to`, a paragraph's start and the end of another.
    std::vector<std::unique_ptr<Paragraph>> _paragraphsOf(
        const UxAttributedString& text, std::size_t from, std::size_t to) const;
    /// Takes the colours and pictures of a text that lies exactly as this one does, keeping the lines; false for any
    /// other text.
    bool _takePaintOf(const UxAttributedString& text);
    /// Replaces only the paragraphs that the text changes, and passes on their lines; false when it cannot.
    bool _replaceChangedParagraphs(const UxAttributedString& text);

    std::vector<std::unique_ptr<Paragraph>> _paragraphs;
    /// What the paragraphs were made of.
    std::unique_ptr<Source> _source;
    UxTextAttributes _defaults;
    UxParagraphStyle _style;
    bool _wraps = true;
    /// Negative until the lines have been broken.
    double _width = -1;
    mutable UxSize _size;
    mutable bool _hasSizeChanged = false;
    std::optional<UxSize> _naturalSize;
    std::unique_ptr<TextLayout> _truncated;
    UxSize _truncatedTo;
};

}
