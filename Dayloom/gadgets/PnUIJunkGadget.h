#pragma once

#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

namespace dayloom {

class DlmHyperlinkTextView;

/// A hairline of the junk notice.
class PnUIJunkGadgetDividerView : public DlmLayerBackedView {
public:
    void init();
    bool allowsVibrancy() const override { return true; }
};

/// The notice on an invitation from an unknown sender, with the link that reports it as junk. It reaches from edge
/// to edge of the inspector.
class PnUIJunkGadget : public PnUISingleViewGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<DlmHyperlinkTextView>& reportJunkText() const { return _reportJunkText; }
    void reportJunk();

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    bool shouldDisplay() const override;
    bool shouldBeFullWidth() const override { return true; }
    /// The text wraps at the band's width, which is known only after a layout.
    bool adjustConstraintsInResponseToLayout() override;

private:
    Ref<UxView> _makeJunkView(const PnViewController& controller);

    Ref<UxView> _junkView;
    Ref<DlmHyperlinkTextView> _reportJunkText;
};

}
