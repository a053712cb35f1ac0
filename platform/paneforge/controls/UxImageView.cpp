/*
 * Wraps an image cell in a view and lets the image's own description stand in for a missing one on
 * the view.
 */
#include "paneforge/controls/UxImageView.h"

#include "paneforge/drawing/UxImage.h"

namespace dayloom {

Ref<UxImageView> UxImageView::withImage(Ref<UxImage> image)
{
    auto view = make<UxImageView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->setImage(std::move(image));
    return view;
}

bool UxImageView::accessibilityIsIgnored() const
{
    // Either description is enough to make the view visible to assistive technology.
    return UxView::accessibilityIsIgnored() && (!image() || image()->accessibilityDescription().empty());
}

UxAccessibilityValue UxImageView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    // The view's own label wins; the cell is asked only when the view by itself would be ignored.
    const bool hasLabel = !UxView::accessibilityIsIgnored();
    return attribute == UxAccessibilityAttribute::Description && !hasLabel
        ? cell()->accessibilityAttributeValue(attribute)
        : UxControl::accessibilityAttributeValue(attribute);
}

Ref<UxCell> UxImageView::makeCell() const
{
    return make<UxImageCell>();
}

}
