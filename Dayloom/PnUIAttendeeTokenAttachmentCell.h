#pragma once

#include "Dayloom/PnUITokenAttachmentCell.h"
#include "pendra/PnForward.h"
#include "zebstore/ZebFreeBusyType.h"

namespace dayloom {

/// The token of an invitee or a room, whose icon tells its reply and, before one, what its calendar says of its time.
/// One without an address is incomplete.
class PnUIAttendeeTokenAttachmentCell : public PnUITokenAttachmentCell {
public:
    /// Kept for the gadgets; the drawing does not look at them.
    bool isExpanded() const { return _isExpanded; }
    void setIsExpanded(bool value) { _isExpanded = value; }
    bool isConnected() const { return _isConnected; }
    void setIsConnected(bool value) { _isConnected = value; }

    bool attendeeHasAddress() const { return _attendeeHasAddress; }
    Ref<PnParticipant> participant() const;
    /// As the field's delegate answers it.
    ZebFreeBusyType freeBusyType() const;

    void setRepresentedObject(Ref<UxObject> object) override;
    bool isCompletedToken() const override { return _attendeeHasAddress; }
    Ref<UxImage> imageForRepresentedObject() const override;
    std::string stringForRepresentedObject() const override;
    bool shouldShowToken() const override;

private:
    Ref<PnEvent> _event() const;

    bool _attendeeHasAddress = false;
    bool _isExpanded = false;
    bool _isConnected = false;
};

}
