#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dayloom {

/// Reads values from the front of a text, one after another. White space before each value is skipped.
class UxScanner {
public:
    explicit UxScanner(std::string_view text);

    /// An optional sign and the digits after it. A number too large for the type is clamped to its limit, and
    /// all its digits are read. Nothing is read when no digit follows.
    std::optional<long long> scanInteger();
    /// Whether only skipped characters are left.
    bool isAtEnd() const;
    /// How far the scanner has read, in UTF-16 units.
    std::size_t scanLocation() const;

private:
    void _skip();

    std::string _text;
    std::size_t _position = 0;
};

}
