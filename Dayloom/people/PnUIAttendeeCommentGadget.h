#pragma once

#include "Dayloom/Pendraview/PnUISingleTextFieldGadget.h"

namespace dayloom {

/// For the organizer: what the invitees wrote with their replies and the new times they proposed, one after another.
class PnUIAttendeeCommentGadget : public PnUISingleTextFieldGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    double maxHeight() const override { return heightOfLines(viewController(), 10); }
    bool shouldDisplay() const override { return _cachedShouldDisplay; }
    bool isEditable() const override { return false; }
    void setObject(const Ref<PnObject>& object) override;
    void updateWithChanges(const PnChangeSummary* changes) override;

    /// The invitees who wrote something of their own or proposed a time, in the event's order.
    const std::vector<Ref<PnAttendee>>& cachedParticipantsWithComment() const { return _cachedParticipantsWithComment; }
    /// None when nobody did.
    std::optional<UxAttributedString> currentComments() const;

private:
    void _refreshCachedProperties();

    bool _cachedShouldDisplay = false;
    std::vector<Ref<PnAttendee>> _cachedParticipantsWithComment;
};

}
