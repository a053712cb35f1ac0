#pragma once

#include "basework/UxObject.h"
#include "basework/UxString.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxGraphicsContext;
class UxImage;
class UxTextAttachment;

/// `Natural` is the side on which the user interface begins, and `Trailing` the other.
enum class UxTextAlignment { Left, Center, Right, Natural, Trailing };

enum class UxLineBreakMode {
    WordWrapping = 0,
    CharWrapping = 1,
    Clipping = 2,
    TruncatingHead = 3,
    TruncatingTail = 4,
    TruncatingMiddle = 5,
};

/// How the lines of a paragraph are aligned and broken. A plain value record.
struct UxParagraphStyle {
    UxTextAlignment alignment = UxTextAlignment::Natural;
    UxLineBreakMode lineBreakMode = UxLineBreakMode::WordWrapping;
    /// 0 for no limit.
    double maximumLineHeight = 0;
    /// Whether wrapped text keeps each word whole and ends one that is wider than a line in an ellipsis, where it
    /// would otherwise break the word across lines.
    bool truncatesLongWords = false;

    bool operator==(const UxParagraphStyle&) const = default;
};

/// The look of a stretch of text. What is not set comes from whoever shows the text.
struct UxTextAttributes {
    /// These attributes, with the gaps filled from the others.
    UxTextAttributes over(const UxTextAttributes& others) const;

    std::optional<UxFont> font;
    std::optional<UxColor> foregroundColor;
    /// The style at the start of a text holds for all of it.
    std::optional<UxParagraphStyle> paragraphStyle;
    /// The absolute string of the URL that the text leads to.
    std::optional<std::string> link;
    /// The colour to give links that are made in this text.
    std::optional<UxColor> linkColor;
    bool isUnderlined = false;
    bool isStruckThrough = false;
    /// Extra room after each character.
    double kern = 0;
    /// Raises the text.
    double baselineOffset = 0;
    /// Stands on the baseline in place of `UxAttachmentCharacter`.
    Ref<UxImage> attachment;
    /// A cell in place of `UxAttachmentCharacter`, which it measures and draws itself.
    Ref<UxTextAttachment> textAttachment;

    bool operator==(const UxTextAttributes&) const = default;
};

inline constexpr std::string_view UxAttachmentCharacter = "\uFFFC";

/// Text with attributes. Ranges count UTF-16 units and are clamped to the text. Measuring is safe on any thread.
class UxAttributedString {
public:
    struct Run {
        UxRange range;
        UxTextAttributes attributes;
        bool operator==(const Run&) const = default;
    };

    UxAttributedString() = default;
    explicit UxAttributedString(std::string text, UxTextAttributes attributes = {});
    static UxAttributedString withAttachment(Ref<UxImage> image, UxTextAttributes attributes = {});
    static UxAttributedString withTextAttachment(Ref<UxTextAttachment> attachment, UxTextAttributes attributes = {});

    const std::string& string() const { return _text; }
    std::size_t length() const { return _runs.empty() ? 0 : _runs.back().range.end(); }
    bool isEmpty() const { return _text.empty(); }
    UxRange wholeRange() const { return {0, length()}; }

    /// They cover the text in order, and neighbours differ.
    const std::vector<Run>& runs() const { return _runs; }
    /// No attributes beyond the end.
    const UxTextAttributes& attributesAtIndex(std::size_t index) const;
    UxAttributedString substring(UxRange range) const;

    void setAttributes(const UxTextAttributes& attributes, UxRange range);
    /// Sets those of the attributes that are given, and keeps the others.
    void addAttributes(const UxTextAttributes& attributes, UxRange range);
    void replaceCharactersInRange(UxRange range, const UxAttributedString& replacement);
    void append(const UxAttributedString& other) { replaceCharactersInRange({length(), 0}, other); }

    /// In whole points, wrapped at the width if the paragraph style wraps.
    UxSize size(double width = UxUnlimited) const;
    /// From the top of the rectangle; wrapped, truncated and aligned by the paragraph style.
    void drawInRect(UxGraphicsContext& context, UxRect rect) const;

    bool operator==(const UxAttributedString&) const = default;

private:
    UxRange _clamped(UxRange range) const;
    void _appendRuns(std::vector<Run>& runs, UxRange range) const;

    std::string _text;
    std::vector<Run> _runs;
};

/// The width of one line of the text, in whole points.
double UxTextWidth(std::string text, const UxFont& font);

}
