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

    /// Finds the cards with these addresses on a background queue, which also reads the book there, so that the
    /// names of people shown next come at once. The completion, when given, runs on the main queue.
    void peopleWithEmailAddresses(
        std::vector<std::string> addresses, std::function<void(std::vector<Ref<WqPerson>>)> completion = {}) const;
    void peopleWithPhoneNumbers(
        std::vector<std::string> numbers, std::function<void(std::vector<Ref<WqPerson>>)> completion = {}) const;

private:
    std::optional<WqAddress> _myAddressWithLabel(std::string_view label) const;

    Ref<WqDivivuvOdor> _book;
};

}
