#pragma once

#include <string>
#include <string_view>

namespace dayloom {

/// The one function that a module exports: its interface when `interfaceVersion` is the one it was built for, null
/// otherwise. It is called once per process.
using UxModuleEntry = void* (*)(int interfaceVersion);
inline constexpr const char* UxModuleEntryName = "dayloom_module_interface";

/// A back end that the libraries carry as a shared object of its own, `libdayloom-NAME.so`, in the `lib/dayloom`
/// folder of the build tree and of the installed package. It is loaded on first use, so that a host maps the sound
/// device's, the network's or the keyring's libraries only once it plays, fetches or asks for a password.
class UxModule {
public:
    /// The module's interface, loaded once per process, from any thread; the same pointer every time, kept until the
    /// process ends. Null, with a sentence that names the module in `error`, when it is missing or of another version;
    /// a failure is remembered too. `Interface` names its `interfaceVersion`.
    template<class Interface>
    static Interface* load(std::string_view name, std::string* error = nullptr)
    {
        return static_cast<Interface*>(loadInterface(name, Interface::interfaceVersion, error));
    }

    /// The file that the module of this name is loaded from, as the dynamic loader looks for it.
    static std::string fileName(std::string_view name);

private:
    static void* loadInterface(std::string_view name, int interfaceVersion, std::string* error);
};

}
