/*
 * Hands out one shared module object and counts the requests for it.
 */
#include "ProbeModule.h"

#include <atomic>

namespace {

std::atomic<int> timesAsked = 0;

class Module final : public dayloom::ProbeModule {
public:
    int timesAsked() const override { return ::timesAsked; }
};

}

extern "C" __attribute__((visibility("default"))) void* dayloom_module_interface(int interfaceVersion)
{
    static Module module;
    // Counted before the version check, so a request for version 2 gets null but still counts.
    ++timesAsked;
    return interfaceVersion == dayloom::ProbeModule::interfaceVersion ? static_cast<dayloom::ProbeModule*>(&module)
                                                                      : nullptr;
}
