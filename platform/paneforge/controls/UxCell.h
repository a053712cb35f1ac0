#pragma once

#include "paneforge/text/UxAttributedString.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class TextLayout;

inline constexpr double UxControlCornerRadius = 4;

/// `Emphasized` is the accent colour of a selection, on which content turns white.
enum class UxBackgroundStyle { Normal = 0, Emphasized = 1 };

/// The part of a control that holds its value, measures it and draws it. A view may also draw cells of its own.
/// Rectangles are in the coordinates of that view; controls are flipped.
class UxCell : public UxAccessibilityElement {
public:
    /// How much of the cell a change concerns.
    enum class Change { Looks, Size };

    /// The room between the title rectangle and the text, on either side.
    static constexpr double textPadding = 2;

    UxCell();
    ~UxCell() override;

    void init(std::string text = {});

    /// The view that draws the cell.
    Ref<UxView> controlView() const { return _controlView.lock(); }
    void setControlView(Borrowed<UxView> view);

    const std::string& stringValue() const { return storedText().string(); }
    void setStringValue(std::string text);
    /// With `baseAttributes` filling the gaps.
    virtual UxAttributedString attributedStringValue() const;
    virtual void setAttributedStringValue(UxAttributedString text);
    /// What the cell's font, colour and paragraph settings come to.
    virtual UxTextAttributes baseAttributes() const;

    const UxFont& font() const { return _font; }
    void setFont(const UxFont& font);
    UxTextAlignment alignment() const { return _style.alignment; }
    void setAlignment(UxTextAlignment alignment);
    UxLineBreakMode lineBreakMode() const { return _style.lineBreakMode; }
    void setLineBreakMode(UxLineBreakMode mode);
    /// Another view of the line break mode: turning it on wraps by words, and turning it off clips.
    bool wraps() const { return lineBreakMode() <= UxLineBreakMode::CharWrapping; }
    void setWraps(bool wraps);
    /// Text that does not wrap always scrolls while it is edited; turning this on turns wrapping off.
    void setScrollable(bool scrollable);
    void setTruncatesLastVisibleLine(bool truncates);

    const Ref<UxImage>& image() const { return _image; }
    void setImage(Ref<UxImage> image);
    UxControlSize controlSize() const { return _controlSize; }
    void setControlSize(UxControlSize size);

    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled);
    /// A number that the cell's owner gives it, to find it by.
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    bool isHighlighted() const { return _isHighlighted; }
    void setHighlighted(bool highlighted);
    /// A cell has a bezel or a border, never both: setting either clears the other.
    bool isBezeled() const { return _edge == Edge::Bezel; }
    void setBezeled(bool bezeled);
    bool isBordered() const { return _edge == Edge::Border; }
    void setBordered(bool bordered);
    bool isEditable() const { return _isEditable; }
    void setEditable(bool editable);
    /// What is editable is selectable.
    bool isSelectable() const { return _isSelectable || _isEditable; }
    void setSelectable(bool selectable);

    UxBackgroundStyle backgroundStyle() const { return _backgroundStyle; }
    void setBackgroundStyle(UxBackgroundStyle style);
    /// What the content is drawn on; the background style, unless the cell draws a ground of its own.
    virtual UxBackgroundStyle interiorBackgroundStyle() const { return _backgroundStyle; }

    /// The size that shows all of the content.
    virtual UxSize cellSize() const;
    /// The size that the content takes when it is wrapped to the bounds, and no more than they offer.
    virtual UxSize cellSizeForBounds(UxRect bounds) const;
    /// The area inside the bezel.
    virtual UxRect drawingRectForBounds(UxRect bounds) const;
    virtual UxRect titleRectForBounds(UxRect bounds) const;
    /// For a cell of its natural height.
    virtual double firstBaselineOffsetFromTop() const;
    virtual double lastBaselineOffsetFromBottom() const;

    virtual void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view);
    virtual void drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view);

    /// The control passes these on when it tracks the pointer.
    virtual void mouseEntered(const UxEvent&) {}
    virtual void mouseExited(const UxEvent&) {}

    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    /// What a screen reader calls the cell where its text is too short to say it, such as a weekday's initial;
    /// empty unless set.
    const std::string& accessibilityLabel() const { return _accessibilityLabel; }
    void setAccessibilityLabel(std::string label) { _accessibilityLabel = std::move(label); }

protected:
    /// The text as it was set, without the base attributes.
    virtual const UxAttributedString& storedText() const { return _text; }
    virtual UxSize textSizeForWidth(double width) const;
    TextLayout& textLayout() const;

    /// Tells the control, which is drawn or measured again.
    virtual void propertiesDidChange(Change change);
    template<class T>
    void setProperty(T& property, T value, Change change)
    {
        if (property == value)
            return;
        property = std::move(value);
        propertiesDidChange(change);
    }

private:
    enum class Edge { None, Border, Bezel };

    std::string _accessibilityLabel;

    Weak<UxView> _controlView;
    UxAttributedString _text;
    UxFont _font;
    UxParagraphStyle _style;
    Ref<UxImage> _image;
    UxControlSize _controlSize = UxControlSize::Regular;
    UxBackgroundStyle _backgroundStyle = UxBackgroundStyle::Normal;
    Edge _edge = Edge::None;
    int _tag = 0;
    bool _truncatesLastVisibleLine = false;
    bool _isEnabled = true;
    bool _isHighlighted = false;
    bool _isEditable = false;
    bool _isSelectable = false;

    mutable std::unique_ptr<TextLayout> _layout;
    mutable bool _isLayoutStale = true;
};

}
