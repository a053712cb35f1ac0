#pragma once

#include "contacts/VCardPrivate.h"
#include "contacts/WqPerson.h"

namespace dayloom {

/// The value of the card's first property of that name; empty when there is none.
std::string textOfProperty(const vcard::Card& card, std::string_view name);
bool isGroupCard(const vcard::Card& card);
/// The identifier that a UID, or a reference to one, stands for.
std::string uniqueIdFromUID(std::string_view uid);

/// The identifier serves when the card has none of its own.
Ref<WqPerson> personFromCard(const vcard::Card& card, const std::string& fallbackId = {});

/// What is left of an address when the differences that do not matter are taken away.
std::string comparableAddress(std::string_view value, WqProperty property);

}
