/*
 * Fills in formats and looks up translated texts. The format string decides only the layout:
 * stringWithFormatArguments parses it, and written picks the printf conversion from the type the
 * argument really has, so a mismatch between the two changes the look of a number and never how
 * memory is read. localizedString asks the host's translators, then the library's own tables, then
 * falls back on the default text or the key.
 */
#include "basework/UxFormat.h"

#include "basework/StringTablesPrivate.h"
#include "basework/dates/UxLocale.h"

#include <QCoreApplication>
#include <QTranslator>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace dayloom {
namespace {

/// Removes the leading characters that are among `allowed` and answers them.
std::string_view take(std::string_view& text, std::string_view allowed)
{
    const auto taken = text.substr(0, text.find_first_not_of(allowed));
    text.remove_prefix(taken.size());
    return taken;
}

template<class Number>
std::string printed(std::string_view flags, std::string_view conversion, Number number)
{
    char buffer[128] = {};
    // Cuts off at 127 characters, however large a width or precision the format asks for.
    std::snprintf(buffer, sizeof buffer, std::string("%").append(flags).append(conversion).c_str(), number);
    return buffer;
}

std::string written(const UxFormatArgument& argument, std::string_view flags, char conversion)
{
    // Texts ignore flags and conversion, so a width has no effect on them.
    if (const auto* text = std::get_if<std::string_view>(&argument.value))
        return std::string(*text);
    const auto* whole = std::get_if<long long>(&argument.value);
    // A whole number under "f" goes on to the line below as a double, so "%.1f" with 3 gives
    // "3.0". A fraction under "d" is printed with "g", so 2.5 stays "2.5".
    if (whole && conversion != 'f')
        return printed(flags, conversion == 'x' ? "llx" : conversion == 'X' ? "llX" : "lld", *whole);
    return printed(flags, conversion == 'f' ? "f" : "g", whole ? *whole : std::get<double>(argument.value));
}

}

std::string stringWithFormatArguments(std::string_view format, std::initializer_list<UxFormatArgument> arguments)
{
    std::string result;
    std::size_t next = 0;
    for (std::size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);

        // These digits may be a width or a position; only a "$" after them tells. In "%2$@" they
        // become position 2, which is index 1, and the real flags are read after the "$".
        auto flags = take(format, "0123456789.+-");
        std::size_t position = 0;
        if (format.starts_with('$')) {
            std::from_chars(flags.data(), flags.data() + flags.size(), position);
            format.remove_prefix(1);
            flags = take(format, "0123456789.+-");
        }
        // Length modifiers are dropped, as printed gets the one that fits the argument's type.
        take(format, "lhzq");
        if (format.empty())
            break;
        const char conversion = format.front();
        format.remove_prefix(1);

        if (conversion == '%')
            result += '%';
        else if (const auto index = position > 0 ? position - 1 : next++; index < arguments.size())
            result += written(arguments.begin()[index], flags, conversion);
    }
    return result += format;
}

namespace {

/// The library's own tables for a language, loaded on first use and kept for the life of the process; none where
/// it has no tables in that language.
const QTranslator* ownTranslator(std::string_view language)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<QTranslator>, std::less<>> loaded;
    const std::scoped_lock lock(mutex);
    // The pointer stays valid after the lock is released, because entries are never removed or
    // replaced once loaded.
    if (const auto found = loaded.find(language); found != loaded.end())
        return found->second.get();
    // The entry is made before the search, so a language without tables is remembered as null and
    // not searched for again.
    auto& translator = loaded[std::string(language)];
    for (const auto& table : embeddedStringTables()) {
        if (table.language != language)
            continue;
        translator = std::make_unique<QTranslator>();
        // QTranslator does not copy the data, so the embedded tables must stay in place as long as
        // it lives.
        if (!translator->load(table.data, static_cast<int>(table.size)))
            translator.reset();
    }
    return translator.get();
}

}

std::string localizedString(std::string_view key, std::string_view defaultText, std::string_view table)
{
    const std::string source(key);
    const std::string context(table);
    // The host's own translators come first, so that it can word any text its way.
    if (auto hosts = QCoreApplication::translate(context.c_str(), source.c_str()).toStdString(); hosts != source)
        return hosts;
    if (const auto* own = ownTranslator(UxLocale::currentLocale().languageCode())) {
        if (const auto translation = own->translate(context.c_str(), source.c_str()); !translation.isNull())
            return translation.toStdString();
    }
    return defaultText.empty() ? source : std::string(defaultText);
}

bool hasStringTablesForLanguage(std::string_view language)
{
    // Asking loads the language's tables if they are not loaded yet.
    return language == "en" || ownTranslator(language);
}

}
