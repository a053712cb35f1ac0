#pragma once

#include "basework/UxObject.h"

namespace dayloom {

/// Facts about the user that their devices share. Here they are settings of the user, off until set.
class JvkSkyvaultKVStore : public UxObject {
public:
    static Ref<JvkSkyvaultKVStore> sharedSkyvaultKVStore();

    /// Whether a phone of the user has met a car over Bluetooth; the setting "HasConnectedToCarBluetooth" of the
    /// domain "com.vorlent.dayloom". Nothing guesses it.
    bool hasConnectedToCarBluetooth() const;
    void setHasConnectedToCarBluetooth(bool connected);
};

}
