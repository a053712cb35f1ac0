/*
 * Turns records into compact JSON and back, and lists into comma-separated text. encode writes
 * fields in map order and calls itself through write for nested parts. Reader walks the text once,
 * shrinking _rest from the front, and throws Failure at the first thing it does not expect, so
 * decode returns a complete record or none. It accepts no white space between tokens, as encode
 * writes none.
 */
#include "basework/UxString.h"
#include "pendra/storage/RecordPrivate.h"

#include <charconv>

namespace dayloom::pendra {
namespace {

void write(std::string& out, double number)
{
    // The shortest form that reads back as the same double takes at most 24 characters, so the
    // buffer cannot run out and the error code needs no check.
    char digits[32];
    out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

void write(std::string& out, const std::string& text)
{
    constexpr std::string_view hex = "0123456789abcdef";
    out += '"';
    for (const char character : text) {
        if (character == '"' || character == '\\')
            out += {'\\', character};
        else if (static_cast<unsigned char>(character) < ' ')
            out += {'\\', 'u', '0', '0', hex[character / 16], hex[character % 16]};
        else
            out += character;
    }
    out += '"';
}

void write(std::string& out, const Record::Parts& parts)
{
    out += '[';
    for (const auto& part : parts) {
        if (&part != &parts.front())
            out += ',';
        out += encode(part);
    }
    out += ']';
}

class Reader {
public:
    explicit Reader(std::string_view text)
        : _rest(text)
    {
    }

    Record wholeRecord()
    {
        auto record = _record(0);
        // Text left over after the closing brace makes the whole input invalid.
        _require(_rest.empty());
        return record;
    }

private:
    // Depths 0 to 7 are read. The bound keeps a damaged text full of open brackets from exhausting
    // the stack.
    static constexpr int _deepestNesting = 8;

    static void _require(bool condition)
    {
        if (!condition)
            throw Failure{PnErrorCode::DamagedFile};
    }

    // Consumes the character only on a match, so it serves both as a test and as a step.
    bool _skip(char character)
    {
        if (!_rest.starts_with(character))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    char _next()
    {
        _require(!_rest.empty());
        const char character = _rest.front();
        _rest.remove_prefix(1);
        return character;
    }

    Record _record(int depth)
    {
        Record record;
        _require(depth < _deepestNesting && _skip('{'));
        while (!_skip('}')) {
            // The first field has no comma before it. After a comma a quote must follow, so a
            // trailing comma is refused.
            _require((record.fields.empty() || _skip(',')) && _skip('"'));
            auto name = _text();
            _require(_skip(':'));
            // Names written by encode arrive sorted, which makes the end the right hint and each
            // insertion cheap. Other orders still work, and a repeated name keeps its first value.
            record.fields.emplace_hint(record.fields.end(), std::move(name), _value(depth));
        }
        return record;
    }

    Record::Value _value(int depth)
    {
        if (_skip('"'))
            return _text();
        if (!_skip('['))
            return _number();
        Record::Parts parts;
        while (!_skip(']')) {
            _require(parts.empty() || _skip(','));
            parts.push_back(_record(depth + 1));
        }
        return parts;
    }

    double _number()
    {
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        // std::from_chars also reads "inf" and "nan", hence the second test.
        _require(error == std::errc() && std::isfinite(number));
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    std::string _text()
    {
        std::string text;
        // _next throws at the end of the text, so a missing closing quote cannot lead past it.
        for (char character = _next(); character != '"'; character = _next())
            text += character == '\\' ? _escaped() : character;
        return text;
    }

    char _escaped()
    {
        if (!_skip('u'))
            return _next();
        // Braced initializers are evaluated from left to right, so the digits are taken in order.
        const char digits[] = {_next(), _next(), _next(), _next()};
        unsigned char code = 0;
        // The target is one byte, so a code above 00ff is out of range and fails.
        _require(std::from_chars(digits, std::end(digits), code, 16).ec == std::errc());
        return static_cast<char>(code);
    }

    std::string_view _rest;
};

}

std::string encode(const Record& record)
{
    std::string out = "{";
    for (const auto& [name, value] : record.fields) {
        // A size above 1 means that a field already follows the opening brace.
        if (out.size() > 1)
            out += ',';
        write(out, name);
        out += ':';
        std::visit([&](const auto& content) { write(out, content); }, value);
    }
    return out += '}';
}

Record decode(std::string_view text)
{
    return Reader(text).wholeRecord();
}

std::string encodeList(const std::vector<std::string>& list)
{
    std::vector<std::string> escaped;
    // decodeList splits at commas before it unescapes, so a comma inside an item must be escaped
    // here.
    for (const auto& text : list)
        escaped.push_back(addingPercentEncoding(text, ":@+/"));
    return joined(escaped, ",");
}

std::string encodeList(const std::vector<int>& list)
{
    std::vector<std::string> texts;
    for (const int number : list)
        texts.push_back(std::to_string(number));
    return joined(texts, ",");
}

void decodeList(const std::string& text, std::vector<std::string>& list)
{
    // Items are appended to what the list holds. One that cannot be unescaped is kept as it
    // stands.
    for (const auto& escaped : componentsSeparatedBy(text, ","))
        list.push_back(removingPercentEncoding(escaped).value_or(escaped));
}

void decodeList(const std::string& text, std::vector<int>& list)
{
    // The new element starts as 0 and keeps that value when the text holds no number, because
    // std::from_chars leaves its target alone on failure.
    for (const auto& digits : componentsSeparatedBy(text, ","))
        std::from_chars(digits.data(), digits.data() + digits.size(), list.emplace_back());
}

}
