#pragma once

#include <string>
#include <string_view>

namespace dayloom {

enum class UxPhoneNumberValidity {
    Impossible,
    /// It has the length of a number in its country.
    Possible,
    /// It lies in a range that its country has given out, and is written with any prefix that dialling needs.
    Valid,
};

/// Checks and formats phone numbers by the plan of their country; one without a country code belongs to the current
/// locale's. The plans come from libphonenumber, which is loaded on first need. Without it, only lengths are checked
/// and numbers stay as they are written. Safe on any thread.
class UxPhoneNumbers {
public:
    /// Whether the text is written like a number and nothing else, and is no date, decimal or network address.
    static bool hasShapeOfNumber(std::string_view text);
    static UxPhoneNumberValidity validity(std::string_view text);
    /// Only what is dialled: a leading plus, ASCII digits, and the keys and pauses "*#,;".
    static std::string normalized(std::string_view text);
    /// The same number however it is written, as in "+442079460000" for "020 7946 0000" in Britain: with its country
    /// code, and its keys and pauses after it. Only what is dialled when its country cannot be told. A text without
    /// digits, such as "n/a", is no number: it answers the text itself, its case and outer spaces aside, marked so that
    /// it never equals a number's form.
    static std::string comparable(std::string_view text);
    /// Grouped as its country does; unchanged when it cannot be a number.
    static std::string formatted(std::string_view text);
};

}
