/*
 * Compares, orders, hashes, describes and looks into values that are null, a truth value, a
 * number, a text, a list or an object. Objects are asked to do this themselves; the other kinds
 * are handled here. Equality, hash and order have to agree with each other: true equals 1, so both
 * hash alike and take the same place in a sort. A change to one of the three usually needs the
 * same change in the others.
 */
#include "basework/UxKeyValueCoding.h"

#include "basework/UxFormat.h"
#include "basework/UxSortKeys.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace dayloom {
namespace {

std::size_t combined(std::size_t seed, std::size_t hash)
{
    // Mixes the seed in by shifts as well, so that the order of a list's elements counts.
    return seed ^ (hash + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

}

UxValue::UxValue(Ref<const UxKeyValueCoding> object)
{
    // A null reference leaves the default value in place, so the other methods can use a held
    // object without checking it for null.
    if (object)
        _value = std::move(object);
}

bool UxValue::boolValue() const
{
    if (const auto* truth = std::get_if<bool>(&_value))
        return *truth;
    // Only numbers can still be true here; texts, lists, objects and null are false, even the text
    // "1".
    const auto number = this->number();
    return number && *number != 0;
}

std::optional<double> UxValue::number() const
{
    if (const auto* number = std::get_if<double>(&_value))
        return *number;
    if (const auto* truth = std::get_if<bool>(&_value))
        return *truth ? 1 : 0;
    return std::nullopt;
}

std::optional<UxValue> UxValue::valueForKey(std::string_view key) const
{
    // Answered before the object is asked, so "self" works for each kind of value and an object
    // cannot redefine it.
    if (key == "self")
        return *this;
    if (const auto* held = object())
        return (*held)->valueForKey(key);
    return std::nullopt;
}

std::optional<UxValue> UxValue::valueForKeyPath(std::string_view path) const
{
    // Most paths are one key, which needs no copy of the value itself.
    if (path.find('.') == std::string_view::npos)
        return valueForKey(path);
    std::optional<UxValue> value = *this;
    // For "a.b" this looks up "a" and then asks the result for "b". It ends with none at the first
    // key that has no value.
    while (value) {
        const auto dot = path.find('.');
        value = value->valueForKey(path.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        path.remove_prefix(dot + 1);
    }
    return value;
}

std::size_t UxValue::hash() const
{
    return std::visit(
        [&]<class T>(const T& value) -> std::size_t {
            // A truth value is hashed as the double 1 or 0, because it equals that number. A list
            // starts from its length and adds its elements in order.
            if constexpr (std::same_as<T, UxNull>)
                return 0x6e756c6c;
            else if constexpr (std::same_as<T, bool>)
                return std::hash<double>()(value ? 1 : 0);
            else if constexpr (std::same_as<T, double>)
                return std::hash<double>()(value);
            else if constexpr (std::same_as<T, std::string>)
                return std::hash<std::string>()(value);
            else if constexpr (std::same_as<T, Array>)
                return std::accumulate(value.begin(), value.end(), value.size(),
                    [](std::size_t seed, const UxValue& element) { return combined(seed, element.hash()); });
            else
                return value->hash();
        },
        _value);
}

bool UxValue::operator==(const UxValue& other) const
{
    if (const auto* held = object()) {
        // An object equals only another object. The same reference on both sides settles it
        // without asking isEqual.
        const auto* otherObject = other.object();
        return otherObject && (*held == *otherObject || (*held)->isEqual(**otherObject));
    }
    // A truth value equals the number it stands for, as it hashes alike.
    const auto number = this->number();
    if (number && other.number())
        return *number == *other.number();
    return _value == other._value;
}

std::weak_ordering UxValue::operator<=>(const UxValue& other) const
{
    const auto number = this->number();
    const auto otherNumber = other.number();
    if (number && otherNumber)
        return std::weak_order(*number, *otherNumber);
    if (const auto* text = string(); text && other.string())
        return *text <=> *other.string();
    if (const auto* list = array(); list && other.array())
        return std::lexicographical_compare_three_way(
            list->begin(), list->end(), other.array()->begin(), other.array()->end());
    if (const auto* held = object(); held && other.object())
        return (*held)->compare(**other.object()).value_or(std::weak_ordering::equivalent);
    // Values of different kinds sort by kind. Indexes 1 and 2 share a rank, because values that
    // can equal each other must stand alike against a third kind.
    const auto kind = [](const UxValue& value) { return value._value.index() == 1 ? 2 : value._value.index(); };
    return kind(*this) <=> kind(other);
}

std::string UxValue::description() const
{
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, UxNull>)
                return "<null>";
            else if constexpr (std::same_as<T, bool>)
                return value ? "1" : "0";
            else if constexpr (std::same_as<T, double>)
                return stringWithFormat("%g", value);
            else if constexpr (std::same_as<T, std::string>)
                return value;
            else if constexpr (std::same_as<T, Array>) {
                // A list of true and 2.5 becomes "(1, 2.5)". Texts are not quoted, so the text "1"
                // and the number 1 look the same.
                std::string text = "(";
                for (const auto& element : value)
                    text += (text.size() > 1 ? ", " : "") + element.description();
                return text + ")";
            } else
                return value->description();
        },
        _value);
}

std::size_t UxKeyValueCoding::hash() const
{
    // Goes by identity, so a class whose isEqual matches distinct objects must supply a hash that
    // agrees.
    return std::hash<const void*>()(this);
}

std::string UxKeyValueCoding::description() const
{
    return stringWithFormat("<object %llx>", static_cast<long long>(reinterpret_cast<std::uintptr_t>(this)));
}

void sortUsingDescriptors(std::vector<UxValue>& values, const std::vector<UxSortDescriptor>& descriptors)
{
    if (descriptors.empty() || values.size() < 2)
        return;
    // Positions are sorted in place of the values: for c, a, b the order becomes 1, 2, 0.
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    UxSortKeys(values, descriptors).sort(order);
    std::vector<UxValue> sorted;
    sorted.reserve(values.size());
    // Values are moved out only after the sort is done, and each position occurs once, so none is
    // read after its move.
    for (const auto index : order)
        sorted.push_back(std::move(values[index]));
    values = std::move(sorted);
}

}
