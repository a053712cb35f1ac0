/*
 * Reads whole numbers one after another from UTF-8 text. The position is an offset in bytes; it
 * moves past white space even when no number follows, but past a sign only together with digits.
 * It is turned into UTF-16 units only when asked for.
 */
#include "basework/UxScanner.h"

#include "basework/UxString.h"

#include <limits>

namespace dayloom {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The length of the white space or line break that starts at `position`, in bytes; 0 when there is none.
std::size_t spaceAt(std::string_view text, std::size_t position)
{
    const auto c = static_cast<unsigned char>(text[position]);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    // The no-break, ideographic and other wide spaces of Unicode that a typist may paste.
    const auto rest = text.substr(position);
    for (const std::string_view space : {"\u00a0", "\u2007", "\u202f", "\u3000", "\u2028", "\u2029"}) {
        if (rest.starts_with(space))
            return space.size();
    }
    // Covers U+2000 to U+200A, whose last byte runs from 0x80 to 0x8a. The cast matters where char
    // is signed: the 0x94 of a dash would otherwise be negative and pass.
    if (rest.size() >= 3 && rest[0] == '\xe2' && rest[1] == '\x80' && static_cast<unsigned char>(rest[2]) <= 0x8a)
        return 3;
    return 0;
}

}

UxScanner::UxScanner(std::string_view text)
    : _text(text)
{
}

void UxScanner::_skip()
{
    while (_position < _text.size()) {
        const auto length = spaceAt(_text, _position);
        if (length == 0)
            return;
        _position += length;
    }
}

std::optional<long long> UxScanner::scanInteger()
{
    _skip();
    auto position = _position;
    bool negative = false;
    if (position < _text.size() && (_text[position] == '-' || _text[position] == '+'))
        negative = _text[position++] == '-';
    if (position >= _text.size() || !isDigit(_text[position]))
        return std::nullopt;

    constexpr auto limit = std::numeric_limits<long long>::max();
    long long value = 0;
    bool clamped = false;
    for (; position < _text.size() && isDigit(_text[position]); ++position) {
        const int digit = _text[position] - '0';
        // Tests before multiplying, as signed overflow is undefined. At 922337203685477580 the
        // digit 7 still fits, while 8 clamps; with a minus, that is exactly the lowest value.
        if (!clamped && value > (limit - digit) / 10)
            clamped = true;
        if (!clamped)
            value = value * 10 + digit;
    }
    _position = position;
    if (clamped)
        return negative ? std::numeric_limits<long long>::min() : limit;
    return negative ? -value : value;
}

bool UxScanner::isAtEnd() const
{
    auto copy = *this;
    copy._skip();
    return copy._position >= copy._text.size();
}

std::size_t UxScanner::scanLocation() const
{
    // A no-break space and "7" are three bytes but two UTF-16 units.
    return utf16Length(std::string_view(_text).substr(0, _position));
}

}
