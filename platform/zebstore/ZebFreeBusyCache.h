#pragma once

#include "basework/UxObject.h"

#include <atomic>

namespace dayloom {

/// What the process knows of one account's free/busy server. Any thread may use it.
class ZebFreeBusyCache : public UxObject {
public:
    /// The same instance for as long as the process runs.
    static Ref<ZebFreeBusyCache> cacheForSourceIdentifier(const std::string& identifier);

    /// No, until the host that talks to the server says otherwise.
    bool isPrincipalConnected() const { return _isPrincipalConnected; }
    void setPrincipalConnected(bool connected) { _isPrincipalConnected = connected; }

private:
    std::atomic<bool> _isPrincipalConnected = false;
};

}
