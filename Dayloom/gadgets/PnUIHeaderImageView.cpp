#include "Dayloom/gadgets/PnUIHeaderImageView.h"

#include "paneforge/controls/UxImageView.h"

namespace dayloom {

void PnUIHeaderImageView::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _imageView = make<UxImageView>();
    _gradientView = make<UxView>();
    _imageView->addSubview(_gradientView);
    // The picture would lie behind the title; without one there is nothing to show.
    gadgetView()->setHidden(true);
}

Ref<UxView> PnUIHeaderImageView::control() const
{
    return _imageView;
}

}
