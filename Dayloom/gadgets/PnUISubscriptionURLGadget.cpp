/*
 * Shows a calendar's public address in a selectable field and offers it to sharing services
 * through a button. The address comes from the inspector each time it is needed, so the field, the
 * visibility test and the share button all draw on infoViewPublicURLString. A click builds a
 * picker for that URL with this gadget as its delegate, and the picker then asks the gadget which
 * services to list. The services are looked up once and shared by all instances.
 */
#include "Dayloom/gadgets/PnUISubscriptionURLGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/drawing/UxImage.h"

namespace dayloom {

void PnUISubscriptionURLGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _containerView = make<UxView>();
    _containerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _urlField = make<DlmLabel>();
    // Selectable, so that the address can be copied by hand as well as shared.
    _urlField->setSelectable(true);
    // Cutting the middle keeps both the host at the start and the end of the path readable.
    _urlField->cell()->setLineBreakMode(UxLineBreakMode::TruncatingMiddle);
    _urlField->setTranslatesAutoresizingMaskIntoConstraints(false);
    _containerView->addSubview(_urlField);

    _shareButton = make<UxButton>();
    _shareButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The action fires on the press rather than on the release, so the picker opens as a menu
    // would.
    _shareButton->sendActionOn(UxEventType::LeftMouseDown);
    _shareButton->setAction(weakly(this, &PnUISubscriptionURLGadget::shareButtonClicked));
    _shareButton->setImage(UxImage::imageNamed("UxShareTemplate"));
    _shareButton->setImagePosition(UxImagePosition::ImageOnly);
    _shareButton->setImageScaling(UxImageScaling::ProportionallyDown);
    _shareButton->setButtonType(UxButtonType::MomentaryPushIn);
    _shareButton->setControlSize(UxControlSize::Small);
    _shareButton->setBordered(true);
    _shareButton->setAccessibilityLabel(localizedString("Share"));
    _containerView->addSubview(_shareButton);

    // The address takes the room that the row has, and gives up its middle only where that is too little: a window
    // that keeps its size cuts it, one that follows its content widens for it.
    _urlField->setContentCompressionResistancePriority(
        UxLayoutPriorityWindowSizeStayPut - 1, UxLayoutOrientation::Horizontal);
    const UxLayoutViews views{{"_shareButton", _shareButton}, {"_urlField", _urlField}};
    // The button has a fixed width of 30, so the field absorbs all changes in the row's width.
    // Both are centred on one line.
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "H:|-(2)-[_urlField]-(5)-[_shareButton(==30)]|", views, {}, UxLayoutFormatOptions::AlignAllCenterY);
    // Two separate formats with open gaps make the container at least as tall as the taller of the
    // two views, without stretching either.
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(>=0)-[_urlField]-(>=0)-|", views);
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(>=0)-[_shareButton]-(>=0)-|", views);
    // The button is both the first and the last stop in the key view loop; the address field is
    // not one of its ends.
    setFirstKeyView(_shareButton);
    setLastKeyView(_shareButton);
}

std::optional<std::string> PnUISubscriptionURLGadget::infoViewPublicURLString() const
{
    const auto inspector = as<PnCalendarInspecting>(viewController());
    return inspector ? inspector->infoViewPublicURLString() : std::nullopt;
}

void PnUISubscriptionURLGadget::shareButtonClicked()
{
    const auto text = infoViewPublicURLString();
    // A missing text and a text that does not parse as a URL both end up empty here and are only
    // logged.
    const auto url = text ? UxURL::withString(*text) : std::nullopt;
    if (!url) {
        ZebLog(DlmSharedUx_Log, ZebLogLevel::Error, "Calendar Sharing: Share button clicked with no URL!");
        return;
    }
    // Held in a member so that the picker outlives this call. Another click replaces it.
    _sharingServicePicker = make<UxSharingServicePicker>(UxSharingService::Items{*url});
    // The delegate is set before the picker shows, since it supplies the list of services.
    _sharingServicePicker->setDelegate(refTo(this));
    _sharingServicePicker->showRelativeToRect({}, _shareButton, UxRectEdge::MinY);
}

const std::vector<Ref<UxSharingService>>& PnUISubscriptionURLGadget::publicURLSharingServices()
{
    // The lookup runs on the first call only. A service unavailable at that moment stays out of
    // the list for the life of the process.
    static const auto services = [] {
        std::vector<Ref<UxSharingService>> offered;
        for (const auto name : {UxSharingServiceNameComposeEmail, UxSharingServiceNameComposeMessage,
                 UxSharingServiceNamePostOnFacebook}) {
            if (auto service = UxSharingService::sharingServiceNamed(name))
                offered.push_back(std::move(service));
        }
        return offered;
    }();
    return services;
}

std::optional<std::string> PnUISubscriptionURLGadget::menuItemTitleForSharingService(const UxSharingService& service)
{
    // Only e-mail gets a title of its own; no value means that the service keeps its usual one.
    if (service.name() == UxSharingServiceNameComposeEmail)
        return localizedString("Email Link to Calendar");
    return std::nullopt;
}

std::vector<Ref<UxSharingService>> PnUISubscriptionURLGadget::servicesForShareButtonMenu()
{
    const auto& services = publicURLSharingServices();
    for (const auto& service : services) {
        // The parameter is set on the shared service objects, not on copies. The returned vector
        // is new, but it refers to the same services, so the titles stay set for every later user
        // of the list. Calling this again just sets them anew.
        if (const auto title = menuItemTitleForSharingService(*service))
            service->setParameter(std::string(UxSharingServiceParametersMenuItemCustomTitleKey), *title);
    }
    return services;
}

std::optional<std::string> PnUISubscriptionURLGadget::labelString() const
{
    return localizedString("Calendar URL", "URL");
}

Ref<UxView> PnUISubscriptionURLGadget::control() const
{
    return _containerView;
}

Ref<UxView> PnUISubscriptionURLGadget::viewForBaselineAlignment() const
{
    // The row's label lines up with the text of the address, not with the container around it.
    return _urlField;
}

bool PnUISubscriptionURLGadget::shouldDisplay() const
{
    // Having an address is not enough: the calendar must also be a subscription or be shared
    // publicly.
    const auto inspector = as<PnCalendarInspecting>(viewController());
    return inspector && infoViewPublicURLString()
        && (inspector->isCalendarPubSub() || inspector->isCalendarPublicallyShared());
}

void PnUISubscriptionURLGadget::updateWithChanges(const PnChangeSummary*)
{
    _urlField->setStringValue(infoViewPublicURLString().value_or(""));
}

// The proposed services are ignored, so the picker lists the fixed set whatever the system
// suggests for the URL.
std::vector<Ref<UxSharingService>> PnUISubscriptionURLGadget::sharingServicePickerSharingServicesForItems(
    UxSharingServicePicker&, const UxSharingService::Items&, std::vector<Ref<UxSharingService>>)
{
    return publicURLSharingServices();
}

}
