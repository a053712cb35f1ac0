/*
 * Judges whether a text can be a phone number, and brings numbers into forms for dialling,
 * comparing and showing. A cheap check of the shape comes first, and only a text that passes it
 * causes the phone number library to be looked up and the digits to be parsed for the user's
 * region. Keys and pauses after the number are kept out of the parsing and appended again to the
 * result. Where the library is absent, the methods fall back to the shape, the bare digits or the
 * text as given.
 */
#include "basework/UxPhoneNumbers.h"

#include "basework/UxString.h"
#include "basework/dates/UxLocale.h"

#include <algorithm>
#include <dlfcn.h>
#include <unicode/uchar.h>

namespace dayloom {
namespace {

constexpr std::size_t fewestDigits = 7;
constexpr std::size_t mostDigits = 15;
// Counted in bytes of the whole text, with its separators, keys and pauses.
constexpr std::size_t longestText = 250;
// The first of these ends the part that is parsed as a number.
constexpr std::string_view keysAndPauses = "*#,;";

/// The few functions that we need of libphonenumber. Linking it would cost every start of a host some 20 ms, though
/// few ever meet a number, so they are looked up by their linker names, which its major version keeps stable.
struct Library {
    // Handed straight to the library's own function, so the values must match its enumeration.
    enum class Format { E164 = 0, International = 1, National = 2 };

    /// Null when the library is not installed.
    static const Library* shared()
    {
        // Looked up once, on first use from any thread. A failed lookup is kept too, until the
        // process ends.
        static const Library library;
        return library.util ? &library : nullptr;
    }

    // The instance is fetched only after every function has been found, so a non-null `util`
    // vouches for all the pointers.
    Library()
    {
        void* handle = dlopen("libphonenumber.so.8", RTLD_LAZY | RTLD_LOCAL);
        const auto find = [handle]<class Function>(Function*& function, const char* name) {
            function = handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
            return function != nullptr;
        };
        void* (*getInstance)() = nullptr;
        if (find(getInstance, "_ZN4i18n12phonenumbers15PhoneNumberUtil11GetInstanceEv")
            && find(construct, "_ZN4i18n12phonenumbers11PhoneNumberC1EPN6google8protobuf5ArenaEb")
            && find(destroy, "_ZN4i18n12phonenumbers11PhoneNumberD1Ev")
            && find(isPossible, "_ZNK4i18n12phonenumbers15PhoneNumberUtil16IsPossibleNumberERKNS0_11PhoneNumberE")
            && find(isValid, "_ZNK4i18n12phonenumbers15PhoneNumberUtil13IsValidNumberERKNS0_11PhoneNumberE")
            && find(parse,
                "_ZNK4i18n12phonenumbers15PhoneNumberUtil5ParseERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"
                "S9_PNS0_11PhoneNumberE")
            && find(format,
                "_ZNK4i18n12phonenumbers15PhoneNumberUtil6FormatERKNS0_11PhoneNumberENS1_17PhoneNumberFormatE"
                "PNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"))
            util = getInstance();
    }

    void* util = nullptr;
    // Member functions are called here as plain ones that take the object as their first argument.
    void (*construct)(void* number, void* arena, bool isOwnedByMessage) = nullptr;
    void (*destroy)(void* number) = nullptr;
    // Answers zero on success.
    int (*parse)(void* util, const std::string& text, const std::string& region, void* number) = nullptr;
    bool (*isPossible)(void* util, const void* number) = nullptr;
    bool (*isValid)(void* util, const void* number) = nullptr;
    void (*format)(void* util, const void* number, Format format, std::string* result) = nullptr;
};

class ParsedNumber {
public:
    ParsedNumber(const Library& library, const std::string& digits)
        : _library(library)
    {
        // The region decides how a number without a country code is read; one that starts with a
        // plus brings its own. A locale without a two-letter country is read as US.
        const auto region = UxLocale::currentLocale().countryCode();
        _library.construct(_number, nullptr, false);
        _didParse = _library.parse(_library.util, digits, region.size() == 2 ? region : "US", _number) == 0;
    }
    ParsedNumber(const ParsedNumber&) = delete;
    // The object is constructed even when parsing fails, so it is destroyed in either case.
    ~ParsedNumber() { _library.destroy(_number); }

    bool isPossible() const { return _didParse && _library.isPossible(_library.util, _number); }
    bool isValid() const { return _didParse && _library.isValid(_library.util, _number); }

