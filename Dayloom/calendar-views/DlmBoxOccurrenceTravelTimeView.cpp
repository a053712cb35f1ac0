/*
 * Lays out and colours the travel band of an event box. `init` makes the views and the two
 * constraints that the setters change later, so it has to run before them. The duration and the
 * attributes both pass through `updateText`, which styles the text and aligns the icon with it.
 * The colours tint whatever picture the icon holds, so they are set after the travel type.
 * `layout` then hides what turns out not to fit.
 */
#include "Dayloom/calendar-views/DlmBoxOccurrenceTravelTimeView.h"

#include "Dayloom/DlmAXViews.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"
#include "zebcore/ZebRouteType.h"
#include "zebcore/ZebTimeIntervalLocalization.h"
#include "zebdraw/ZebDrawColorUtils.h"

namespace dayloom {
namespace {

constexpr double iconWidth = 15;
constexpr double shortestLabel = 13;
// One period of the striped bar: 3 of its 5 points in height are background and the remaining 2
// are stripe.
constexpr UxSize stripeTile{2, 5};
constexpr double stripeBackgroundHeight = 3;

}

void DlmBoxOccurrenceTravelTimeView::init()
{
    DlmLayerBackedView::init();
    setIsOpaque(false);

    _icon = make<UxImageView>();
    _icon->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto orientation : {UxLayoutOrientation::Horizontal, UxLayoutOrientation::Vertical}) {
        // At 995 the icon's natural size gives way to the explicit width constraint, which has
        // 996.
        _icon->setContentCompressionResistancePriority(995, orientation);
        _icon->setContentHuggingPriority(995, orientation);
    }
    _text = make<DlmAXTextField>();
    _text->setTranslatesAutoresizingMaskIntoConstraints(false);
    _text->setEditable(false);
    _text->setSelectable(false);
    _text->setDrawsBackground(false);
    _text->setBezeled(false);
    _text->cell()->setTruncatesLastVisibleLine(true);
    _text->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    _divider = make<DlmLayerBackedView>();
    _divider->setTranslatesAutoresizingMaskIntoConstraints(false);
    _colorBar = make<DlmLayerBackedView>();
    _colorBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& view : std::initializer_list<Ref<UxView>>{_icon, _text, _divider, _colorBar})
        addSubview(view);

    // The vertical inset is not required, so in a low band it yields before the text's required
    // height does.
    const UxLayoutMetrics metrics{{"vInset", 2.0}, {"hInsetLeft", 8.0}, {"hInsetRight", 7.0}, {"hSpacing", 5.0},
        {"divInset", 0.0}, {"divHeight", 1}, {"barWidth", 2.0}, {"vInsetPriority", 995.0}};
    const UxLayoutViews views{
        {"text", _text.get()}, {"icon", _icon.get()}, {"divider", _divider.get()}, {"colorBar", _colorBar.get()}};
    for (const auto format : {"V:|-(vInset@vInsetPriority)-[text]-(>=1)-|", "V:|-(>=vInset@vInsetPriority)-[icon]",
             "V:|[colorBar][divider(divHeight)]|", "H:|-hInsetLeft-[icon]-(hSpacing)-[text]-(>=hInsetRight@995)-|",
             "H:[icon]-(>=0)-|", "H:|-(divInset)-[divider]-(divInset@999)-|"})
        addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, {}, metrics, views));
    addConstraint(_colorBar->leadingAnchor().constraintEqualTo(leadingAnchor()));
    addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("H:[colorBar(barWidth)]", {}, metrics, views));
    _iconTextAlignmentConstraint = _icon->bottomAnchor().constraintEqualTo(_text->bottomAnchor());
    // The width is 0 until `setTravelType` sets it, so an icon not yet chosen takes no room. At
    // 996 it still yields to the required edges, which is how `layout` notices a narrow band: 20
    // points less the left inset of 8 leave 12 of the 15 wanted.
    _iconWidthConstraint = _icon->widthAnchor().constraintEqualToConstant(0, 996);
    addConstraints({_iconTextAlignmentConstraint, _iconWidthConstraint});
}

