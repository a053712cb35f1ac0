#include "paneforge/windows/UxLayouts.h"

#include <map>
#include <mutex>

namespace dayloom {
namespace {

std::mutex registryMutex;

auto& registry()
{
    static auto& loaders = *new std::map<std::pair<std::string, std::string>, UxLayouts::Loader>;
    return loaders;
}

}

void UxLayouts::registerLayout(std::string_view bundle, std::string_view name, Loader loader)
{
    const std::lock_guard lock(registryMutex);
    registry()[{std::string(bundle), std::string(name)}] = std::move(loader);
}

bool UxLayouts::loadLayout(std::string_view bundle, std::string_view name, UxObject& owner)
{
    Loader loader;
    {
        const std::lock_guard lock(registryMutex);
        const auto found = registry().find({std::string(bundle), std::string(name)});
        if (found == registry().end())
            return false;
        loader = found->second;
    }
    return loader(owner);
}

}
