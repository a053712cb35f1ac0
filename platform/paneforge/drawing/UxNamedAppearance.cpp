/*
 * Keeps appearances under a pair of bundle and name, behind one lock, so that they can be
 * registered and looked up from different threads.
 */
#include "paneforge/drawing/UxNamedAppearance.h"

#include <map>
#include <mutex>

namespace dayloom {
namespace {

std::mutex registryMutex;

// Call with `registryMutex` held, and keep holding it while using the map. It is built at the
// first call.
auto& registry()
{
    static std::map<std::pair<std::string, std::string>, Ref<UxAppearance>, std::less<>> appearances;
    return appearances;
}

}

void UxRegisterNamedAppearance(std::string_view bundle, std::string_view name, Ref<UxAppearance> appearance)
{
    const std::lock_guard lock(registryMutex);
    // A second registration under the same pair replaces the first.
    registry()[{std::string(bundle), std::string(name)}] = std::move(appearance);
}

Ref<UxAppearance> UxAppearanceNamed(std::string_view name, std::string_view bundle)
{
    const std::lock_guard lock(registryMutex);
    const auto found = registry().find(std::pair{std::string(bundle), std::string(name)});
    // Returns a reference of the caller's own, which stays valid if the entry is replaced later.
    return found == registry().end() ? nullptr : found->second;
}

}
