#pragma once

#include "basework/UxURL.h"
#include "basework/dates/UxTimeZone.h"
#include "pendra/PnError.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dayloom::pendra {

/// Thrown inside the store, and turned into an answer before it reaches a caller.
struct Failure {
    PnErrorCode code;
};

/// The name and type of a field. A number that equals `fallback` is not stored.
template<class T>
struct Field {
    std::string_view name;
    double fallback = 0;
};

/// One state of an object, parts included, as a value. Fields that this version does not know are carried along.
struct Record {
    using Parts = std::vector<Record>;
    using Value = std::variant<double, std::string, Parts>;

    template<class T>
    T get(Field<T> field) const;
    template<class T>
    void set(Field<T> field, const std::type_identity_t<T>& value);

    const Value* find(std::string_view name) const;
    /// Null removes the field.
    void assign(std::string_view name, const Value* value);
    void take(std::string_view name, const Record& other) { assign(name, other.find(name)); }
    const Parts& parts(std::string_view name) const;
    void setParts(std::string_view name, Parts parts);

    std::map<std::string, Value, std::less<>> fields;
};

/// Sameness by value: an empty text is as good as none, and neither the order nor the identity of parts counts.
bool isSame(const Record& a, const Record& b);
bool isSame(const Record& a, const Record& b, std::string_view field);
std::vector<std::string> differingFields(const Record& a, const Record& b);
/// The part that has the same identifier, or null.
const Record* counterpart(const Record& part, const Record::Parts& among);

/// `theirs` with all that changed from `base` to `mine`. Where both changed a field, `mine` wins.
Record merge(const Record& base, const Record& mine, const Record& theirs);

/// As JSON.
std::string encode(const Record& record);
/// Throws for a text that `encode` cannot have made.
Record decode(std::string_view text);

std::string encodeList(const std::vector<std::string>& list);
std::string encodeList(const std::vector<int>& list);
void decodeList(const std::string& text, std::vector<std::string>& list);
void decodeList(const std::string& text, std::vector<int>& list);

template<class T>
T Record::get(Field<T> field) const
{
    const auto* value = find(field.name);
    const auto* number = std::get_if<double>(value);
    const auto* text = std::get_if<std::string>(value);
    if constexpr (std::is_same_v<T, double>) {
        return number ? *number : field.fallback;
    } else if constexpr (std::is_scalar_v<T>) {
        return static_cast<T>(static_cast<int>(number && std::abs(*number) <= 0x7fffffff ? *number : field.fallback));
    } else if constexpr (std::is_same_v<T, std::optional<double>>) {
        return number ? T(*number) : T();
    } else if constexpr (std::is_same_v<T, std::optional<UxDate>>) {
        return number ? UxDate::withTimeIntervalSince1970(*number) : T();
    } else if constexpr (std::is_same_v<T, std::optional<UxURL>>) {
        return text ? UxURL::withString(*text) : T();
    } else if constexpr (std::is_same_v<T, std::optional<UxTimeZone>>) {
        // Dates in a zone that this computer does not know are still instants, and must not start to float.
        return text ? UxTimeZone::withName(*text).value_or(UxTimeZone::utc()) : T();
    } else if constexpr (std::is_assignable_v<T&, std::string>) {
        return text ? T(*text) : T();
    } else {
        T list;
        if (text)
            decodeList(*text, list);
        return list;
    }
}

template<class T>
void Record::set(Field<T> field, const std::type_identity_t<T>& value)
{
    std::optional<Value> stored;
    if constexpr (std::is_scalar_v<T>) {
        if (const auto number = static_cast<double>(value); number != field.fallback)
            stored = number;
    } else if constexpr (requires { value.has_value(); }) {
        if (!value)
            return assign(field.name, nullptr);
        if constexpr (std::is_same_v<T, std::optional<UxDate>>)
            stored = value->timeIntervalSince1970();
        else if constexpr (std::is_same_v<T, std::optional<UxURL>>)
            stored = value->absoluteString();
        else if constexpr (std::is_same_v<T, std::optional<UxTimeZone>>)
            stored = value->name();
        else
            stored = *value;
    } else if (!value.empty()) {
        if constexpr (std::is_same_v<T, std::string>)
            stored = value;
        else
            stored = encodeList(value);
    }
    assign(field.name, stored ? &*stored : nullptr);
}

}
