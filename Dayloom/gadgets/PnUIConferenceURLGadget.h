#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "basework/UxURL.h"

namespace dayloom {

class PnUICallButton;
class UxTextField;

/// The event's call: where it is held, or the number to dial, and a button that joins it. Hidden for an invitation
/// that may be junk.
class PnUIConferenceURLGadget : public PnUISingleViewGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<UxTextField>& label() const { return _label; }
    const Ref<PnUICallButton>& actionButton() const { return _actionButton; }
    std::optional<UxURL> conferenceURL() const;
    /// Opens the call with the desktop.
    void conferenceAction();

    Ref<UxView> control() const override;
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    Ref<UxView> _makeControlView(const PnViewController& controller);

    Ref<UxView> _controlView;
    Ref<UxTextField> _label;
    Ref<PnUICallButton> _actionButton;
};

}
