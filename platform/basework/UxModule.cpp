#include "basework/UxModule.h"

#include <dlfcn.h>
#include <map>
#include <mutex>

namespace dayloom {
namespace {

struct Loaded {
    void* interface = nullptr;
    std::string error;
};

Loaded open(const std::string& name, int interfaceVersion)
{
    const auto file = UxModule::fileName(name);
    // The folder is on the search path of every program that links the libraries, build tree and package alike.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        return {nullptr,
            "The " + name + " module (" + file + ") cannot be loaded: " + (reason ? reason : "not found")
                + ". It is installed with the library, in its lib/dayloom folder."};
    }
    const auto entry = reinterpret_cast<UxModuleEntry>(dlsym(handle, UxModuleEntryName));
    if (!entry)
        return {nullptr, "The " + name + " module (" + file + ") is no module of this library."};
    void* interface = entry(interfaceVersion);
    if (!interface)
        return {nullptr, "The " + name + " module (" + file + ") belongs to another version of the library."};
    return {interface, {}};
}

}

std::string UxModule::fileName(std::string_view name)
{
    return "libdayloom-" + std::string(name) + ".so";
}

void* UxModule::loadInterface(std::string_view name, int interfaceVersion, std::string* error)
{
    // Modules are never unloaded: their objects and threads may outlive any caller.
    static std::mutex mutex;
    static auto& modules = *new std::map<std::pair<std::string, int>, Loaded>;
    const std::lock_guard lock(mutex);
    std::pair key(std::string(name), interfaceVersion);
    auto found = modules.find(key);
    if (found == modules.end())
        found = modules.emplace(key, open(key.first, interfaceVersion)).first;
    if (!found->second.interface && error)
        *error = found->second.error;
    return found->second.interface;
}

}
