/*
 * Provides an empty view that stretches to fill spare height, and decides from a replaceable
 * condition whether it is displayed.
 */
#include "Dayloom/Pendraview/PnUIFlexibleLayoutItem.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"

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
    // Low hugging lets this view grow before rows that hug their content more strongly.
    _view->setContentHuggingPriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Vertical);
    // Being its own first and last key view keeps the keyboard chain linkable on both sides.
    setFirstKeyView(_view);
    setLastKeyView(_view);
}

bool PnUIFlexibleLayoutItem::shouldDisplay() const
{
    // The condition is called even when `item()` is null, so it must cope with that.
    return _shouldDisplayBlock ? _shouldDisplayBlock(item()) : item() != nullptr;
}

void PnUIFlexibleLayoutItem::setShouldDisplayBlock(Condition condition)
{
    _shouldDisplayBlock = std::move(condition);
    if (const auto container = enclosingGadgetContainer())
        container->updateGadgetVisibility();
}

}
