/*
 * Normalizes or formats phone numbers, passing each text through stringRemovingTel first.
 */
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"

#include "basework/UxPhoneNumbers.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {

std::string JvkPhoneNumberDescriptionGenerator::normalizedPhoneNumber(std::string_view number)
{
    return UxPhoneNumbers::normalized(stringRemovingTel(number));
}

std::string JvkPhoneNumberDescriptionGenerator::formattedStringForPhoneNumber(std::string_view number)
{
    return UxPhoneNumbers::formatted(stringRemovingTel(number));
}

// The whole URL is handed on as text, since the function called here already deals with the
// prefix.
std::string JvkPhoneNumberDescriptionGenerator::formattedStringForTelURL(const UxURL& URL)
{
    return formattedStringForPhoneNumber(URL.absoluteString());
}

}
