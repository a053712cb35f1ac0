#pragma once

#include "Dayloom/DlmControlView.h"
#include "Dayloom/PnUIInspectorContext.h"

namespace dayloom {

class PnUIResizingTextField;
class PnUIShowMoreOptionView;

class PnUIShowMoreOptionViewDelegate {
public:
    virtual ~PnUIShowMoreOptionViewDelegate() = default;
    /// A click, Space or an accessibility press asked for another row.
    virtual void showMoreOptionsForView(const Ref<PnUIShowMoreOptionView>& view) = 0;
};

/// The line that ends a list of other times: it says that the search still runs, and once results are in it offers
/// one more time.
class PnUIShowMoreOptionView : public DlmControlView {
public:
    void init(const Ref<PnUIInspectorContext>& viewController, Weak<PnUIShowMoreOptionViewDelegate> delegate);

    /// At first yes.
    bool isWaitingForResults() const { return _isWaitingForResults; }
    void setIsWaitingForResults(bool waiting);
    const Ref<PnUIResizingTextField>& showMoreTextField() const { return _showMoreTextField; }
    std::string accessibilityLabel() const;

    void setHighlighted(bool highlighted) override;
    void mouseUp(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    bool accessibilityIsIgnored() const override { return false; }
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

    static constexpr double rowHeight = 36;

private:
    void _tellDelegate();

    Weak<PnUIShowMoreOptionViewDelegate> _delegate;
    Ref<PnUIResizingTextField> _showMoreTextField;
    bool _isWaitingForResults = true;
};

}
