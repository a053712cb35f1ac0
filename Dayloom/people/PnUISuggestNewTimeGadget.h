#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"

namespace dayloom {

class PnUIPopUpButton;
enum class JvkDateSummaryOptions;

/// The event's dates, while the user has proposed another time and waits for the organizer. No inspector of the
/// library makes it; a host that builds its own rows may, and fill its label, status picker and container.
class PnUISuggestNewTimeGadget : public PnUILabeledGadget, public PnUISummary {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUISummaryTextButton>& textField() const { return _textField; }
    const Ref<PnUIPopUpButton>& statusPicker() const { return _statusPicker; }
    void setStatusPicker(Ref<PnUIPopUpButton> picker) { _statusPicker = std::move(picker); }
    const Ref<UxView>& container() const { return _container; }
    void setContainer(Ref<UxView> container) { _container = std::move(container); }

    bool needsExpansion() const override { return false; }
    double baselineOffset() const override { return 0; }
    double pixelsBetweenLabelAndControl() const override { return 4; }
    Ref<UxView> control() const override { return _textField; }
    /// As the proposed-time summary's.
    bool isEditable() const override;
    /// While the user's proposal waits, and they have answered.
    bool shouldDisplay() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override
    {
        return PnChangeSummary{PnChangedParticipationStatus, PnChangedAttendeeAlternateTimeProposal};
    }
    void updateWithChanges(const PnChangeSummary* changes) override;
    std::optional<std::string> summaryString() const override;

private:
    std::string _dateSummary(JvkDateSummaryOptions options) const;

    Ref<PnUISummaryTextButton> _textField;
    Ref<PnUIPopUpButton> _statusPicker;
    Ref<UxView> _container;
};

}
