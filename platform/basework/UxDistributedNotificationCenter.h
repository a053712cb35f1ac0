#pragma once

#include "basework/UxNotificationCenter.h"

namespace dayloom {

/// Delivers notifications to every process of the user's desktop, this one included, on a later turn of the main
/// thread. They travel as D-Bus signals; without a bus they stay within the process. The connection is made in the
/// background on first use, so no call waits for it; once it is made, the centre hears what others post.
class UxDistributedNotificationCenter {
public:
    /// An empty address means no bus.
    explicit UxDistributedNotificationCenter(std::string busAddress);
    ~UxDistributedNotificationCenter();

    static UxDistributedNotificationCenter& defaultCenter();

    UxHandle addObserver(UxNotificationName name, UxNotificationCenter::Observer observer);
    /// Safe on any thread. The object, when there is one, is text, as the other processes read it.
    void post(UxNotificationName name, const std::map<std::string, std::string>& userInfo = {},
        const std::optional<std::string>& object = std::nullopt);
    /// Waits until the bus has taken what this process posted, and until the centre hears what others post; for a
    /// program that posts and ends, or that starts one that posts. Not on the main thread.
    void flush();

private:
    struct Link;
    std::shared_ptr<Link> _link;
};

/// The address of the desktop's session bus; empty where there is none, or where the environment says it is disabled.
std::string UxDesktopBusAddress();

/// Has the default distributed centre call `function` (see `weakly`) for as long as `owner` lives.
template<class T, class Function>
void observeDistributed(T* owner, UxNotificationName name, Function function)
{
    owner->own(UxDistributedNotificationCenter::defaultCenter().addObserver(name, weakly(owner, std::move(function))));
}

}
