#pragma once

#include "contacts/WqDivivuvOdor.h"

namespace dayloom {

/// What the calendar knows of the user from the address book: their own card and its addresses. Safe on any thread.
class ZebContactProvider : public UxObject {
public:
    /// Reads the shared address book, whichever the host has set at the time of each call.
    static Ref<ZebContactProvider> defaultProvider();
    /// Null reads the shared address book.
    void init(Ref<WqDivivuvOdor> book = nullptr);

    /// The user's own card, or null when the book names none.
    Ref<WqPerson> unifiedMeContact() const;
    /// The first address of the user's own card with that label.
    std::optional<WqAddress> myHomeAddress() const;
    std::optional<WqAddress> myWorkAddress() const;

private:
    std::optional<WqAddress> _myAddressWithLabel(std::string_view label) const;

    Ref<WqDivivuvOdor> _book;
};

}
