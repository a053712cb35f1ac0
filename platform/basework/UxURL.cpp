/*
 * Holds a URL as its escaped text and splits it again each time a part is asked for. Parts are
 * split off before their escapes are decoded, so an escaped delimiter cannot move a boundary.
 * withString takes only text that is already escaped, while fileURLWithPath does the escaping
 * itself. The free functions add and remove escapes, and a bookmark stores a local file's path
 * behind a fixed header line.
 */
#include "basework/UxURL.h"

#include "basework/UxFormat.h"
#include "basework/UxString.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace dayloom {
namespace {

constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=";

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlphanumericOr(char c, std::string_view others)
{
    return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

/// The byte that the escape at the start of the text stands for.
std::optional<char> leadingEscape(std::string_view text)
{
    unsigned char byte = 0;
    // The conversion must use up both digits; "%4G" stops after one and is no escape.
    if (text.size() < 3 || text[0] != '%' || std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr != &text[1] + 2)
        return std::nullopt;
    return static_cast<char>(byte);
}

/// Whether escaping would leave the text as it is.
bool isEscaped(std::string_view text)
{
    for (; !text.empty(); text.remove_prefix(1)) {
        if (!leadingEscape(text) && !isAlphanumericOr(text[0], "-._~")
            && reserved.find(text[0]) == std::string_view::npos)
            return false;
    }
    return true;
}

struct Components {
    std::string_view scheme;
    std::string_view specifier;
    std::string_view authority;
    std::string_view path;
};

// The parts are views into the given text, which must outlive them. For "//u@h:8/a?q" the
// authority is "u@h:8" and the path "/a", while the specifier keeps the query.
Components split(std::string_view text)
{
    Components components;
    const auto colon = text.find(':');
    if (colon != std::string_view::npos && isLetter(text[0])
        && std::ranges::all_of(text.substr(0, colon), [](char c) { return isAlphanumericOr(c, "+-."); })) {
        components.scheme = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    components.specifier = text;
    text = text.substr(0, text.find_first_of("?#"));
    if (text.starts_with("//")) {
        // Without a further slash, npos less 2 still reaches past the end, so the authority is all
        // that is left.
        components.authority = text.substr(2, text.find('/', 2) - 2);
        text.remove_prefix(2 + components.authority.size());
    }
    components.path = text;
    return components;
}

}

UxURL::UxURL(std::string text)
    : _text(std::move(text))
{
}

std::optional<UxURL> UxURL::withString(std::string_view text)
{
    if (text.empty() || !isEscaped(text))
        return std::nullopt;
    return UxURL(std::string(text));
}

UxURL UxURL::fileURLWithPath(std::string_view path)
{
    std::error_code ignored;
    // Of the delimiters only the slash stays as it is, so "#" or "?" in a file name becomes "%23"
    // or "%3F" and is not taken for a fragment or query.
    return UxURL("file://" + addingPercentEncoding(std::filesystem::absolute(path, ignored).native(), "/"));
}

std::string UxURL::scheme() const
{
    return lowercased(split(_text).scheme);
}

std::string UxURL::resourceSpecifier() const
{
    return std::string(split(_text).specifier);
}

std::string UxURL::host() const
{
    auto host = split(_text).authority;
    // Without an "@", npos plus 1 wraps to 0 and nothing is removed.
    host.remove_prefix(host.rfind('@') + 1);
    // Brackets are handled first because a colon inside them does not start the port: "[a:b]:80"
    // gives "a:b".
    host = host.starts_with('[') ? host.substr(1, host.find(']') - 1) : host.substr(0, host.find(':'));
    return removingPercentEncoding(host).value_or("");
}

std::string UxURL::path() const
{
    return removingPercentEncoding(split(_text).path).value_or("");
}

std::string UxURL::lastPathComponent() const
{
    auto path = this->path();
    // The path "/a/b//" becomes "/a/b" and gives "b"; a path of slashes alone becomes empty.
    path.erase(path.find_last_not_of('/') + 1);
    return path.substr(path.rfind('/') + 1);
}

std::string addingPercentEncoding(std::string_view text, std::string_view allowed)
{
    std::string result;
    for (const char c : text) {
        // A "%" is escaped like the rest unless it is allowed, so "%20" becomes "%2520";
        // addingPercentEscapes would keep it.
        if (isAlphanumericOr(c, "-._~") || allowed.find(c) != std::string_view::npos)
            result += c;
        else
            result += stringWithFormat("%%%02X", static_cast<unsigned char>(c));
    }
    return result;
}

std::string addingPercentEscapes(std::string_view text)
{
    std::string result;
    for (; !text.empty(); text.remove_prefix(1)) {
        // An escape already there is kept, but a stray "%" is encoded: "a b%20%" becomes
        // "a%20b%20%25".
        if (leadingEscape(text) || isAlphanumericOr(text[0], "-._~")
            || reserved.find(text[0]) != std::string_view::npos)
            result += text[0];
        else
            result += addingPercentEncoding(text.substr(0, 1), reserved);
    }
    return result;
}

std::optional<std::string> removingPercentEncoding(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const auto byte = leadingEscape(text);
        if (!byte && text[0] == '%')
            return std::nullopt;
        result += byte.value_or(text[0]);
        text.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

namespace {

/// A bookmark is this line, then the path.
constexpr std::string_view bookmarkHeader = "dayloom-bookmark 1\n";

}

std::optional<std::string> UxURL::bookmarkData(std::string* error) const
{
    const auto path = isFileURL() ? this->path() : std::string();
    if (path.empty() || path.front() != '/' || path.find('\0') != path.npos) {
        if (error)
            *error = stringWithFormat("%@ names no local file.", absoluteString());
        return std::nullopt;
    }
    return std::string(bookmarkHeader) + path;
}

std::optional<UxURL> UxURL::URLByResolvingBookmarkData(std::string_view data, std::string* error)
{
    const auto path = data.starts_with(bookmarkHeader) ? data.substr(bookmarkHeader.size()) : std::string_view();
    // A relative path is refused because fileURLWithPath would complete it from the current
    // directory; data without the header arrives here as an empty path.
    if (path.empty() || path.front() != '/' || path.find('\0') != path.npos || path.find('\n') != path.npos) {
        if (error)
            *error = "The bookmark data is not of a format that can be read.";
        return std::nullopt;
    }
    return fileURLWithPath(path);
}

}
