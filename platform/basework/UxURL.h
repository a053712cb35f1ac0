#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dayloom {

/// An absolute or relative URL, kept exactly as it was written.
class UxURL {
public:
    /// None for an empty text, a broken escape or a character that must be escaped, such as a space.
    static std::optional<UxURL> withString(std::string_view text);
    /// A relative path is taken from the working directory.
    static UxURL fileURLWithPath(std::string_view path);

    const std::string& absoluteString() const { return _text; }
    /// In lower case; empty when there is none.
    std::string scheme() const;
    /// All that follows the scheme and its colon.
    std::string resourceSpecifier() const;
    std::string host() const;
    /// With its escapes decoded.
    std::string path() const;
    std::string lastPathComponent() const;
    bool isFileURL() const { return scheme() == "file"; }

    /// Data that finds the file again: our own small versioned format, which holds the absolute path. None for a URL
    /// that names no local file, with the reason in `error`.
    std::optional<std::string> bookmarkData(std::string* error = nullptr) const;
    /// The file URL that bookmark data stands for, whether or not the file still exists. None for data of another
    /// format or version, with the reason in `error`.
    static std::optional<UxURL> URLByResolvingBookmarkData(std::string_view data, std::string* error = nullptr);

    bool operator==(const UxURL&) const = default;

private:
    explicit UxURL(std::string text);

    std::string _text;
};

/// Escapes every byte but ASCII letters, digits, "-._~" and those in `allowed`.
std::string addingPercentEncoding(std::string_view text, std::string_view allowed = {});
/// Escapes only what may not stand anywhere in a URL; escapes that are already valid stay as they are.
std::string addingPercentEscapes(std::string_view text);
/// None when an escape is broken.
std::optional<std::string> removingPercentEncoding(std::string_view text);

}
