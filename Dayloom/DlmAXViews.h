#pragma once

#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxScrollView.h"

namespace dayloom {

/// A view of the base class whose presence for assistive technology can be switched off.
template<class Base>
class DlmAXView : public Base {
public:
    bool accessibilityIsIgnored() const override;
    Ref<UxAccessibilityElement> accessibilityHitTest(UxPoint point) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

    bool accessibiltyIgnoredForNodeAndChildren = false;
    bool accessibiltyIgnoredForNode = false;
    std::string axRoleDescription;
};

extern template class DlmAXView<UxTextField>;
extern template class DlmAXView<UxScrollView>;

class DlmAXTextField : public DlmAXView<UxTextField> {
public:
    void init(UxRect frame = {});
};

class DlmAXScrollView : public DlmAXView<UxScrollView> {
public:
    void init(UxRect frame = {});
};

/// A text field that knows the colour behind its text. Text on this desktop is smoothed without it.
class DlmFontSmoothedTextField : public DlmAXTextField {
public:
    std::optional<UxColor> fontSmoothingBackgroundColor() const { return backgroundColorForFontSmoothing; }

    std::optional<UxColor> backgroundColorForFontSmoothing;
};

}
