/*
 * Keeps the host's sharing services in one list for the whole process, and finds, orders and runs
 * them. The e-mail service need not be registered: it is made on demand, and a registered service
 * of the same name takes its place. Listing filters by the items, and performing checks them again
 * before calling the service's function.
 */
#include "paneforge/controls/UxSharingService.h"

#include "basework/UxFormat.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxWorkspace.h"

#include <algorithm>

namespace dayloom {
namespace {

std::vector<Ref<UxSharingService>>& registeredServices()
{
    static std::vector<Ref<UxSharingService>> services;
    return services;
}

/// A new message in the desktop's mail program, with the links as its body.
Ref<UxSharingService> mailService()
{
    return make<UxSharingService>(std::string(UxSharingServiceNameComposeEmail), localizedString("Email"),
        UxImage::imageNamed("UxShareViaEmail"), [](const UxSharingService::Items& items) {
            std::string body;
            for (const auto& item : items)
                body += (body.empty() ? "" : "\n") + item.absoluteString();
            // Links may hold characters such as & or #, which would end the body early, so the
            // joined text is encoded as a whole.
            const auto url = UxURL::withString("mailto:?body=" + addingPercentEncoding(body));
            return url && UxWorkspace::sharedWorkspace()->openURL(*url);
        });
}

}

void UxSharingService::init(std::string name, std::string title, Ref<UxImage> image, Perform perform)
{
    _name = std::move(name);
    _title = std::move(title);
    _image = std::move(image);
    _perform = std::move(perform);
}

Ref<UxSharingService> UxSharingService::sharingServiceNamed(UxSharingServiceName name)
{
    const auto& services = registeredServices();
    const auto found =
        std::find_if(services.begin(), services.end(), [&](const auto& service) { return service->name() == name; });
    if (found != services.end())
        return *found;
    // The mail service is made anew on each call, so a parameter set on one result is not found on
    // the next.
    return name == UxSharingServiceNameComposeEmail ? mailService() : nullptr;
}

void UxSharingService::registerSharingService(const Ref<UxSharingService>& service)
{
    if (!service)
        return;
    // Removing first keeps names unique, and moves a service that is registered again to the end
    // of the list.
    unregisterSharingService(service->name());
    registeredServices().push_back(service);
}

void UxSharingService::unregisterSharingService(UxSharingServiceName name)
{
    std::erase_if(registeredServices(), [&](const auto& service) { return service->name() == name; });
}

std::vector<Ref<UxSharingService>> UxSharingService::sharingServicesForItems(const Items& items)
{
    // With A, a host's e-mail service and B registered, the result is e-mail, A, B: the lookup
    // puts e-mail first and the loop skips it, so that it is not listed twice.
    std::vector<Ref<UxSharingService>> services{sharingServiceNamed(UxSharingServiceNameComposeEmail)};
    for (const auto& service : registeredServices()) {
        if (service->name() != UxSharingServiceNameComposeEmail)
            services.push_back(service);
    }
    std::erase_if(services, [&](const auto& service) { return !service->canPerformWithItems(items); });
    return services;
}

std::string UxSharingService::menuItemTitle() const
{
    const auto custom = _parameters.find(std::string(UxSharingServiceParametersMenuItemCustomTitleKey));
    return custom != _parameters.end() ? custom->second : _title;
}

bool UxSharingService::performWithItems(const Items& items) const
{
    // A service without a function answers false, where calling an empty std::function would
    // throw.
    return canPerformWithItems(items) && _perform && _perform(items);
}

}
