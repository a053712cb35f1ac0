#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "pendra/PnForward.h"

namespace dayloom {

class PnUIPopUpButton;

/// The user's own reply to an invitation. Changing it never asks whether to tell the organizer of a decline.
class PnUIStatusGadget : public PnUILabeledGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUIPopUpButton>& statusPicker() const { return _statusPicker; }
    /// The icons of accepted, tentative and declined; null for the others.
    static Ref<UxImage> statusImageForStatus(PnParticipantStatus status);
    void statusChanged(UxMenuItem& sender);

    std::optional<std::string> labelString() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    double pixelsBetweenLabelAndControl() const override { return 4; }
    /// For an invitee whose reply is not pending, where the event lets them reply.
    bool isEditable() const override;
    bool shouldDisplay() const override;
    bool needsExpansion() const override { return false; }
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    void _addMenuItemForStatus(PnParticipantStatus status, const std::string& title);

    Ref<PnUIPopUpButton> _statusPicker;
};

}
