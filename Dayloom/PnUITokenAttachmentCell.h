#pragma once

#include "paneforge/text/UxTokenAttachmentCell.h"

namespace dayloom {

class PnUITokenField;

/// The token of a person in a people row: a status icon and a name in a bezel, one token to a line. Its text and
/// size are kept, since layout asks for them many times; the text is built again only for another object, another
/// background or another text colour, or when the token is marked as needing an update.
class PnUITokenAttachmentCell : public UxTokenAttachmentCell {
public:
    void init(const Ref<PnUITokenField>& tokenField);

    Ref<PnUITokenField> tokenField() const;

    // What subclasses show

    virtual Ref<UxImage> imageForRepresentedObject() const { return nullptr; }
    virtual std::string stringForRepresentedObject() const { return {}; }
    /// An incomplete token is grey and has no menu arrow.
    virtual bool isCompletedToken() const { return true; }
    /// Whether the bezel is drawn; otherwise the token is a plain name.
    virtual bool shouldShowToken() const;
    bool isSelectedToken() const;

    /// Icon, space and name, isolated so that the name keeps its own direction.
    static UxAttributedString displayAttributedStringForDisplayString(
        const std::string& displayString, const Ref<UxImage>& image);

    /// Builds the text and the status icon again, and has the field draw the token anew; it lays the tokens out again
    /// only when this one changes its size. The name stays the one shown since the object was set.
    void markAsNeedsUpdate();
    void resetCachedSizeAttributes();
    /// Where the token was last drawn, in the field's coordinates.
    const UxRect& cachedCellFrame() const { return _cachedCellFrame; }

    void setRepresentedObject(Ref<UxObject> object) override;
    UxAttributedString attributedStringValue() const override;
    void setAttributedStringValue(UxAttributedString text) override;
    UxColor textColor() const override;
    UxColor tokenTintColor() const override;
    Ref<UxImage> pullDownImage() const override;
    UxSize cellSizeForBounds(UxRect bounds) const override;
    double cellBaselineOffset() const override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    UxRect drawingRectForBounds(UxRect bounds) const override;
    UxRect pullDownRectForBounds(UxRect bounds) const override;
    /// Each token begins a line of its own, and is never shortened.
    UxRect cellFrameForTextContainer(
        UxSize containerSize, UxRect proposedLineFragment, UxPoint glyphPosition, std::size_t characterIndex) override;
    void drawTokenWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    bool trackMouse(const UxEvent& event, UxRect cellFrame, UxView& controlView, std::size_t characterIndex) override;

    std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

protected:
    /// The shared part of the attendee and sharee rules: tokens follow the section while the row can be edited.
    bool showsTokensOfItsSection() const;

private:
    UxAttributedString _generateAttributedStringValue() const;
    void _dropCachedString();
    /// Measured once for each text, since every layout of the field asks each token for its size and baseline.
    UxSize _textSize() const;

    Weak<PnUITokenField> _tokenField;
    mutable std::optional<std::string> _displayString;
    mutable std::optional<UxAttributedString> _cachedAttributedString;
    mutable std::optional<UxBackgroundStyle> _cachedBackgroundStyle;
    mutable std::optional<UxColor> _cachedTextColor;
    mutable UxSize _cachedCellSize;
    mutable UxRect _boundsForCellSize;
    mutable float _attributedStringWidth = -1;
    mutable std::optional<UxSize> _cachedTextSize;
    UxRect _cachedCellFrame;
};

}
