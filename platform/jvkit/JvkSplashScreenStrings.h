#pragma once

#include <string>

namespace dayloom {

/// The texts of the page that presents what is new, in the current language.
class JvkSplashScreenStrings {
public:
    static std::string title();
    static std::string suggestedEventsFeatureText();
    static std::string timeToLeaveAndAutomaticGeocodingFeatureText();
    /// Where the features can be switched off.
    static std::string configurationText();
    static std::string continueButtonText();
};

}