void DlmBoxOccurrenceTravelTimeView::setTravelType(const std::optional<std::string>& routeType)
{
    _isWalking = routeType == ZebRouteType_Walking;
    _isTransit = routeType == ZebRouteType_Transit;
    _icon->setImage(UxImage::imageNamed(_isWalking ? "TravelTimeWalking"
            : _isTransit                           ? "TravelTimeTransit"
                                                   : "TravelTimeCar"));
    _iconWidthConstraint->setConstant(iconWidth);
}

void DlmBoxOccurrenceTravelTimeView::setTravelDuration(UxTimeInterval seconds)
{
    const auto duration = ZebTimeIntervalLocalization::localizedStringForInterval(seconds);
    // The plain string is only the carrier: `updateText` reads it back and sets it again with the
    // stored attributes.
    _text->setStringValue(stringWithFormat(localizedString("%@ travel time"), duration));
    updateText();
}

void DlmBoxOccurrenceTravelTimeView::setStringAttributes(const UxTextAttributes& attributes)
{
    _attributes = attributes;
    updateText();
}

void DlmBoxOccurrenceTravelTimeView::updateText()
{
    _text->setAttributedStringValue(UxAttributedString(_text->stringValue(), _attributes));
    // The distance depends on the font size, because the icon lines up with the text and not with
    // the field's frame. Without a font the bottoms are level.
    const auto offset = _attributes.font
        ? DlmOccurrenceUtilities::dotIconTextDifferencesForFontSize().forFontSize(_attributes.font->pointSize) + 3
        : 0;
    _iconTextAlignmentConstraint->setConstant(offset);
}

void DlmBoxOccurrenceTravelTimeView::setFont(const UxFont& font)
{
    // This reaches the field alone; `updateText` styles from `_attributes`, which this leaves as
    // they are.
    _text->setFont(font);
}

void DlmBoxOccurrenceTravelTimeView::setDividerColorBackgroundColorStripeColor(
    const UxColor& dividerColor, const UxColor& backgroundColor, const UxColor& stripeColor)
{
    // Tinting replaces the picture in the view, so it has to be done again after each
    // `setTravelType`, which loads a plain one.
    if (const auto& image = _icon->image()) {
        _icon->setImage(ZebDrawColorUtils::imageFromColor(
            _attributes.foregroundColor.value_or(UxColor::labelColor()), image, image->size()));
    }
    _divider->layer()->setBackgroundColor(dividerColor);

    // The colours are captured by value, so the drawing does not depend on the caller's references
    // if it runs later.
    const auto stripe = make<UxImage>(stripeTile, [backgroundColor, stripeColor](UxGraphicsContext& context, UxRect) {
        // White lies beneath, so that translucent colours blend with it and not with what is
        // behind the band.
        context.fillRect({0, 0, stripeTile.width, stripeTile.height}, UxColor::whiteColor());
        context.fillRect({0, 0, stripeTile.width, stripeBackgroundHeight}, backgroundColor);
        context.fillRect(
            {0, stripeBackgroundHeight, stripeTile.width, stripeTile.height - stripeBackgroundHeight}, stripeColor);
    });
    // The whole picture counts as centre, so all of it repeats along the bar, one stripe every 5
    // points.
    _colorBar->setContentsImage(stripe, {0, 0, 1, 1});
    _colorBar->layer()->setContentsScaling(LxContentsScaling::Repeat);
}

void DlmBoxOccurrenceTravelTimeView::layout()
{
    // The first pass gives the frames that the tests below measure.
    DlmLayerBackedView::layout();
    const double available = bounds().height - 4;
    // In a band 20 high, 16 are available: a text 18 high counts as 14 and fits, one of 22 counts
    // as 18 and does not, and neither does an icon of 17. Too little height hides both views.
    const bool isTooShort = _text->fittingSize().height - 4 > available || _icon->frame().height > available;
    const bool hidesText = _text->frame().width < shortestLabel || isTooShort;
    // An icon squeezed below its wanted width is hidden, not shown narrower.
    const bool hidesIcon = _iconWidthConstraint->constant() > _icon->frame().width || isTooShort;
    // A second pass is needed only when something was shown or hidden.
    if (_text->isHidden() == hidesText && _icon->isHidden() == hidesIcon)
        return;
    _icon->setHidden(hidesIcon);
    _text->setHidden(hidesText);
    DlmLayerBackedView::layout();
}

}
