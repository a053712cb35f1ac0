#include "Dayloom/DlmAXViews.h"

#include "basework/UxFormat.h"

namespace dayloom {

template<class Base>
bool DlmAXView<Base>::accessibilityIsIgnored() const
{
    return _ignoredForNodeAndChildren || _ignoredForNode || Base::accessibilityIsIgnored();
}

template<class Base>
Ref<UxAccessibilityElement> DlmAXView<Base>::accessibilityHitTest(UxPoint point)
{
    return _ignoredForNodeAndChildren ? this->accessibilityParent() : Base::accessibilityHitTest(point);
}

template<class Base>
UxAccessibilityValue DlmAXView<Base>::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (_ignoredForNodeAndChildren) {
        if (attribute == UxAccessibilityAttribute::Role)
            return UxAccessibilityRole::ScrollArea;
        if (attribute == UxAccessibilityAttribute::Children)
            return {};
    } else if (attribute == UxAccessibilityAttribute::RoleDescription) {
        return _axRoleDescription;
    }
    return Base::accessibilityAttributeValue(attribute);
}

template class DlmAXView<UxTextField>;
template class DlmAXView<UxScrollView>;

void DlmAXTextField::init(UxRect frame)
{
    UxTextField::init(frame);
    setAxRoleDescription("text");
}

void DlmAXScrollView::init(UxRect frame)
{
    UxScrollView::init(frame);
    setAxRoleDescription(localizedString("Scroll Area"));
}

}
