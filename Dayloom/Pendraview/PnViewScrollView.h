#pragma once

#include "paneforge/views/UxScrollView.h"

namespace dayloom {

class PnUIGadgetContainer;
class PnViewController;

/// The scroll view around an inspector's body. It scrolls only while the body does not fit.
class PnViewScrollView : public UxScrollView {
public:
    void init(const Ref<UxView>& documentView);

    /// Whether the body scrolls now.
    bool isEnabled() const { return _isEnabled; }
    void updateScrollState();
    void scrollToTop();
    /// Takes effect at the next layout.
    void setShouldScrollToTop(bool shouldScrollToTop);

    void layout() override;
    void scrollWheel(const UxEvent& event) override;
    bool accessibilityIsIgnored() const override { return true; }

    /// Both held weakly, and set by the inspector.
    Ref<PnUIGadgetContainer> container() const { return _container.lock(); }
    void setContainer(Weak<PnUIGadgetContainer> value) { _container = std::move(value); }
    Ref<PnViewController> viewController() const { return _viewController.lock(); }
    void setViewController(Weak<PnViewController> value) { _viewController = std::move(value); }

private:
    void _frameDidChange();
    void _resolutionDidChange();

    bool _isEnabled = false;
    bool _shouldScrollToTop = false;
    UxHandle _pendingUpdate;
    Weak<PnUIGadgetContainer> _container;
    Weak<PnViewController> _viewController;
};

}
