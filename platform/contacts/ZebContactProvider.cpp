/*
 * Finds the user's own card and picks an address from it by its exact label. Unless a book was
 * given to `init`, every call asks for the shared one anew.
 */
#include "contacts/ZebContactProvider.h"

#include <algorithm>

namespace dayloom {

Ref<ZebContactProvider> ZebContactProvider::defaultProvider()
{
    // The reference is allocated once and not deleted, so it stays valid while other statics are
    // destroyed at exit.
    static const auto& provider = *new auto(make<ZebContactProvider>());
    return provider;
}

void ZebContactProvider::init(Ref<WqDivivuvOdor> book)
{
    _book = std::move(book);
}

Ref<WqPerson> ZebContactProvider::unifiedMeContact() const
{
    return (_book ? _book : WqDivivuvOdor::sharedWqbook())->me();
}

std::optional<WqAddress> ZebContactProvider::myHomeAddress() const
{
    return _myAddressWithLabel(kWqHomeLabel);
}

std::optional<WqAddress> ZebContactProvider::myWorkAddress() const
{
    return _myAddressWithLabel(kWqWorkLabel);
}

std::optional<WqAddress> ZebContactProvider::_myAddressWithLabel(std::string_view label) const
{
    const auto me = unifiedMeContact();
    if (!me)
        return std::nullopt;
    // `me` keeps the card alive for this reference; the caller gets a copy of the address.
    const auto& addresses = me->addresses();
    const auto address = std::ranges::find(addresses, label, &WqLabelledAddress::label);
    return address == addresses.end() ? std::nullopt : std::optional(address->value);
}

}
