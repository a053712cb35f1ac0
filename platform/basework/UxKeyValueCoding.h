#pragma once

#include "basework/UxObject.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dayloom {

class UxKeyValueCoding;

/// The one shared stand-in for nothing where a list needs an element, as a summary or a blank row does.
struct UxNull {
    bool operator==(const UxNull&) const = default;
};

/// A value that stands in a list or answers a property: the null object, a truth value, a number, a text, an object
/// that answers properties, or a list of values. Equal values have equal hashes, objects by their own rule.
class UxValue {
public:
    using Array = std::vector<UxValue>;

    UxValue() = default;
    UxValue(UxNull) {}
    UxValue(std::same_as<bool> auto value)
        : _value(value)
    {
    }
    template<class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) UxValue(Number value)
        : _value(static_cast<double>(value))
    {
    }
    UxValue(const char* text)
        : _value(std::string(text))
    {
    }
    UxValue(std::string text)
        : _value(std::move(text))
    {
    }
    UxValue(Ref<const UxKeyValueCoding> object);
    template<class T>
    requires std::derived_from<T, UxKeyValueCoding> UxValue(const Ref<T>& object)
        : UxValue(Ref<const UxKeyValueCoding>(object))
    {
    }
    UxValue(Array array)
        : _value(std::move(array))
    {
    }

    bool isNull() const { return std::holds_alternative<UxNull>(_value); }
    /// True for true and for any number but zero.
    bool boolValue() const;
    std::optional<double> number() const;
    const std::string* string() const { return std::get_if<std::string>(&_value); }
    const Array* array() const { return std::get_if<Array>(&_value); }
    const Ref<const UxKeyValueCoding>* object() const { return std::get_if<Ref<const UxKeyValueCoding>>(&_value); }
    /// The object as a `T`; null when it is none.
    template<class T>
    Ref<const T> objectAs() const
    {
        const auto* held = object();
        return held ? std::dynamic_pointer_cast<const T>(*held) : nullptr;
    }

    /// An object's answer; "self" is the value itself. None for anything else.
    std::optional<UxValue> valueForKey(std::string_view key) const;
    /// Follows a path of keys separated by dots.
    std::optional<UxValue> valueForKeyPath(std::string_view path) const;

    std::size_t hash() const;
    bool operator==(const UxValue& other) const;
    /// Numbers and truth values by size, texts by their characters, lists element by element. Values of different
    /// kinds order by kind; objects that do not compare themselves stand level.
    std::weak_ordering operator<=>(const UxValue& other) const;
    /// What a log shows for it.
    std::string description() const;

private:
    std::variant<UxNull, bool, double, std::string, Ref<const UxKeyValueCoding>, Array> _value;
};

/// What an object of the host answers so that it can be listed, grouped and sorted by the names of its properties.
class UxKeyValueCoding {
public:
    virtual ~UxKeyValueCoding() = default;

    /// None when there is no such property, or when it holds nothing.
    virtual std::optional<UxValue> valueForKey(std::string_view key) const = 0;
    /// Equal objects must answer equal hashes. At first each object is equal only to itself.
    virtual std::size_t hash() const;
    virtual bool isEqual(const UxKeyValueCoding& other) const { return this == &other; }
    /// None where the object has no order of its own against the other.
    virtual std::optional<std::weak_ordering> compare(const UxKeyValueCoding&) const { return std::nullopt; }
    virtual std::string description() const;
};

struct UxValueHash {
    std::size_t operator()(const UxValue& value) const { return value.hash(); }
};

/// One key of an order: the values at the key path, rising or falling. A missing value comes before every other.
struct UxSortDescriptor {
    std::string keyPath;
    bool ascending = true;
};

/// Sorts stably by the descriptors in turn; each value is read once.
void sortUsingDescriptors(std::vector<UxValue>& values, const std::vector<UxSortDescriptor>& descriptors);

}
