#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dayloom {

/// Bytes that need not be text.
struct UxData {
    std::string bytes;

    bool operator==(const UxData&) const = default;
};

/// A tree of plain values, for what is stored or put on the pasteboard. Asking for a value of another kind, or for a
/// missing key, answers none, so untrusted lists can be read without tests at every step.
class UxPropertyList {
public:
    using Array = std::vector<UxPropertyList>;
    using Dictionary = std::map<std::string, UxPropertyList, std::less<>>;

    /// No value.
    UxPropertyList() = default;
    UxPropertyList(std::same_as<bool> auto value)
        : _value(value)
    {
    }
    template<std::integral Integer>
    requires(!std::same_as<Integer, bool>) UxPropertyList(Integer value)
        : _value(static_cast<long long>(value))
    {
    }
    UxPropertyList(double value);
    UxPropertyList(const char* text);
    UxPropertyList(std::string text);
    UxPropertyList(UxData data);
    UxPropertyList(Array array);
    UxPropertyList(Dictionary dictionary);
    UxPropertyList(const std::vector<std::string>& strings);

    /// Reads what `serialized` wrote; no value for anything else.
    static UxPropertyList withSerialized(std::string_view bytes);
    /// As JSON.
    std::string serialized() const;

    explicit operator bool() const { return _value.index() != 0; }

    /// True for true and for any number but zero.
    bool boolValue() const;
    std::optional<long long> integer() const;
    std::optional<double> number() const;
    std::optional<std::string> string() const;
    std::optional<UxData> data() const;
    /// Empty when the value is of another kind.
    Array array() const;
    Dictionary dictionary() const;
    /// The entries of an array that are texts.
    std::vector<std::string> strings() const;
    UxPropertyList operator[](std::string_view key) const;

    bool operator==(const UxPropertyList& other) const;

private:
    struct Coder;

    template<class T>
    std::optional<T> _get() const;

    std::variant<std::monostate, bool, long long, double, std::string, UxData, Array, Dictionary> _value;
};

}
