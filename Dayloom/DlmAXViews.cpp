#include "Dayloom/DlmAXViews.h"

namespace dayloom {

template<class Base>
bool DlmAXView<Base>::accessibilityIsIgnored() const
{
    return accessibiltyIgnoredForNodeAndChildren || accessibiltyIgnoredForNode || Base::accessibilityIsIgnored();
}

template<class Base>
Ref<UxAccessibilityElement> DlmAXView<Base>::accessibilityHitTest(UxPoint point)
{
    return accessibiltyIgnoredForNodeAndChildren ? this->accessibilityParent() : Base::accessibilityHitTest(point);
}

template<class Base>
UxAccessibilityValue DlmAXView<Base>::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (accessibiltyIgnoredForNodeAndChildren) {
        if (attribute == UxAccessibilityAttribute::Role)
            return UxAccessibilityRole::ScrollArea;
        if (attribute == UxAccessibilityAttribute::Children)
            return {};
    } else if (attribute == UxAccessibilityAttribute::RoleDescription) {
        return axRoleDescription;
    }
    return Base::accessibilityAttributeValue(attribute);
}

template class DlmAXView<UxTextField>;
template class DlmAXView<UxScrollView>;

void DlmAXTextField::init(UxRect frame)
{
    UxTextField::init(frame);
    axRoleDescription = "text";
}

void DlmAXScrollView::init(UxRect frame)
{
    UxScrollView::init(frame);
    axRoleDescription = "Scroll Area";
}

}
