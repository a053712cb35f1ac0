/*
 * Turns a module's name and version into the interface pointer that its shared object hands out.
 * The loader keeps a process-wide table; on a miss it has the dynamic loader's search folders
 * looked through for the file, loads that and calls its one entry function. Success and failure
 * are both stored in the table, so a later request gets the same answer without a new search. One
 * mutex covers the table and the loading, so threads that ask at the same time wait for each
 * other.
 */
#include "basework/UxModule.h"

#include <cstddef>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace dayloom {
namespace {

struct Loaded {
    void* interface = nullptr;
    std::string error;
};

/// The folders that the program, or the library that holds this code, finds its libraries in: the package gives it
/// the modules' folder. They are searched here, since the sanitizers' dynamic loaders search on behalf of
/// themselves.
std::vector<std::string> searchPath()
{
    Dl_info self{};
    void* handle = nullptr;
    // RTLD_NOLOAD only gives a handle to what is already mapped, so this never loads a second
    // copy.
    if (dladdr(reinterpret_cast<void*>(&searchPath), &self) && self.dli_fname && *self.dli_fname)
        handle = dlopen(self.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        handle = dlopen(nullptr, RTLD_LAZY);
    std::vector<std::string> folders;
    Dl_serinfo size{};
    if (!handle || dlinfo(handle, RTLD_DI_SERINFOSIZE, &size) != 0)
        return folders;
    // Elements of max_align_t give the alignment that the structure needs, and the extra one
    // rounds up: 100 bytes at 16 an element make 7 elements, or 112 bytes.
    std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
    // The second query reads the size and count from the buffer itself, so the first answer must
    // be copied in before it.
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *info = size;
    if (dlinfo(handle, RTLD_DI_SERINFO, info) != 0)
        return folders;
    for (unsigned index = 0; index < info->dls_cnt; ++index)
        folders.emplace_back(info->dls_serpath[index].dls_name);
    return folders;
}

Loaded open(const std::string& name, int interfaceVersion)
{
    const auto file = UxModule::fileName(name);
    const auto failure = [&](std::string why) {
        return Loaded{nullptr, "The " + name + " module (" + file + ") " + why};
    };
    std::string path;
    // With an error code, a folder that is absent or unreadable counts as not holding the file
    // instead of throwing.
    std::error_code error;
    for (const auto& folder : searchPath()) {
        if (std::filesystem::is_regular_file(folder + "/" + file, error)) {
            path = folder + "/" + file;
            break;
        }
    }
    if (path.empty())
        return failure("is missing. It is installed with the library, in its lib/dayloom folder.");
    // RTLD_NOW resolves the functions here, so an unresolved one becomes a failure text rather
    // than a crash at a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        return failure("cannot be loaded from " + path + ": " + (reason ? reason : "unknown error") + ".");
    }
    const auto entry = reinterpret_cast<UxModuleEntry>(dlsym(handle, UxModuleEntryName));
    if (!entry)
        return failure("at " + path + " is no module of this library.");
    void* interface = entry(interfaceVersion);
    if (!interface)
        return failure("at " + path + " belongs to another version of the library.");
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
    // Allocated and never deleted, so it can still be used while static objects are destroyed at
    // exit.
    static auto& modules = *new std::map<std::pair<std::string, int>, Loaded>;
    const std::lock_guard lock(mutex);
    std::pair key(std::string(name), interfaceVersion);
    auto found = modules.find(key);
    if (found == modules.end())
        found = modules.emplace(key, open(key.first, interfaceVersion)).first;
    // A caller's text is left untouched on success.
    if (!found->second.interface && error)
        *error = found->second.error;
    return found->second.interface;
}

}
