#pragma once

#include "Dayloom/Pendraview/PnUIGadget.h"

namespace dayloom {

/// Several gadgets in one row. A subclass makes its parts, adds their views to `view`, and lays them out in
/// `updateConstraints`.
class PnUICompositeGadget : public PnUIGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    /// The parts, in order.
    virtual std::vector<Ref<PnUIGadget>> subgadgets() const { return {}; }
    /// Chains the parts for the keyboard; call it once they are made.
    void updateKeyViewLoop();

    Ref<UxView> view() const override { return _view; }
    bool shouldDisplay() const override;
    void setObject(const Ref<PnObject>& object) override;
    bool updateWithDiff(const PnChangeSummary* changes) override;
    void updateScrollState() override;
    bool isExpanded() const override { return _isExpanded; }
    void setExpanded(bool expanded) override;
    bool isEditable() const override;
    bool needsExpansion() const override;
    bool wantsAnimationSuppression() const override;
    void enumerateSubitemsUsingBlock(const SubitemBlock& block) const override;

private:
    Ref<UxView> _view;
    bool _isExpanded = false;
};

}
