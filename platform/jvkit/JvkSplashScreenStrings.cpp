/*
 * Hands each text of the page to the localization lookup as a fixed key with its English wording;
 * nothing is kept here, so every call looks the text up again.
 */
#include "jvkit/JvkSplashScreenStrings.h"

#include "basework/UxFormat.h"

namespace dayloom {

std::string JvkSplashScreenStrings::title()
{
    return localizedString("SPLASH_TITLE", "What’s New in Calendar");
}

std::string JvkSplashScreenStrings::suggestedEventsFeatureText()
{
    return localizedString("SPLASH_SUGGESTED_EVENTS",
        "Dates found in your mail, such as bookings and invitations, appear as suggested events that you can add "
        "with one click.");
}

std::string JvkSplashScreenStrings::timeToLeaveAndAutomaticGeocodingFeatureText()
{
    return localizedString("SPLASH_TIME_TO_LEAVE",
        "Type a place and Calendar finds its address. An alert tells you when to leave, with the time it takes to "
        "get there.");
}

std::string JvkSplashScreenStrings::configurationText()
{
    // "These" means the features that the two texts above describe, so the sentence makes sense
    // only when shown after them.
    return localizedString("SPLASH_CONFIGURATION", "You can turn these off at any time in Accounts settings.");
}

std::string JvkSplashScreenStrings::continueButtonText()
{
    return localizedString("SPLASH_CONTINUE", "Continue");
}

}
