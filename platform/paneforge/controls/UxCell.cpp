/*
 * Holds a cell's text, style and state, and measures and draws them through one text layout that
 * is built when first needed. Setters go through setProperty, which ignores an equal value and
 * otherwise calls propertiesDidChange. A Size change marks the layout stale and a Looks change
 * keeps it. The notice then goes to the control found through the weak control view, which redraws
 * and may measure again. Measuring, baselines and drawing share the same edge insets, so they have
 * to change together.
 */
#include "paneforge/controls/UxCell.h"

#include "paneforge/controls/UxControl.h"
#include "paneforge/text/TextLayoutPrivate.h"

namespace dayloom {
namespace {

/// Any bounds do for finding out how much of them a cell keeps for its edges.
constexpr UxRect probe{0, 0, 1000, 1000};

}

UxCell::UxCell() = default;
// Defined here because the unique_ptr to TextLayout needs the complete type to destroy it, and the
// header only declares that class.
UxCell::~UxCell() = default;

void UxCell::init(std::string text)
{
    _text = UxAttributedString(std::move(text));
}

void UxCell::setControlView(Borrowed<UxView> view)
{
    // Kept as a weak reference, since the control owns its cell and a strong one back would keep
    // both alive.
    _controlView = refTo(view.get());
}

void UxCell::setStringValue(std::string text)
{
    setAttributedStringValue(UxAttributedString(std::move(text)));
}

UxAttributedString UxCell::attributedStringValue() const
{
    // The base attributes cover the whole string first and the stored runs are laid over them, so
    // a run wins wherever both set the same attribute.
    UxAttributedString text(stringValue(), baseAttributes());
    for (const auto& run : storedText().runs())
        text.addAttributes(run.attributes, run.range);
    return text;
}

void UxCell::setAttributedStringValue(UxAttributedString text)
{
    setProperty(_text, std::move(text), Change::Size);
}

UxTextAttributes UxCell::baseAttributes() const
{
    // Emphasis is tested before the enabled state, so a disabled cell on a selection still gets
    // the selected text colour.
    const auto color = interiorBackgroundStyle() == UxBackgroundStyle::Emphasized ? UxColor::selectedControlTextColor()
        : _isEnabled                                                              ? UxColor::labelColor()
                                                                                  : UxColor::disabledControlTextColor();
    return {.font = _font, .foregroundColor = color, .paragraphStyle = _style};
}

void UxCell::setFont(const UxFont& font)
{
    setProperty(_font, font, Change::Size);
}

void UxCell::setAlignment(UxTextAlignment alignment)
{
    setProperty(_style.alignment, alignment, Change::Size);
}

void UxCell::setLineBreakMode(UxLineBreakMode mode)
{
    setProperty(_style.lineBreakMode, mode, Change::Size);
}

void UxCell::setWraps(bool wraps)
{
    // Without this test, turning wrapping on would replace CharWrapping by WordWrapping, and
    // turning it off would replace a truncating mode by Clipping.
    if (wraps != this->wraps())
        setLineBreakMode(wraps ? UxLineBreakMode::WordWrapping : UxLineBreakMode::Clipping);
}

void UxCell::setScrollable(bool scrollable)
{
    // Passing false does nothing; it does not turn wrapping back on.
    if (scrollable)
        setWraps(false);
}

void UxCell::setTruncatesLastVisibleLine(bool truncates)
{
    setProperty(_truncatesLastVisibleLine, truncates, Change::Looks);
}

void UxCell::setImage(Ref<UxImage> image)
{
    setProperty(_image, std::move(image), Change::Size);
}

void UxCell::setControlSize(UxControlSize size)
{
    setProperty(_controlSize, size, Change::Size);
}

void UxCell::setEnabled(bool enabled)
{
    setProperty(_isEnabled, enabled, Change::Looks);
}

void UxCell::setHighlighted(bool highlighted)
{
    setProperty(_isHighlighted, highlighted, Change::Looks);
}

void UxCell::setBezeled(bool bezeled)
{
    // Border and bezel share one field, so passing false here removes a border as well.
    setProperty(_edge, bezeled ? Edge::Bezel : Edge::None, Change::Size);
}

void UxCell::setBordered(bool bordered)
{
    setProperty(_edge, bordered ? Edge::Border : Edge::None, Change::Size);
}

void UxCell::setEditable(bool editable)
{
    setProperty(_isEditable, editable, Change::Size);
}

void UxCell::setSelectable(bool selectable)
{
    _isSelectable = selectable;
    // isSelectable also answers true for an editable cell, so editing has to go too or the cell
    // would stay selectable.
    if (!selectable)
        setEditable(false);
}

void UxCell::setBackgroundStyle(UxBackgroundStyle style)
{
    setProperty(_backgroundStyle, style, Change::Looks);
}

UxSize UxCell::cellSize() const
{
    return cellSizeForBounds({0, 0, UxUnlimited, UxUnlimited});
}

UxSize UxCell::cellSizeForBounds(UxRect bounds) const
{
    // The edges are what drawingRectForBounds takes off the probe, so an override of it is
    // measured too. A bezel leaves 992 by 994 of 1000 by 1000, which makes edges of 8 + 4 = 12
    // across, padding included, and 6 down.
    const auto inner = drawingRectForBounds(probe);
    const UxSize edges{probe.width - inner.width + 2 * textPadding, probe.height - inner.height};
    // Bounds too narrow for a character have not been laid out yet; wrapping to them would make a tower.
    const double room = bounds.width - edges.width;
    // With a bezel, bounds 112 wide leave 100 for the text. The width returned can exceed narrow
    // bounds, as only the height is capped.
    const auto text = textSizeForWidth(room < _font.pointSize ? UxUnlimited : room);
    return {text.width + edges.width, std::min(text.height + edges.height, bounds.height)};
}

UxRect UxCell::drawingRectForBounds(UxRect bounds) const
{
    return _edge == Edge::Bezel ? bounds.insetBy(4, 3) : _edge == Edge::Border ? bounds.insetBy(2, 2) : bounds;
}

UxRect UxCell::titleRectForBounds(UxRect bounds) const
{
    return drawingRectForBounds(bounds);
}

double UxCell::firstBaselineOffsetFromTop() const
{
    // The top inset plus the layout's first baseline: a bezel adds 3 and a border 2. The frame's
    // real height plays no part, hence the limit to cells of natural height.
    return drawingRectForBounds(probe).y + textLayout().firstBaseline();
}

double UxCell::lastBaselineOffsetFromBottom() const
{
    return probe.maxY() - drawingRectForBounds(probe).maxY() + textLayout().lastDescent();
}

void UxCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    drawInteriorWithFrame(context, frame, view);
}

void UxCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    if (storedText().isEmpty())
        return;
    // The colour is passed at each draw because enabling or emphasis is only a Looks change, which
    // leaves the layout with the attributes it was built from.
    textLayout().draw(context, titleRectForBounds(frame).insetBy(textPadding, 0),
        {.textColor = baseAttributes().foregroundColor.value_or(UxColor::labelColor()),
            .truncatesLastVisibleLine = _truncatesLastVisibleLine,
            .view = &view});
}

UxAccessibilityValue UxCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto view = controlView();
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::StaticText;
    case UxAccessibilityAttribute::Value: return stringValue();
    case UxAccessibilityAttribute::Enabled: return _isEnabled;
    case UxAccessibilityAttribute::Description:
        if (!_accessibilityLabel.empty())
            return _accessibilityLabel;
        return UxAccessibilityElement::accessibilityAttributeValue(attribute);
    case UxAccessibilityAttribute::Parent: return UxAccessibilityUnignoredAncestor(view);
    case UxAccessibilityAttribute::Position:
    case UxAccessibilityAttribute::Size:
        // The cell has no place of its own on screen, so it reports its view's, or an empty value
        // without a view.
        return view ? view->accessibilityAttributeValue(attribute) : UxAccessibilityValue();
    default: return UxAccessibilityElement::accessibilityAttributeValue(attribute);
    }
}

UxSize UxCell::textSizeForWidth(double width) const
{
    return textLayout().sizeForWidth(width);
}

TextLayout& UxCell::textLayout() const
{
    if (!_layout)
        _layout = std::make_unique<TextLayout>();
    // The flag is cleared as it is read, so the text is laid out once for however many Size
    // changes came before.
    if (std::exchange(_isLayoutStale, false))
        _layout->setText(
            _text, baseAttributes(), wraps() ? TextLayout::Wrapping::ByStyle : TextLayout::Wrapping::Never);
    return *_layout;
}

void UxCell::propertiesDidChange(Change change)
{
    // A Looks change must not clear a stale mark left by an earlier Size change, hence the or.
    _isLayoutStale = _isLayoutStale || change == Change::Size;
    const auto control = as<UxControl>(controlView());
    // A control may draw further cells besides its main one. Only the main cell's notice reaches
    // cellDidChange, which can invalidate the intrinsic size; the others by default cause just a
    // redraw.
    if (control && control->cell() == this)
        control->cellDidChange(change);
    else if (control)
        control->otherCellDidChange(change);
}

}
