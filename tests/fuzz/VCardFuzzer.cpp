/*
 * Feeds arbitrary bytes to the vCard parser and traps when a parsed card, written out and parsed
 * again, does not come back as one card with as many properties.
 */
#include "contacts/VCardPrivate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dayloom;
    const auto cards = vcard::parse({reinterpret_cast<const char*>(data), size});
    for (const auto& card : cards) {
        // What is written must read back as the same card.
        const auto again = vcard::parse(vcard::serialized(card));
        if (again.size() != 1 || again.front().size() != card.size())
            __builtin_trap();
        for (const auto& property : card)
            (void)property.text();
    }
    return 0;
}
