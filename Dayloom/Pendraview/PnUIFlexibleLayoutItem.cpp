#include "Dayloom/Pendraview/PnUIFlexibleLayoutItem.h"

namespace dayloom {
namespace {

class PnUIFlexibleItemView : public UxView {
public:
    UxSize intrinsicContentSize() const override { return {}; }
};

}

void PnUIFlexibleLayoutItem::init(const Ref<PnViewController>& viewController)
{
    PnUILayoutItem::init(viewController);
    _view = make<PnUIFlexibleItemView>();
    _view->setTranslatesAutoresizingMaskIntoConstraints(false);
    _view->setContentHuggingPriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Vertical);
    setFirstKeyView(_view);
    setLastKeyView(_view);
}

bool PnUIFlexibleLayoutItem::shouldDisplay() const
{
    return shouldDisplayBlock ? shouldDisplayBlock(item()) : item() != nullptr;
}

}
