#include "basework/UxBundle.h"

#include "basework/UxFormat.h"
#include "basework/UxSharedSetting.h"

#include <QCoreApplication>

namespace dayloom {
namespace {

auto& identifierSetting()
{
    static auto& setting = *new UxSharedSetting<std::optional<std::string>>(std::nullopt);
    return setting;
}

auto& bundleURLSetting()
{
    static auto& setting = *new UxSharedSetting<std::optional<UxURL>>(std::nullopt);
    return setting;
}

}

UxURL UxBundle::mainBundleURL()
{
    if (auto url = bundleURLSetting().get())
        return *url;
    return UxURL::fileURLWithPath(QCoreApplication::applicationFilePath().toStdString());
}

void UxBundle::setMainBundleURL(const std::optional<UxURL>& url)
{
    bundleURLSetting().set(url);
}

std::optional<std::string> UxBundle::mainBundleIdentifier()
{
    return identifierSetting().get();
}

void UxBundle::setMainBundleIdentifier(const std::optional<std::string>& identifier)
{
    identifierSetting().set(identifier);
}

std::string UxBundle::mainBundleLocalizedString(std::string_view key, std::string_view defaultText)
{
    return localizedString(key, defaultText, "Application");
}

}
