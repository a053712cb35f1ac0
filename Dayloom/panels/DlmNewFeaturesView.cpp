#include "Dayloom/panels/DlmNewFeaturesView.h"

#include "Dayloom/DlmLabel.h"
#include "jvkit/JvkSplashScreenStrings.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"
#include "zebdraw/ZebDrawColorUtils.h"

namespace dayloom {
namespace {

constexpr double paragraphWidth = 224;
constexpr UxColor systemGray = UxColor::withSRGB(0.557, 0.557, 0.576);

}

void DlmNewFeaturesView::init(UxRect frame)
{
    UxView::init(frame);
    // The page is white in either palette, so its texts take the light appearance's colours.
    setAppearance(make<UxAppearance>(UxAppearanceNameLight));
    layer()->setBackgroundColor(UxColor::whiteColor());

    const auto content = make<UxView>(frame);
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto title =
        _textLabelWithString(JvkSplashScreenStrings::title(), UxFont::systemFontOfSize(36, UxFontWeight::Light));
    const auto suggestions =
        _textLabelWithString(JvkSplashScreenStrings::suggestedEventsFeatureText(), UxFont::systemFontOfSize(13));
    const auto leaving = _textLabelWithString(
        JvkSplashScreenStrings::timeToLeaveAndAutomaticGeocodingFeatureText(), UxFont::systemFontOfSize(13));
    for (const auto& paragraph : {suggestions, leaving}) {
        paragraph->setPreferredMaxLayoutWidth(paragraphWidth);
        paragraph->setAlignment(UxTextAlignment::Center);
    }
    const auto configuration =
        _textLabelWithString(JvkSplashScreenStrings::configurationText(), UxFont::systemFontOfSize(13));
    configuration->setAlignment(UxTextAlignment::Center);
    configuration->cell()->setLineBreakMode(UxLineBreakMode::Clipping);
    const auto mail = _viewForIconWithName("mail");
    const auto location = _viewForIconWithName("location");
    _continueButton = make<DlmNewFeaturesContinueButton>();

    content->addSubview(title);
    content->addSubview(suggestions);
    content->addSubview(leaving);
    content->addSubview(mail);
    content->addSubview(location);
    addSubview(configuration);
    content->addSubview(_continueButton);
    addSubview(content);

    addConstraints({
        content->heightAnchor().constraintEqualToConstant(398),
        content->widthAnchor().constraintEqualTo(widthAnchor()),
        content->centerXAnchor().constraintEqualTo(centerXAnchor()),
        content->centerYAnchor().constraintEqualTo(centerYAnchor(), -12),
        title->lastBaselineAnchor().constraintEqualTo(content->topAnchor(), 39),
        title->centerXAnchor().constraintEqualTo(content->centerXAnchor()),
        title->heightAnchor().constraintGreaterThanOrEqualToConstant(49),
        suggestions->firstBaselineAnchor().constraintEqualTo(content->topAnchor(), 179),
        suggestions->trailingAnchor().constraintEqualTo(content->centerXAnchor(), -21.5),
        leaving->firstBaselineAnchor().constraintEqualTo(content->topAnchor(), 179),
        leaving->leadingAnchor().constraintEqualTo(suggestions->trailingAnchor(), 49),
        mail->topAnchor().constraintEqualTo(title->lastBaselineAnchor(), 62),
        mail->centerXAnchor().constraintEqualTo(suggestions->centerXAnchor()),
        location->topAnchor().constraintEqualTo(title->lastBaselineAnchor(), 62),
        location->centerXAnchor().constraintEqualTo(leaving->centerXAnchor()),
        configuration->bottomAnchor().constraintEqualTo(bottomAnchor(), -43),
        configuration->centerXAnchor().constraintEqualTo(centerXAnchor()),
        _continueButton->topAnchor().constraintEqualTo(leaving->lastBaselineAnchor(), 100, UxLayoutPriorityDefaultLow),
        _continueButton->bottomAnchor().constraintLessThanOrEqualTo(configuration->topAnchor(), -20),
        content->bottomAnchor().constraintGreaterThanOrEqualTo(_continueButton->bottomAnchor(), 5),
        _continueButton->centerXAnchor().constraintEqualTo(content->centerXAnchor()),
        _continueButton->heightAnchor().constraintGreaterThanOrEqualToConstant(52),
        _continueButton->widthAnchor().constraintGreaterThanOrEqualToConstant(178),
        widthAnchor().constraintGreaterThanOrEqualTo(title->widthAnchor(), 30),
        widthAnchor().constraintGreaterThanOrEqualTo(configuration->widthAnchor(), 30),
    });
}

std::function<void()> DlmNewFeaturesView::removalBlock() const
{
    return _continueButton ? _continueButton->removeButtonBlock() : nullptr;
}

void DlmNewFeaturesView::setRemovalBlock(std::function<void()> block)
{
    if (_continueButton)
        _continueButton->setRemoveButtonBlock(std::move(block));
}

bool DlmNewFeaturesView::validateMenuItem(const UxMenuItem& item)
{
    if (item.actionName() == "openAccountsSettings:")
        return true;
    if (item.actionName() == "toggleFullScreen:")
        return window() && UxWindowValidateUserInterfaceItem(*window(), item);
    return false;
}

Ref<DlmLabel> DlmNewFeaturesView::_textLabelWithString(std::string text, const UxFont& font)
{
    const auto label = make<DlmLabel>();
    label->setStringValue(std::move(text));
    label->setFont(font);
    label->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    return label;
}

Ref<UxImageView> DlmNewFeaturesView::_viewForIconWithName(std::string_view name)
{
    const auto image = UxImage::imageNamed(name);
    const auto view =
        UxImageView::withImage(image ? ZebDrawColorUtils::imageFromColor(systemGray, image, image->size()) : nullptr);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

}
