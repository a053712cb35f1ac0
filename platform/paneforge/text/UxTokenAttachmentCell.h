#pragma once

#include "paneforge/text/UxTextAttachment.h"

namespace dayloom {

class TextLayout;
class UxMenu;
class UxTokenField;

/// One token of a token field: a rounded bezel with the token's text and, when the token has a menu, an arrow that
/// opens it. It is drawn selected on the emphasised background style, and brighter while the pointer rests on it.
class UxTokenAttachmentCell : public UxTextAttachmentCell {
public:
    UxTokenAttachmentCell();
    ~UxTokenAttachmentCell() override;
    void init();

    /// The token field that shows the cell.
    Ref<UxTokenField> tokenField() const;

    const Ref<UxObject>& representedObject() const { return _representedObject; }
    virtual void setRepresentedObject(Ref<UxObject> object);

    /// The field tells the cell where the pointer is.
    bool isHovered() const { return _isHovered; }
    void setHovered(bool hovered);
    /// Whether the field's delegate has a menu for the represented object.
    bool hasMenu() const;
    /// Null without one.
    Ref<UxMenu> menu() const;

    /// The bezel's colour.
    virtual UxColor tokenTintColor() const;
    /// The colour of the text, on the current background style.
    virtual UxColor textColor() const;
    /// The arrow that opens the menu; a template.
    virtual Ref<UxImage> pullDownImage() const;
    /// Where the arrow lies in a frame.
    virtual UxRect pullDownRectForBounds(UxRect bounds) const;
    virtual void drawTokenWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view);
    /// Opens the menu beneath the token, as a click on the arrow does. Answers whether there was one.
    bool popUpMenuBelowFrame(UxRect frame, UxView& view);

    /// A shared template, which cells that hide the arrow can measure.
    static Ref<UxImage> defaultPullDownImage();

    UxAttributedString attributedStringValue() const override;
    UxSize cellSize() const override;
    UxSize cellSizeForBounds(UxRect bounds) const override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    /// A token never reaches beyond its line: a wider one is shortened to the fragment.
    UxRect cellFrameForTextContainer(
        UxSize containerSize, UxRect proposedLineFragment, UxPoint glyphPosition, std::size_t characterIndex) override;
    double cellBaselineOffset() const override;
    bool trackMouse(const UxEvent& event, UxRect cellFrame, UxView& controlView, std::size_t characterIndex) override;
    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;

    std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

protected:
    /// Room before the title, and after it for the arrow; on the other sides in right-to-left text.
    static constexpr double leadingInset = 14;
    static constexpr double trailingInset = 15;

    /// The size of the bezel around a title of that size.
    UxSize cellSizeForTextSize(UxSize text) const;
    /// The size of `attributedStringValue` in whole points. The title is laid out once and kept for measuring and
    /// drawing; another colour or a picture of the same size only changes how it is drawn.
    UxSize titleSize(double width = UxUnlimited) const;
    /// Where the token lies in its field, or none when it is not shown there.
    std::optional<UxRect> frameInField() const;

private:
    TextLayout& _titleLayout(const UxAttributedString& text) const;

    Ref<UxObject> _representedObject;
    mutable std::unique_ptr<TextLayout> _laidOutTitle;
    mutable UxAttributedString _laidOutText;
    mutable bool _isLaidOutRightToLeft = false;
    bool _isHovered = false;
};

}
