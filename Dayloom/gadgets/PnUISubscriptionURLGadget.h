#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "paneforge/controls/UxSharingServicePicker.h"

namespace dayloom {

class DlmLabel;
class UxButton;

/// The public address of a calendar that is subscribed to or published, with a button that passes it on.
class PnUISubscriptionURLGadget : public PnUILabeledGadget, public UxSharingServicePickerDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<DlmLabel>& urlField() const { return _urlField; }
    const Ref<UxButton>& shareButton() const { return _shareButton; }
    /// The picker of the last click, kept while it shows.
    const Ref<UxSharingServicePicker>& sharingServicePicker() const { return _sharingServicePicker; }
    std::optional<std::string> infoViewPublicURLString() const;
    void shareButtonClicked();

    /// E-mail, messages and the social network, those that there are, in this order. Made once.
    static const std::vector<Ref<UxSharingService>>& publicURLSharingServices();
    static std::optional<std::string> menuItemTitleForSharingService(const UxSharingService& service);
    /// The services, with the titles of `menuItemTitleForSharingService` in their parameters.
    static std::vector<Ref<UxSharingService>> servicesForShareButtonMenu();

    std::optional<std::string> labelString() const override;
    Ref<UxView> control() const override;
    Ref<UxView> viewForBaselineAlignment() const override;
    double pixelsBetweenLabelAndControl() const override { return 5; }
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

    std::vector<Ref<UxSharingService>> sharingServicePickerSharingServicesForItems(UxSharingServicePicker& picker,
        const UxSharingService::Items& items, std::vector<Ref<UxSharingService>> proposed) override;

private:
    Ref<UxView> _containerView;
    Ref<DlmLabel> _urlField;
    Ref<UxButton> _shareButton;
    Ref<UxSharingServicePicker> _sharingServicePicker;
};

}
