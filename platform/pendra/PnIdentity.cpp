#include "basework/UxString.h"
#include "pendra/PnObjectPrivate.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

std::optional<std::string> addressOf(const PnIdentity& identity, field::Text field, std::string_view scheme)
{
    if (const auto address = get(identity, field))
        return address;
    const auto url = identity.URL();
    return url && url->scheme() == scheme ? noneIfEmpty(removingPercentEncoding(url->resourceSpecifier()))
                                          : std::nullopt;
}

void setAddress(
    PnIdentity& identity, field::Text field, const std::string& scheme, const std::optional<std::string>& address)
{
    set(identity, field, noneIfEmpty(address));
    if (noneIfEmpty(address) && !identity.URL())
        identity.setURL(UxURL::withString(scheme + ':' + addingPercentEncoding(*address, "@+'()*")));
}

}

std::optional<std::string> PnIdentity::name() const
{
    return get(*this, field::name);
}

void PnIdentity::setName(const std::optional<std::string>& name)
{
    set(*this, field::name, name);
}

std::optional<UxURL> PnIdentity::URL() const
{
    return get(*this, field::url);
}

void PnIdentity::setURL(const std::optional<UxURL>& url)
{
    set(*this, field::url, url);
}

std::optional<std::string> PnIdentity::emailAddress() const
{
    return addressOf(*this, field::email, "mailto");
}

void PnIdentity::setEmailAddress(const std::optional<std::string>& address)
{
    setAddress(*this, field::email, "mailto", address);
}

std::optional<std::string> PnIdentity::phoneNumber() const
{
    return addressOf(*this, field::phone, "tel");
}

void PnIdentity::setPhoneNumber(const std::optional<std::string>& number)
{
    setAddress(*this, field::phone, "tel", number);
}

bool PnIdentity::isCurrentUser() const
{
    if (get(*this, field::currentUser))
        return true;
    const auto source = sourceOf(*this);
    const auto url = URL();
    return source && url && std::ranges::count(source->ownerAddresses(), lowercased(url->absoluteString()), lowercased);
}

void PnIdentity::setCurrentUser(bool isCurrentUser)
{
    set(*this, field::currentUser, isCurrentUser);
}

}
