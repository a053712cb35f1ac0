/*
 * Reads and writes one flag in the defaults of a fixed domain; the shared object holds no state of
 * its own.
 */
#include "jvkit/JvkSkyvaultKVStore.h"

#include "basework/UxUserDefaults.h"

namespace dayloom {
namespace {

constexpr std::string_view carKey = "HasConnectedToCarBluetooth";

UxUserDefaults sharedDefaults()
{
    return UxUserDefaults("com.vorlent.dayloom");
}

}

Ref<JvkSkyvaultKVStore> JvkSkyvaultKVStore::sharedSkyvaultKVStore()
{
    // Never deleted, so the store stays usable while other statics are destroyed at exit.
    static const auto& store = *new auto(make<JvkSkyvaultKVStore>());
    return store;
}

bool JvkSkyvaultKVStore::hasConnectedToCarBluetooth() const
{
    return sharedDefaults().boolForKey(carKey);
}

void JvkSkyvaultKVStore::setHasConnectedToCarBluetooth(bool connected)
{
    sharedDefaults().setObjectForKey(connected ? UxPropertyList(true) : UxPropertyList(), carKey);
}

}
