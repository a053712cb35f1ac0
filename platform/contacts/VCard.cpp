#include "contacts/VCardPrivate.h"

#include "basework/UxString.h"
#include "basework/UxURL.h"

#include <algorithm>
#include <utility>

namespace dayloom::vcard {
namespace {

constexpr std::size_t longestLine = 75;

/// Older programs write UTF-16, and say so with a byte order mark.
std::string withoutByteOrderMark(std::string_view data)
{
    const bool isLittleEndian = data.starts_with("\xff\xfe");
    if (!isLittleEndian && !data.starts_with("\xfe\xff"))
        return std::string(data.substr(data.starts_with("\xef\xbb\xbf") ? 3 : 0));
    std::u16string units;
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(data[index]); };
    for (std::size_t index = 2; index + 1 < data.size(); index += 2)
        units += static_cast<char16_t>(byte(index + isLittleEndian) << 8 | byte(index + !isLittleEndian));
    return toUTF8(units);
}

/// Bytes that are no UTF-8 are taken as Latin-1, which is what older cards mostly use.
std::string asUTF8(std::string text)
{
    if (toUTF8(toUTF16(text)) == text)
        return text;
    std::u16string units;
    for (const unsigned char byte : text)
        units += byte;
    return toUTF8(units);
}

/// Hands out the logical lines of a card, each of which may be spread over several physical ones.
class LineReader {
public:
    explicit LineReader(std::string_view data)
        : _rest(data)
    {
    }

    bool atEnd() const { return _rest.empty(); }

    std::string nextLine()
    {
        std::string line(nextPhysicalLine());
        while (_rest.starts_with(' ') || _rest.starts_with('\t'))
            line += nextPhysicalLine().substr(1);
        return line;
    }

    std::string_view nextPhysicalLine()
    {
        const std::string_view line(
            _rest.begin(), std::ranges::find_if(_rest, [](char c) { return c == '\r' || c == '\n'; }));
        _rest.remove_prefix(line.size());
        _rest.remove_prefix(_rest.starts_with("\r\n") ? 2 : !_rest.empty());
        return line;
    }

private:
    std::string_view _rest;
};

/// The colon that ends the name and the parameters, which may hold colons between quotes.
std::size_t endOfHeader(std::string_view line)
{
    bool isQuoted = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        isQuoted ^= line[index] == '"';
        if (line[index] == ':' && !isQuoted)
            return index;
    }
    return line.find(':');
}

std::string decodedQuotedPrintable(std::string value, LineReader& reader)
{
    while (value.ends_with('=') && !reader.atEnd()) {
        value.pop_back();
        value += reader.nextPhysicalLine();
    }
    const auto escaped = replacingOccurrences(replacingOccurrences(value, "%", "%25"), "=", "%");
    return removingPercentEncoding(escaped).value_or(value);
}

std::vector<std::string> unescapedComponents(std::string_view value)
{
    std::vector<std::string> components(1);
    for (std::size_t index = 0; index < value.size(); ++index) {
        const bool isEscaped = value[index] == '\\' && index + 1 < value.size();
        const char c = value[index += isEscaped];
        if (c == ';' && !isEscaped)
            components.emplace_back();
        else if (c == '\n' || (isEscaped && (c == 'n' || c == 'N')))
            components.back() += '\n';
        else if (static_cast<unsigned char>(c) >= ' ')
            components.back() += c;
    }
    return components;
}

void readParameter(std::string_view parameter, Property& property)
{
    // Version 2.1 leaves "TYPE=" out.
    if (parameter.starts_with("type="))
        parameter.remove_prefix(parameter.find('=') + 1);
    else if (parameter.find('=') != parameter.npos && parameter != "pref=1")
        return;
    for (auto& type : componentsSeparatedBy(replacingOccurrences(parameter, "\"", ""), ",")) {
        if (type == "pref" || type == "pref=1")
            property.isPreferred = true;
        else if (!type.empty() && type != "quoted-printable")
            property.types.push_back(std::move(type));
    }
}

/// A line that is skipped gives a property without a name.
Property readProperty(LineReader& reader)
{
    const auto line = reader.nextLine();
    const auto colon = endOfHeader(line);
    if (colon == line.npos)
        return {};

    const auto header = lowercased(asUTF8(line.substr(0, colon)));
    const auto parameters = componentsSeparatedBy(header, ";");
    Property property{uppercased(trimWhiteSpace(parameters[0].substr(parameters[0].rfind('.') + 1)))};
    std::for_each(parameters.begin() + 1, parameters.end(), [&](const auto& text) { readParameter(text, property); });

    auto value = line.substr(colon + 1);
    if (header.find("quoted-printable") != header.npos)
        value = decodedQuotedPrintable(std::move(value), reader);
    // Pictures and sounds are most of an address book's bytes, and nothing here shows them.
    if (property.name == "PHOTO" || property.name == "LOGO" || property.name == "SOUND")
        return {};
    property.components = unescapedComponents(asUTF8(std::move(value)));
    return property;
}

std::string escaped(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if (c == '\n')
            result += "\\n";
        else if (c == '\\' || c == ';' || c == ',')
            result += {'\\', c};
        else if (static_cast<unsigned char>(c) >= ' ')
            result += c;
    }
    return result;
}

std::string foldedLine(std::string_view line)
{
    std::string result;
    for (auto room = longestLine; line.size() > room; room = longestLine - 1) {
        const auto continuesCharacter = [&](std::size_t index) { return (line[index] & 0xc0) == 0x80; };
        auto length = room;
        while (length > room - 3 && continuesCharacter(length))
            --length;
        result.append(line.substr(0, length)).append("\r\n ");
        line.remove_prefix(length);
    }
    return result.append(line).append("\r\n");
}

}

std::string Property::text() const
{
    return trimWhiteSpace(joined(components, ";"));
}

std::vector<Card> parse(std::string_view data)
{
    const auto text = withoutByteOrderMark(data);
    std::vector<Card> cards;
    bool isInCard = false;
    // Version 2.1 nests the card of someone's agent inside their own.
    bool isInAgent = false;
    std::string previousName;
    for (LineReader reader(text); !reader.atEnd();) {
        auto property = readProperty(reader);
        const auto name = property.name;
        const bool isBracket = (name == "BEGIN" || name == "END") && uppercased(property.text()) == "VCARD";
        if (isBracket && name == "END") {
            isInCard = std::exchange(isInAgent, false);
        } else if (isBracket) {
            isInAgent = isInCard && previousName == "AGENT";
            isInCard = true;
            if (!isInAgent)
                cards.emplace_back();
        } else if (isInCard && !isInAgent && !name.empty()) {
            cards.back().push_back(std::move(property));
        }
        previousName = name;
    }
    return cards;
}

std::string serialized(const Card& card)
{
    std::string result = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    for (const auto& property : card) {
        // The version is the one this writer speaks, written above; a read card's own would contradict it.
        if (property.name == "VERSION")
            continue;
        auto line = property.name;
        for (const auto& type : property.types)
            line += ";TYPE=" + addingPercentEncoding(type);
        line += property.isPreferred ? ";TYPE=pref:" : ":";
        for (const auto& component : property.components)
            line += (&component == &property.components.front() ? "" : ";") + escaped(component);
        result += foldedLine(line);
    }
    return result + "END:VCARD\r\n";
}

}