    // Callers check `isPossible` first, since after a failed parse there is no number to write.
    std::string text(Library::Format format) const
    {
        std::string result;
        _library.format(_library.util, _number, format, &result);
        return result;
    }

private:
    const Library& _library;
    /// Room for the library's object, which takes 72 bytes.
    alignas(std::max_align_t) std::byte _number[256];
    bool _didParse = false;
};

bool isSeparator(char16_t unit)
{
    // The escapes are no-break spaces, hyphens and dashes, which often come with pasted text.
    return std::u16string_view(u" \u00a0\u202f().-\u2010\u2011\u2012\u2013/").find(unit) != std::u16string_view::npos;
}

/// Whether digit groups of these lengths, with this mark after the first, are better read as something else.
bool isOtherKindOfNumber(const std::vector<std::u16string_view>& groups, char16_t mark)
{
    // Neither helper checks the index, so the group count must be tested before them.
    const auto isShort = [&](std::size_t index) { return groups[index].size() <= 2; };
    const auto isYear = [&](std::size_t index) {
        return groups[index].size() == 4 && (groups[index].starts_with(u"19") || groups[index].starts_with(u"20"));
    };
    // Matches 2024-05-17 and 17.05.2024. Groups apart by spaces are left as a number.
    const bool isDate =
        groups.size() >= 3 && mark != u' ' && isShort(1) && ((isYear(0) && isShort(2)) || (isShort(0) && isYear(2)));
    const bool isYearRange = groups.size() == 2 && isYear(0) && isYear(1);
    const bool isDecimal = groups.size() == 2 && mark == u'.';
    const bool isNetworkAddress = groups.size() == 4 && mark == u'.'
        && std::ranges::all_of(groups, [](const auto& group) { return group.size() <= 3; });
    return isDate || isYearRange || isDecimal || isNetworkAddress;
}

/// The number up to its first key or pause.
std::string dialledFirst(std::string_view text)
{
    return UxPhoneNumbers::normalized(text.substr(0, text.find_first_of(keysAndPauses)));
}

}

bool UxPhoneNumbers::hasShapeOfNumber(std::string_view text)
{
    const auto pause = std::min(text.find_first_of(keysAndPauses), text.size());
    // The tail must already be in normal form: ",12#" passes, while ", 12" is refused for its
    // space.
    if (text.size() > longestText || normalized(text.substr(pause)) != text.substr(pause))
        return false;

    const auto units = toUTF16(trimWhiteSpace(text.substr(0, pause)));
    // The scan starts behind the plus, so a second plus further on is refused like any other stray
    // character.
    const bool isInternational = units.starts_with(u'+') || units.starts_with(u"(+");
    std::vector<std::u16string_view> groups;
    std::size_t digits = 0;
    char16_t firstMark = 0;
    for (std::size_t index = isInternational ? units.find(u'+') + 1 : 0; index < units.size(); ++index) {
        const auto start = index;
        while (index < units.size() && u_isdigit(units[index]))
            ++index;
        if (index < units.size() && !isSeparator(units[index]))
            return false;
        // Happens where separators follow one another, as in ") ".
        if (index == start)
            continue;
        // When the text ends with its first group, this reads the string's terminating null, which
        // matches no mark.
        if (groups.empty())
            firstMark = units[index];
        groups.push_back(std::u16string_view(units).substr(start, index - start));
        digits += index - start;
    }
    // The limit on groups keeps out rows of single digits: 7 digits may form 5 groups, so "1 2 3 4
    // 5 6 7" fails, while "01 23 45 67 89" has 5 of the 6 allowed. A leading plus settles that it
    // is a phone number, so the other readings are not tried.
    return digits >= fewestDigits && digits <= mostDigits && groups.size() <= (digits + 3) / 2
        && (isInternational || !isOtherKindOfNumber(groups, firstMark));
}

UxPhoneNumberValidity UxPhoneNumbers::validity(std::string_view text)
{
    using enum UxPhoneNumberValidity;
    if (!hasShapeOfNumber(text))
        return Impossible;
    const auto* library = Library::shared();
    if (!library)
        return Possible;

    const auto digits = dialledFirst(text);
    const ParsedNumber number(*library, digits);
    if (!number.isPossible())
        return Impossible;
    // The library also accepts numbers that lack their trunk prefix. If the national form is 030
    // 123456, the digits 30123456 do not end with it and the number is only possible; extra digits
    // in front, as in 12125550123 for (212) 555-0123, do no harm.
    const auto isDialable = [&] {
        return digits.starts_with('+') || digits.starts_with("00")
            || digits.ends_with(normalized(number.text(Library::Format::National)));
    };
    return number.isValid() && isDialable() ? Valid : Possible;
}

std::string UxPhoneNumbers::normalized(std::string_view text)
{
    std::string result;
    for (const char16_t unit : toUTF16(text)) {
        // Digits of other scripts become ASCII ones. A plus counts only at the very start, so
        // "(+49) 30" gives "+4930". The test for ASCII comes before the narrowing, which would
        // otherwise turn U+0123 into "#".
        if (u_isdigit(unit))
            result += static_cast<char>('0' + u_charDigitValue(unit));
        else if (unit < 0x80 && (unit == u'+' ? result.empty() : keysAndPauses.find(char(unit)) != keysAndPauses.npos))
            result += static_cast<char>(unit);
    }
    return result;
}

std::string UxPhoneNumbers::comparable(std::string_view text)
{
    const auto dialled = normalized(text);
    // Without a digit it is no number, and no two such texts are one unless they read alike. The quote mark, which
    // no number holds, keeps it apart from every number.
    if (dialled.find_first_of("0123456789") == std::string::npos)
        return '"' + lowercased(trimWhiteSpace(text));
    // Without the library, the same number written with and without its country code compares as
    // two.
    const auto* library = hasShapeOfNumber(text) ? Library::shared() : nullptr;
    if (!library)
        return dialled;
    const auto digits = dialledFirst(text);
    const ParsedNumber number(*library, digits);
    if (!number.isPossible())
        return dialled;
    // The parsed digits are a prefix of the dialled ones, so the rest is the keys and pauses: in
    // the US, "212-555-0123,12" gives "+12125550123,12".
    return number.text(Library::Format::E164) + dialled.substr(digits.size());
}

std::string UxPhoneNumbers::formatted(std::string_view text)
{
    const auto* library = hasShapeOfNumber(text) ? Library::shared() : nullptr;
    if (!library)
        return std::string(text);
    const auto digits = dialledFirst(text);
    const ParsedNumber number(*library, digits);
    // Whatever cannot be formatted comes back exactly as the user wrote it.
    if (!number.isPossible())
        return std::string(text);

    const bool isInternational = digits.starts_with('+');
    const auto grouped = number.text(isInternational ? Library::Format::International : Library::Format::National);
    // A national form that adds or drops a prefix would no longer be the number that the user gave.
    if (!isInternational && normalized(grouped) != digits)
        return std::string(text);
    // Only the number itself is grouped; the keys and pauses follow it in normal form.
    return grouped + normalized(text).substr(digits.size());
}

}
