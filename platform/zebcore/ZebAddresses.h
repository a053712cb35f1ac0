#pragma once

#include "basework/UxURL.h"

namespace dayloom {

// Schemes are recognised in any case. All of these are safe on any thread.

bool hasMailto(std::string_view text);
bool hasTel(std::string_view text);
/// The text without the leading scheme, and then with its escapes decoded; unchanged when it has no such scheme.
std::string stringRemovingMailto(std::string_view text);
std::string stringRemovingTel(std::string_view text);

/// Whether the text holds one address with something on both sides of its "@", alone or with a name beside it.
bool resemblesEmailAddress(std::string_view text);
/// The address of "Ann Lee <ann@example.org>" or "ann@example.org (Ann Lee)".
std::string ZebUncommentedAddress(std::string_view text);
/// The name of the same, without its quotes; the address when there is no name.
std::string ZebAddressComment(std::string_view text);

/// Whether the whole text is a phone number, with or without "tel:".
bool isPhoneNumber(std::string_view text);
/// The URL that dials the text; none when it is no phone number.
std::optional<UxURL> phoneURL(std::string_view text);
bool zeb_hasSchemeTel(const UxURL& URL);

/// These take an address with or without its scheme.
UxURL URLForMail(std::string_view address);
UxURL URLForTel(std::string_view number);
/// The URLs of someone who has no e-mail address, or no phone number.
UxURL URLForNoMail();
UxURL URLForNoTel();

/// Whether the whole text is a link into the mail application ("inkpost:"), to a message rather than an address.
bool isMailURL(std::string_view text);
/// The same for the address book ("wqbook:") and for the messages application ("parlo:").
bool isWqbookURL(std::string_view text);
bool isMessagesURL(std::string_view text);

}
