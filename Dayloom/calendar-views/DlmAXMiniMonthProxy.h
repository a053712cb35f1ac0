#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

/// What the proxy asks of the view that it speaks for.
class DlmAXMiniMonthProxyDelegate {
public:
    virtual ~DlmAXMiniMonthProxyDelegate() = default;

    virtual UxAccessibilityElements axChildren() const = 0;
    virtual UxAccessibilityElements axSelectedChildren() const = 0;
    virtual std::optional<UxDate> axFirstDate() const = 0;
    virtual UxSize axSize() const = 0;
    /// In the view's coordinates.
    virtual UxRect axFrame() const = 0;
    virtual int axRowCount() const = 0;
    virtual int axColumnCount() const = 0;
};

/// Presents the days that a mini-month draws to assistive technology, as a grid.
class DlmAXMiniMonthProxy : public UxAccessibilityElement {
public:
    /// The delegate is a view, and is held weakly.
    void init(Weak<DlmAXMiniMonthProxyDelegate> delegate);

    Ref<DlmAXMiniMonthProxyDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmAXMiniMonthProxyDelegate> delegate) { _delegate = std::move(delegate); }

    /// Two proxies of one view are the same element.
    bool isEqual(const UxObject& other) const;
    std::size_t hash() const;
    UxRect axFrame() const;

    std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    Ref<UxAccessibilityElement> accessibilityHitTest(UxPoint point) override;

private:
    Weak<DlmAXMiniMonthProxyDelegate> _delegate;
};

}
