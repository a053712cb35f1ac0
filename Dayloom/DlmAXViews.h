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

    /// The view and all inside it are hidden from assistive technology, which sees the view's parent instead.
    bool accessibiltyIgnoredForNodeAndChildren() const { return _ignoredForNodeAndChildren; }
    void setAccessibiltyIgnoredForNodeAndChildren(bool ignored) { _ignoredForNodeAndChildren = ignored; }
    /// Only the view itself is hidden.
    bool accessibiltyIgnoredForNode() const { return _ignoredForNode; }
    void setAccessibiltyIgnoredForNode(bool ignored) { _ignoredForNode = ignored; }
    const std::string& axRoleDescription() const { return _axRoleDescription; }
    void setAxRoleDescription(std::string description) { _axRoleDescription = std::move(description); }

private:
    bool _ignoredForNodeAndChildren = false;
    bool _ignoredForNode = false;
    std::string _axRoleDescription;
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
    std::optional<UxColor> fontSmoothingBackgroundColor() const { return _fontSmoothingBackgroundColor; }
    void setFontSmoothingBackgroundColor(std::optional<UxColor> color) { _fontSmoothingBackgroundColor = color; }

private:
    std::optional<UxColor> _fontSmoothingBackgroundColor;
};

}
