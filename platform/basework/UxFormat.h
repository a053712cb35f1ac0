#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace dayloom {

/// One argument of a format: a text or a number.
struct UxFormatArgument {
    UxFormatArgument(const std::convertible_to<std::string_view> auto& text)
        : value(std::string_view(text))
    {
    }
    UxFormatArgument(std::integral auto number)
        : value(static_cast<long long>(number))
    {
    }
    UxFormatArgument(double number)
        : value(number)
    {
    }

    std::variant<std::string_view, long long, double> value;
};

std::string stringWithFormatArguments(std::string_view format, std::initializer_list<UxFormatArgument> arguments);

/// Fills in `%@`, the conversions of `printf`, and positional forms such as `%2$@`. Each argument is written as what
/// it is and a missing one as nothing, so a faulty translation cannot do harm.
template<class... Arguments>
std::string stringWithFormat(std::string_view format, const Arguments&... arguments)
{
    return stringWithFormatArguments(format, {UxFormatArgument(arguments)...});
}

/// The translation of the key, else the default text, else the key. Translations come from the host's
/// `QTranslator`s, with the table's name as context, and then from the library's own tables for the language of the
/// current locale.
std::string localizedString(
    std::string_view key, std::string_view defaultText = {}, std::string_view table = "Dayloom");

/// Marks a key that is looked up in a string table later, so that the tables list it; answers the key.
constexpr const char* textKey(const char* key, const char* /*table*/ = "Dayloom")
{
    return key;
}

/// Whether the library's texts are in this language, as "de" or "ja": English, and each language it has tables for.
bool hasStringTablesForLanguage(std::string_view language);

}
