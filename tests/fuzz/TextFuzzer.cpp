/*
 * Gives the input as text to one parser, chosen when the program is built: URLs, data detection,
 * e-mail addresses, property lists, phone numbers or bookmarks. For most of them it is enough to
 * come back without a crash, and the results are dropped. Property lists and bookmarks must also
 * survive being written and read again.
 */
#include "basework/UxDataDetector.h"
#include "basework/UxPhoneNumbers.h"
#include "basework/UxPropertyList.h"
#include "basework/UxURL.h"
#include "contacts/MzEmailAddress.h"

#include <cstddef>
#include <cstdint>

// One program for each parser: DAYLOOM_FUZZED names the one that this program feeds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dayloom;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    switch (DAYLOOM_FUZZED) {
    case 0:
        // A URL that was accepted is taken apart, and its own text is parsed once more. The second
        // result is not compared.
        if (const auto url = UxURL::withString(text)) {
            (void)url->absoluteString();
            (void)url->host();
            (void)url->path();
            (void)UxURL::withString(url->absoluteString());
        }
        break;
    case 1:
        for (const auto& match : UxDataDetector::matchesInString(text))
            (void)match;
        break;
    // The text is tried in both places, first as the name beside a fixed address and then as the
    // address beside a fixed name.
    case 2:
        (void)MzEmailAddressParser::isLegalEmailAddress(text);
        (void)MzEmailAddressGenerator::formattedAddressWithName(text, "ann@example.org", MzQuoting::WhereNeeded);
        (void)MzEmailAddressGenerator::formattedAddressWithName("Ann", text, MzQuoting::WhereNeeded);
        break;
    case 3:
        // The two lists are compared, not the two texts, since the input may spell the same list
        // in another way.
        if (const auto list = UxPropertyList::withSerialized(text)) {
            // What is written must read back the same.
            if (!(UxPropertyList::withSerialized(list.serialized()) == list))
                __builtin_trap();
        }
        break;
    case 4:
        (void)UxPhoneNumbers::hasShapeOfNumber(text);
        (void)UxPhoneNumbers::validity(text);
        (void)UxPhoneNumbers::normalized(text);
        (void)UxPhoneNumbers::formatted(text);
        break;
    default:
        if (const auto url = UxURL::URLByResolvingBookmarkData(text)) {
            // A bookmark of the file it names stands for that file again.
            const auto again = url->bookmarkData();
            // The bookmark made here need not equal the input's bytes. It has to exist and lead to
            // an equal URL.
            if (!again || UxURL::URLByResolvingBookmarkData(*again) != url)
                __builtin_trap();
        }
        break;
    }
    return 0;
}
