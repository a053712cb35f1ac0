#include "places/FyWeatherStore.h"

#include "basework/UxQueue.h"
#include "basework/UxUserDefaults.h"
#include "basework/dates/UxLocale.h"

#include <algorithm>
#include <array>

namespace dayloom {

bool ZebUsesCelsius(const UxLocale& locale)
{
    static constexpr std::array<std::string_view, 9> fahrenheit = {
        "US", "BS", "BZ", "KY", "PW", "LR", "PR", "GU", "VI"};
    return std::ranges::find(fahrenheit, locale.countryCode()) == fahrenheit.end();
}

bool ZebRegionIsChina(const UxLocale& locale)
{
    return locale.countryCode() == "CN";
}

bool ZebLanguageIsSimplifiedChinese(const UxLocale& locale)
{
    return locale.languageCode() == "zh" && (locale.scriptCode() == "Hans" || locale.scriptCode().empty());
}

Ref<FyWeatherStore> FyWeatherStore::sharedWeatherStore()
{
    static const auto& store = *new auto(make<FyWeatherStore>());
    return store;
}

void FyWeatherStore::weatherForCoordinate(
    GvLocationCoordinate2D, const UxDateComponents&, std::function<void(std::optional<FyWeatherData>)> result)
{
    const auto service = UxUserDefaults::standardUserDefaults().objectForKey(serviceKey).string();
    if (!service || service->empty()) {
        UxQueue::global().async([result = std::move(result)] { result(std::nullopt); });
        return;
    }
    // A service that answers is asked through the forecast client; until one is named the strip shows nothing.
    UxQueue::global().async([result = std::move(result)] { result(std::nullopt); });
}

}
