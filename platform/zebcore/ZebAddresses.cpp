/*
 * Recognises, takes apart and builds e-mail addresses, phone numbers and application links. Where
 * a name may stand beside an address, split() parts the two; removingScheme() takes off mailto: or
 * tel: before a check or a new URL. The URL builders then put the scheme back, so they accept text
 * with or without it.
 */
#include "zebcore/ZebAddresses.h"

#include "basework/UxPhoneNumbers.h"
#include "basework/UxStringComparison.h"

namespace dayloom {
namespace {

constexpr std::string_view mailScheme = "mailto:";
constexpr std::string_view telScheme = "tel:";

std::string removingScheme(std::string_view text, std::string_view scheme)
{
    if (!hasPrefixCaseInsensitive(text, scheme))
        return std::string(text);
    text.remove_prefix(text.find(':') + 1);
    if (text.starts_with("//"))
        text.remove_prefix(2);
    // Where decoding fails, the text is returned with its escapes as they stand.
    return removingPercentEncoding(text).value_or(std::string(text));
}

/// A sentence that merely begins with the application's name and a colon is no link.
bool isApplicationURL(std::string_view text, std::string_view scheme)
{
    return text.size() > scheme.size() && hasPrefixCaseInsensitive(text, scheme)
        && text.find_first_of(" \t\r\n") == text.npos;
}

std::string unquoted(const std::string& name)
{
    if (name.size() < 2 || !name.starts_with('"') || !name.ends_with('"'))
        return name;
    std::string result;
    // Copies what stands between the outer quotes, dropping a backslash and keeping the character
    // after it: "Ann \"Al\" Lee" gives Ann "Al" Lee. A backslash right before the closing quote
    // has nothing to escape and is kept.
    for (std::size_t index = 1; index + 1 < name.size(); ++index)
        result += name[name[index] == '\\' && index + 2 < name.size() ? ++index : index];
    return result;
}

struct NamedAddress {
    std::string name;
    std::string address;
};

NamedAddress split(std::string_view untrimmed)
{
    const auto text = trimWhiteSpace(untrimmed);
    const auto before = [&](std::size_t bracket) { return trimWhiteSpace(text.substr(0, bracket)); };
    const auto inside = [&](std::size_t bracket) {
        return trimWhiteSpace(text.substr(bracket + 1, text.size() - bracket - 2));
    };
    // The last < counts, so the name itself may contain one.
    if (const auto bracket = text.rfind('<'); bracket != text.npos && text.ends_with('>'))
        return {unquoted(before(bracket)), inside(bracket)};
    if (const auto bracket = text.find('('); bracket != text.npos && bracket > 0 && text.ends_with(')'))
        return {unquoted(inside(bracket)), before(bracket)};
    return {{}, text};
}

}

bool hasMailto(std::string_view text)
{
    return hasPrefixCaseInsensitive(text, mailScheme);
}

bool hasTel(std::string_view text)
{
    return hasPrefixCaseInsensitive(text, telScheme);
}

// The cut comes before decoding, so an escaped %3F stays part of the address.
std::string stringRemovingMailto(std::string_view text)
{
    // What follows a question mark is a subject or a body, not the address.
    return removingScheme(hasMailto(text) ? text.substr(0, text.find('?')) : text, mailScheme);
}

std::string stringRemovingTel(std::string_view text)
{
    return removingScheme(text, telScheme);
}

bool resemblesEmailAddress(std::string_view text)
{
    const auto address = stringRemovingMailto(split(text).address);
    const auto at = address.find('@');
    return at != address.npos && at > 0 && at + 1 < address.size() && address.rfind('@') == at
        && address.find_first_of(" \t\r\n<>,;:") == address.npos;
}

std::string ZebUncommentedAddress(std::string_view text)
{
    return split(text).address;
}

std::string ZebAddressComment(std::string_view text)
{
    const auto [name, address] = split(text);
    return name.empty() ? address : name;
}

bool isPhoneNumber(std::string_view text)
{
    // Without a country code the number may belong to any country, so only its shape can be checked.
    const auto number = stringRemovingTel(text);
    if (number.find('+') == number.npos)
        return UxPhoneNumbers::hasShapeOfNumber(number);
    // With a plus sign, any verdict but Impossible is accepted.
    return UxPhoneNumbers::validity(number) != UxPhoneNumberValidity::Impossible;
}

std::optional<UxURL> phoneURL(std::string_view text)
{
    return isPhoneNumber(text) ? std::optional(URLForTel(text)) : std::nullopt;
}

bool zeb_hasSchemeTel(const UxURL& URL)
{
    return hasTel(URL.absoluteString());
}

// Taking off the scheme also decodes the rest, so a given mailto: URL is not escaped twice.
UxURL URLForMail(std::string_view address)
{
    return *UxURL::withString(
        std::string(mailScheme) + addingPercentEncoding(stringRemovingMailto(address), "@+'!$*="));
}

// Does not check that the text is a phone number; phoneURL() does so before it calls this.
UxURL URLForTel(std::string_view number)
{
    const auto digits = UxPhoneNumbers::normalized(stringRemovingTel(number));
    return *UxURL::withString(std::string(telScheme) + addingPercentEncoding(digits, "+*,;"));
}

// The scheme is neither mailto: nor tel:, so hasMailto() and hasTel() turn this text down.
UxURL URLForNoMail()
{
    return *UxURL::withString("x-none:mail");
}

UxURL URLForNoTel()
{
    return *UxURL::withString("x-none:tel");
}

bool isMailURL(std::string_view text)
{
    return isApplicationURL(text, "inkpost:");
}

bool isWqbookURL(std::string_view text)
{
    return isApplicationURL(text, "wqbook:");
}

bool isMessagesURL(std::string_view text)
{
    return isApplicationURL(text, "parlo:");
}

}
