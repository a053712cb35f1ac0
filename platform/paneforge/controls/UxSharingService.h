#pragma once

#include "basework/UxObject.h"
#include "basework/UxURL.h"

#include <map>

namespace dayloom {

class UxImage;

using UxSharingServiceName = std::string_view;
inline constexpr UxSharingServiceName UxSharingServiceNameComposeEmail = "UxSharingServiceNameComposeEmail";
inline constexpr UxSharingServiceName UxSharingServiceNameComposeMessage = "UxSharingServiceNameComposeMessage";
inline constexpr UxSharingServiceName UxSharingServiceNamePostOnFacebook = "UxSharingServiceNamePostOnFacebook";

/// The key of `parameters` under which a title for menus replaces the service's own.
inline constexpr std::string_view UxSharingServiceParametersMenuItemCustomTitleKey =
    "UxSharingServiceParametersMenuItemCustomTitleKey";

/// A way of passing links on. E-mail goes through the desktop's mail program; a host provides the others by
/// registering them.
class UxSharingService : public UxObject {
public:
    using Items = std::vector<UxURL>;
    /// Answers whether the items were passed on.
    using Perform = std::function<bool(const Items& items)>;

    void init(std::string name, std::string title, Ref<UxImage> image, Perform perform);

    /// The service of that name, as the host registered it or the desktop offers it; null when neither does.
    static Ref<UxSharingService> sharingServiceNamed(UxSharingServiceName name);
    /// Replaces any service of the same name; null removes none.
    static void registerSharingService(const Ref<UxSharingService>& service);
    static void unregisterSharingService(UxSharingServiceName name);
    /// Every service that can take the items: e-mail first, then the host's in the order it registered them.
    static std::vector<Ref<UxSharingService>> sharingServicesForItems(const Items& items);

    const std::string& name() const { return _name; }
    const std::string& title() const { return _title; }
    const Ref<UxImage>& image() const { return _image; }
    /// The title that menus show.
    std::string menuItemTitle() const;
    const std::map<std::string, std::string>& parameters() const { return _parameters; }
    void setParameter(std::string key, std::string value) { _parameters[std::move(key)] = std::move(value); }

    bool canPerformWithItems(const Items& items) const { return !items.empty(); }
    bool performWithItems(const Items& items) const;

private:
    std::map<std::string, std::string> _parameters;
    std::string _name;
    std::string _title;
    Ref<UxImage> _image;
    Perform _perform;
};

}
