/*
 * Declares the row of reply buttons and ties each button to the participant status that it sets.
 */
#pragma once

#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"

namespace dayloom {

/// The replies to an invitation that the user has not answered yet. Each is committed at once.
class PnUIAcceptMaybeDeclineGadget : public PnUIThreeButtonGadget {
public:
    bool shouldDisplay() const override;
    Title firstButtonTitle() const override;
    Title secondButtonTitle() const override;
    Title thirdButtonTitle() const override;
    // The optional title is dereferenced unchecked, which holds as long as firstButtonTitle
    // returns text in every case, as it does here. The same goes for the other two lists.
    Titles firstButtonTitles() const override { return {*firstButtonTitle()}; }
    Titles secondButtonTitles() const override { return {*secondButtonTitle()}; }
    Titles thirdButtonTitles() const override { return {*thirdButtonTitle()}; }
    // Title and status are matched by position alone, so reordering the titles means reordering
    // these too: Maybe sets Tentative, Decline sets Declined, Accept sets Accepted.
    void firstButtonClicked() override { _reply(PnParticipantStatus::Tentative); }
    void secondButtonClicked() override { _reply(PnParticipantStatus::Declined); }
    void thirdButtonClicked() override { _reply(PnParticipantStatus::Accepted); }

private:
    void _reply(PnParticipantStatus status);
};

}
