#pragma once

#include "Dayloom/DlmLayerBackedView.h"
#include "basework/dates/UxDate.h"
#include "paneforge/text/UxAttributedString.h"

namespace dayloom {

class DlmAXTextField;
class UxImageView;

/// The band above an event for the journey to it: a striped bar on the leading edge, the means of travel and the
/// time it takes, over a divider. Whatever does not fit is hidden, down to the bar and the divider.
class DlmBoxOccurrenceTravelTimeView : public DlmLayerBackedView {
public:
    void init();

    /// Walking, transit, or else driving; none counts as driving.
    void setTravelType(const std::optional<std::string>& routeType);
    void setTravelDuration(UxTimeInterval seconds);
    /// The look of the text; its colour also tints the icon.
    void setStringAttributes(const UxTextAttributes& attributes);
    const UxTextAttributes& attributes() const { return _attributes; }
    void updateText();
    void setFont(const UxFont& font);
    void setDividerColorBackgroundColorStripeColor(
        const UxColor& dividerColor, const UxColor& backgroundColor, const UxColor& stripeColor);

    const Ref<UxImageView>& icon() const { return _icon; }
    const Ref<DlmAXTextField>& text() const { return _text; }
    const Ref<DlmLayerBackedView>& divider() const { return _divider; }
    const Ref<DlmLayerBackedView>& colorBar() const { return _colorBar; }
    const Ref<UxLayoutConstraint>& iconTextAlignmentConstraint() const { return _iconTextAlignmentConstraint; }
    const Ref<UxLayoutConstraint>& iconWidthConstraint() const { return _iconWidthConstraint; }
    bool isWalking() const { return _isWalking; }
    bool isTransit() const { return _isTransit; }

    /// Kept for the host; nothing here reads it.
    const std::optional<UxColor>& fontSmoothingColor() const { return _fontSmoothingColor; }
    void setFontSmoothingColor(std::optional<UxColor> value) { _fontSmoothingColor = std::move(value); }

    void layout() override;

private:
    Ref<UxImageView> _icon;
    Ref<DlmAXTextField> _text;
    Ref<DlmLayerBackedView> _divider;
    Ref<DlmLayerBackedView> _colorBar;
    UxTextAttributes _attributes;
    Ref<UxLayoutConstraint> _iconTextAlignmentConstraint;
    Ref<UxLayoutConstraint> _iconWidthConstraint;
    bool _isWalking = false;
    bool _isTransit = false;
    std::optional<UxColor> _fontSmoothingColor;
};

}
