/*
 * Lets several gadgets act as one row by passing the calls of a gadget on to its parts. Yes-or-no
 * questions are true as soon as one part says so, while updates, objects and expansion go to the
 * parts in order. The parts come from `subgadgets()`, which is asked anew each time, so a subclass
 * must return the same gadgets in the same order.
 */
#include "Dayloom/Pendraview/PnUICompositeGadget.h"

#include "Dayloom/DlmLog.h"
#include "basework/UxClassName.h"

namespace dayloom {
namespace {

/// Passes the layout passes on as any gadget's view does, but leaves the pointer to the views of the parts.
class PnUICompositeView : public PnUIGadgetView {
public:
    void updateTrackingAreas() override { UxView::updateTrackingAreas(); }
};

}

void PnUICompositeGadget::init(const Ref<PnViewController>& viewController)
{
    // Goes past `PnUIGadget::init`, so there is no `gadgetView()` and no scroll view; `view()`
    // returns the composite view made here.
    PnUILayoutItem::init(viewController);
    _view = make<PnUICompositeView>(refTo(this));
}

void PnUICompositeGadget::updateKeyViewLoop()
{
    const auto parts = subgadgets();
    // Links neighbours pairwise: with three parts, the last key view of part 0 leads to part 1,
    // and that of part 1 to part 2. A pair lacking either view is logged and left unlinked, and
    // the loop goes on.
    for (std::size_t index = 1; index < parts.size(); ++index) {
        const auto& upper = *parts[index - 1];
        const auto& lower = *parts[index];
        if (upper.lastKeyView() && lower.firstKeyView()) {
            upper.lastKeyView()->setNextKeyView(lower.firstKeyView());
            continue;
        }
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Warning,
            "%@ and/or %@ doesn't override -[PnUIGadget firstKeyView] and -[PnUIGadget lastKeyView]. Tabbing will be "
            "broken.",
            UxClassName(upper), UxClassName(lower));
    }
    // The row's outer ends are those of its outer parts, so that the row can itself be linked to
    // its neighbours.
    setFirstKeyView(parts.empty() ? nullptr : parts.front()->firstKeyView());
    setLastKeyView(parts.empty() ? nullptr : parts.back()->lastKeyView());
}

bool PnUICompositeGadget::shouldDisplay() const
{
    return std::ranges::any_of(subgadgets(), &PnUIGadget::shouldDisplay);
}

void PnUICompositeGadget::setObject(const Ref<PnObject>& object)
{
    for (const auto& part : subgadgets())
        part->setObject(object);
}

bool PnUICompositeGadget::updateWithDiff(const PnChangeSummary* changes)
{
    // Counts instead of using `any_of`, which would stop at the first part whose visibility
    // changed and leave the later ones without their update.
    return std::ranges::count_if(subgadgets(), [&](const auto& part) { return part->updateWithDiff(changes); }) > 0;
}

void PnUICompositeGadget::updateScrollState()
{
    for (const auto& part : subgadgets())
        part->updateScrollState();
}

void PnUICompositeGadget::setExpanded(bool expanded)
{
    if (std::exchange(_isExpanded, expanded) == expanded)
        return;
    for (const auto& part : subgadgets())
        part->setExpanded(expanded);
}

bool PnUICompositeGadget::isEditable() const
{
    return std::ranges::any_of(subgadgets(), &PnUIGadget::isEditable);
}

bool PnUICompositeGadget::needsExpansion() const
{
    return std::ranges::any_of(subgadgets(), &PnUIGadget::needsExpansion);
}

bool PnUICompositeGadget::wantsAnimationSuppression() const
{
    return std::ranges::any_of(subgadgets(), &PnUIGadget::wantsAnimationSuppression);
}

void PnUICompositeGadget::enumerateSubitemsUsingBlock(const SubitemBlock& block) const
{
    bool stop = false;
    // The vector returned by `subgadgets()` lives until the block returns, so the reference passed
    // to it holds during the call.
    for (std::size_t index = 0; !stop && index < subgadgets().size(); ++index)
        block(subgadgets()[index], index, stop);
}

}
