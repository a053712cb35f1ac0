#include "Dayloom/panels/DlmNewFeaturesContinueButton.h"

#include "basework/UxNotificationCenter.h"
#include "jvkit/JvkSplashScreenStrings.h"
#include "paneforge/drawing/UxControlTint.h"
#include "paneforge/drawing/UxNamedAppearance.h"
#include "paneforge/windows/UxApplication.h"

#include <mutex>

namespace dayloom {
namespace {

constexpr std::string_view graphiteAppearance = "NwtxButtonGraphite";
constexpr std::string_view blueAppearance = "NwtxButtonBlue";

/// The button's two looks: the page's light appearance, filled with blue or with graphite.
void registerAppearancesOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const auto light = make<UxAppearance>(UxAppearanceNameLight);
        UxRegisterNamedAppearance(DlmLibraryBundleIdentifier, blueAppearance,
            light->appearanceByApplyingTintColor(UxColor::withSRGB(0x24 / 255.0, 0x70 / 255.0, 0xe0 / 255.0)));
        UxRegisterNamedAppearance(DlmLibraryBundleIdentifier, graphiteAppearance,
            light->appearanceByApplyingTintColor(UxColor::withSRGB(0.5, 0.5, 0.53)));
    });
}

}

void DlmNewFeaturesContinueButton::init()
{
    UxButton::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setTitle(JvkSplashScreenStrings::continueButtonText());
    setAction(weakly(this, &DlmNewFeaturesContinueButton::_handleContinueButtonClick));
    setFocusRingType(UxFocusRingType::None);
    setFont(UxFont::systemFontOfSize(16));
    setKeyEquivalent("\r");
    _setButtonAppearanceTint();
    _tintObservation = UxNotificationCenter::defaultCenter().addObserver(UxControlTintDidChangeNotification, nullptr,
        weakly(this, &DlmNewFeaturesContinueButton::_setButtonAppearanceTint));
}

void DlmNewFeaturesContinueButton::_setButtonAppearanceTint()
{
    registerAppearancesOnce();
    const bool isGraphite = UxCurrentControlTint() == UxControlTint::Graphite;
    setAppearance(UxAppearanceNamed(isGraphite ? graphiteAppearance : blueAppearance, DlmLibraryBundleIdentifier));
}

void DlmNewFeaturesContinueButton::_handleContinueButtonClick()
{
    if (!_removeButtonBlock)
        return;
    _tintObservation.cancel();
    // The block usually takes the page, and this button with it, away.
    const auto block = _removeButtonBlock;
    block();
}

}
