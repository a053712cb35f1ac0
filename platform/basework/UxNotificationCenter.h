#pragma once

#include "basework/UxObject.h"

#include <map>

namespace dayloom {

using UxNotificationName = std::string_view;

/// What a notification brings its observers. A plain value record.
struct UxNotification {
    UxNotificationName name;
    /// The sender; may be null.
    Ref<UxObject> object;
    std::map<std::string, std::string> userInfo;
    /// The text that a distributed notification carries as its object; none within the process.
    std::optional<std::string> objectString;
};

/// Delivers notifications within the process, synchronously on the posting thread, in the order of registration.
class UxNotificationCenter {
public:
    using Observer = std::function<void(const UxNotification&)>;

    UxNotificationCenter();
    ~UxNotificationCenter();

    static UxNotificationCenter& defaultCenter();

    /// Observes one sender, or every sender when it is null, until the handle ends.
    UxHandle addObserver(UxNotificationName name, const UxObject* sender, Observer observer);

    void post(const UxNotification& notification);
    void post(UxNotificationName name, UxObject* sender = nullptr);

private:
    struct Registry;
    std::shared_ptr<Registry> _registry;
};

/// Has the default centre call `function` (see `weakly`) for as long as `owner` lives.
template<class T, class Function>
void observe(T* owner, UxNotificationName name, const UxObject* sender, Function function)
{
    owner->own(UxNotificationCenter::defaultCenter().addObserver(name, sender, weakly(owner, std::move(function))));
}

}
