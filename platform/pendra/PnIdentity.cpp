/*
 * Reads and writes the name and addresses of an identity, and decides whether it stands for the
 * user. The e-mail address and phone number have their own fields but fall back on the URL, and
 * setting one fills in a missing URL. An identity is the user if it is marked so, or if its URL is
 * among the owner addresses of its account.
 */
#include "basework/UxString.h"
#include "pendra/PnObjectPrivate.h"
#include "zebcore/ZebAddresses.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

std::optional<std::string> detailOf(const PnIdentity& identity, field::Text field, std::string_view scheme)
{
    if (const auto detail = get(identity, field))
        return detail;
    // The URL counts only with the wanted scheme, and its escapes are undone: "tel:12%2034" gives
    // the phone number "12 34" and no e-mail address.
    const auto url = identity.URL();
    return url && url->scheme() == scheme ? noneIfEmpty(removingPercentEncoding(url->resourceSpecifier()))
                                          : std::nullopt;
}

void setDetail(PnIdentity& identity, field::Text field, UxURL (*urlFor)(std::string_view),
    const std::optional<std::string>& detail)
{
    set(identity, field, noneIfEmpty(detail));
    // A real URL is kept, even if it holds another address. The placeholders for no mail and no
    // phone count as missing and are replaced.
    if (noneIfEmpty(detail) && !addressOf(identity))
        identity.setURL(urlFor(*detail));
}

}

std::optional<std::string> pendra::addressOf(const PnIdentity& identity)
{
    const auto url = identity.URL();
    return url && url != URLForNoMail() && url != URLForNoTel() ? std::optional(url->absoluteString()) : std::nullopt;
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
    return detailOf(*this, field::email, "mailto");
}

void PnIdentity::setEmailAddress(const std::optional<std::string>& address)
{
    setDetail(*this, field::email, URLForMail, address);
}

std::optional<std::string> PnIdentity::phoneNumber() const
{
    return detailOf(*this, field::phone, "tel");
}

void PnIdentity::setPhoneNumber(const std::optional<std::string>& number)
{
    setDetail(*this, field::phone, URLForTel, number);
}

std::vector<std::string> pendra::ownerAddressesOf(const PnObject& object)
{
    const auto source = sourceOf(object);
    auto addresses = source ? source->ownerAddresses() : std::vector<std::string>();
    // pendra::isCurrentUser lowercases only the identity's URL, so the list it gets must be
    // lowercase already.
    for (auto& address : addresses)
        address = lowercased(address);
    return addresses;
}

bool pendra::isCurrentUser(const PnIdentity& identity, const std::vector<std::string>& ownerAddresses)
{
    if (get(identity, field::currentUser))
        return true;
    // Without owner addresses nothing can match, and the URL is not even read.
    const auto url = ownerAddresses.empty() ? std::nullopt : identity.URL();
    return url && std::ranges::count(ownerAddresses, lowercased(url->absoluteString()));
}

bool PnIdentity::isCurrentUser() const
{
    // The mark is tested first, which saves looking up the account's addresses.
    return get(*this, field::currentUser) || pendra::isCurrentUser(*this, ownerAddressesOf(*this));
}

void PnIdentity::setCurrentUser(bool isCurrentUser)
{
    set(*this, field::currentUser, isCurrentUser);
}

std::string PnIdentity::nameUsingAddressAsBackup() const
{
    // An empty text is passed over like a missing one, so an empty name still leads to the e-mail
    // address.
    for (const auto& text : {name(), emailAddress(), phoneNumber()}) {
        if (text && !text->empty())
            return *text;
    }
    return {};
}

}
