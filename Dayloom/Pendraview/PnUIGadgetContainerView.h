#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class PnUIGadgetContainer;

/// The view of a container. It passes clicks, keys and the layout pass to it, and names its section.
class PnUIGadgetContainerView : public UxView {
public:
    void init(const Ref<PnUIGadgetContainer>& container);

    Ref<PnUIGadgetContainer> container() const { return _container.lock(); }

    bool isFlipped() const override { return true; }
    UxSize intrinsicContentSize() const override { return {}; }
    void updateConstraints() override;
    void updateLayer() override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

    bool acceptsFirstResponder() const override;
    /// Only focus that comes by a key is accepted.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void keyDown(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;

    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

private:
    Weak<PnUIGadgetContainer> _container;
};

/// The faint ground of an expanded section.
class PnUIVibrantView : public UxView {
public:
    void init();
    bool allowsVibrancy() const override { return true; }
};

/// The line above or below a section.
class PnUIGadgetContainerDividerView : public PnUIVibrantView {
public:
    void init();
};

}
