#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDateComponents.h"
#include "zebcore/GvLocation.h"

#include <functional>

namespace dayloom {

class UxLocale;

/// Whether the locale reads temperatures in degrees Celsius: everywhere but the United States and a few others.
bool ZebUsesCelsius(const UxLocale& locale);
bool ZebRegionIsChina(const UxLocale& locale);
bool ZebLanguageIsSimplifiedChinese(const UxLocale& locale);

/// The weather expected at a place and time, in the unit of the current locale.
struct FyWeatherData {
    static constexpr double missing = -9999.0;

    double temperatureBasedOnLocale = missing;
    double temperatureHighBasedOnLocale = missing;
    double temperatureLowBasedOnLocale = missing;
    /// The name of the condition's picture among the library's images; empty when there is none.
    std::string imageName;
    std::string conditionLocalizedString;
};

/// Forecasts from the service that the user names in the setting "DlmForecastServiceURL", which speaks as Open-Meteo
/// does. Without one there is no weather, and nothing stands in for it.
class FyWeatherStore : public UxObject {
public:
    static Ref<FyWeatherStore> sharedWeatherStore();

    /// Answers once, on any thread: none without a service, when it has no forecast for then, or when it fails, stalls
    /// for ten seconds or sends more than half a megabyte.
    void weatherForCoordinate(GvLocationCoordinate2D coordinate, const UxDateComponents& date,
        std::function<void(std::optional<FyWeatherData>)> result);

    static constexpr std::string_view serviceKey = "DlmForecastServiceURL";
    /// How long a silent service is waited for; ten seconds unless set.
    static void setTimeout(double seconds);
};

}
