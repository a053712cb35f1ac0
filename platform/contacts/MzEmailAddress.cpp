#include "contacts/MzEmailAddress.h"

#include "basework/UxString.h"
#include "zebcore/ZebAddresses.h"
#include "zebcore/ZebStringAdditions.h"

#include <algorithm>

namespace dayloom {
namespace {

constexpr std::size_t longestAddress = 254;
constexpr std::size_t longestMailbox = 64;
constexpr std::size_t longestLabel = 63;

bool isWordOf(std::string_view word, std::string_view punctuation)
{
    return !word.empty() && std::ranges::all_of(word, [&](unsigned char c) {
        return c >= 0x80 || std::isalnum(c) || punctuation.find(static_cast<char>(c)) != punctuation.npos;
    });
}

bool isLegalMailbox(std::string_view mailbox)
{
    const auto isAtom = [](const auto& word) { return isWordOf(word, "!#$%&'*+-/=?^_`{|}~"); };
    return mailbox.size() <= longestMailbox && std::ranges::all_of(componentsSeparatedBy(mailbox, "."), isAtom);
}

bool isLegalDomain(std::string_view domain)
{
    return std::ranges::all_of(componentsSeparatedBy(domain, "."), [](const std::string& label) {
        return isWordOf(label, "-") && label.size() <= longestLabel && !label.starts_with('-') && !label.ends_with('-');
    });
}

}

bool MzEmailAddressParser::isLegalEmailAddress(std::string_view text)
{
    const auto address = ZebUncommentedAddress(text);
    const auto at = address.find('@');
    return at != address.npos && address.size() <= longestAddress && isLegalMailbox(address.substr(0, at))
        && isLegalDomain(address.substr(at + 1));
}

std::string MzEmailAddressGenerator::formattedAddressWithName(
    std::string_view name, std::string_view email, MzQuoting quoting)
{
    auto phrase = stringByTrimmingWhitespaceAndRemovingNewlines(name);
    const auto address = stringByTrimmingWhitespaceAndRemovingNewlines(email);
    if (phrase.empty() || phrase == address)
        return address;
    if (quoting == MzQuoting::WhereNeeded && phrase.find_first_of("()<>[]:;@\\,.\"") != phrase.npos)
        phrase = '"' + replacingOccurrences(replacingOccurrences(phrase, "\\", "\\\\"), "\"", "\\\"") + '"';
    return phrase + " <" + address + '>';
}

}
