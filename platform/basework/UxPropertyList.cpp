/*
 * Turns a tree of plain values into compact JSON text and back, and gives typed access to it.
 * Writing visits the variant with Coder, which calls itself for nested entries; reading parses
 * with Qt and rebuilds the tree through the two decode overloads. The typed readers go through
 * _get, which copies out the held value or answers none.
 */
#include "basework/UxPropertyList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace dayloom {
namespace {

/// JSON has no bytes, so they are an object with this one key. Real keys that begin with the mark get a second one.
constexpr QLatin1StringView dataKey("$data");
constexpr char mark = '$';

}

// Each call operator writes one alternative of the variant, and decode is the way back. A new
// alternative needs both to survive a round trip.
struct UxPropertyList::Coder {
    QJsonValue operator()(std::monostate) const { return {}; }
    QJsonValue operator()(bool value) const { return value; }
    QJsonValue operator()(long long value) const { return value; }
    QJsonValue operator()(double value) const { return value; }
    QJsonValue operator()(const std::string& text) const { return QString::fromStdString(text); }

    // Base64 keeps any byte within plain ASCII: the bytes "hi" become {"$data":"aGk="}.
    QJsonValue operator()(const UxData& data) const
    {
        return QJsonObject{{dataKey, QString::fromLatin1(QByteArray::fromStdString(data.bytes).toBase64())}};
    }

    QJsonValue operator()(const Array& array) const
    {
        QJsonArray result;
        for (const auto& entry : array)
            result.append(std::visit(*this, entry._value));
        return result;
    }

    QJsonValue operator()(const Dictionary& dictionary) const
    {
        QJsonObject result;
        for (const auto& [key, entry] : dictionary)
            result.insert(
                QString::fromStdString(key.starts_with(mark) ? mark + key : key), std::visit(*this, entry._value));
        return result;
    }

    static UxPropertyList decode(const QJsonObject& object)
    {
        // No real key can be mistaken for this one, since a dictionary's own "$data" is written as
        // "$$data" and loses the extra mark below.
        if (object.contains(dataKey))
            return UxData{QByteArray::fromBase64(object[dataKey].toString().toLatin1()).toStdString()};
        Dictionary result;
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            const auto key = entry.key().toStdString();
            result[key.substr(key.starts_with(mark) ? 1 : 0)] = decode(entry.value());
        }
        return result;
    }

    static UxPropertyList decode(const QJsonValue& value)
    {
        if (value.isBool())
            return value.toBool();
        if (value.isString())
            return value.toString().toStdString();
        if (value.isObject())
            return decode(value.toObject());
        // JSON has one kind of number, so the value decides: 2.5 stays a double because toInteger
        // answers 0 for it, while a stored 2.0 comes back as the integer 2.
        if (value.isDouble())
            return value.toInteger() == value.toDouble() ? UxPropertyList(value.toInteger()) : value.toDouble();
        if (!value.isArray())
            return {};
        Array result;
        for (const QJsonValue entry : value.toArray())
            result.push_back(decode(entry));
        return result;
    }
};

UxPropertyList::UxPropertyList(double value)
    : _value(value)
{
}

// Lets a literal convert in one step. The text must not be null, and it ends at its first zero
// byte.
UxPropertyList::UxPropertyList(const char* text)
    : _value(std::string(text))
{
}

UxPropertyList::UxPropertyList(std::string text)
    : _value(std::move(text))
{
}

UxPropertyList::UxPropertyList(UxData data)
    : _value(std::move(data))
{
}

UxPropertyList::UxPropertyList(Array array)
    : _value(std::move(array))
{
}

UxPropertyList::UxPropertyList(Dictionary dictionary)
    : _value(std::move(dictionary))
{
}

UxPropertyList::UxPropertyList(const std::vector<std::string>& strings)
    : _value(Array(strings.begin(), strings.end()))
{
}

// Qt reads and writes only arrays and objects, so the value travels inside an array.

UxPropertyList UxPropertyList::withSerialized(std::string_view bytes)
{
    // The count rejects text that is valid only inside the brackets: "1,2" gives two entries and
    // empty text none, so both answer no value. Text that Qt cannot parse gives an empty array,
    // with the same result.
    const auto wrapper = QJsonDocument::fromJson('[' + QByteArray(bytes.data(), std::ssize(bytes)) + ']').array();
    return wrapper.size() == 1 ? Coder::decode(wrapper.first()) : UxPropertyList();
}

std::string UxPropertyList::serialized() const
{
    QJsonArray wrapper;
    wrapper.append(std::visit(Coder(), _value));
    // Cuts off the wrapper's brackets, so [5] leaves 5. This relies on the compact form, which
    // puts no white space around them.
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
}

template<class T>
std::optional<T> UxPropertyList::_get() const
{
    const auto* value = std::get_if<T>(&_value);
    return value ? std::optional(*value) : std::nullopt;
}

bool UxPropertyList::boolValue() const
{
    return _get<bool>().value_or(number().value_or(0) != 0);
}

std::optional<long long> UxPropertyList::integer() const
{
    return _get<long long>();
}

std::optional<double> UxPropertyList::number() const
{
    const auto whole = integer();
    // An integer also answers as a number, but a held double never answers as an integer.
    return whole ? std::optional(static_cast<double>(*whole)) : _get<double>();
}

std::optional<std::string> UxPropertyList::string() const
{
    return _get<std::string>();
}

std::optional<UxData> UxPropertyList::data() const
{
    return _get<UxData>();
}

UxPropertyList::Array UxPropertyList::array() const
{
    return _get<Array>().value_or(Array());
}

UxPropertyList::Dictionary UxPropertyList::dictionary() const
{
    return _get<Dictionary>().value_or(Dictionary());
}

std::vector<std::string> UxPropertyList::strings() const
{
    std::vector<std::string> result;
    for (const auto& entry : array()) {
        if (auto text = entry.string())
            result.push_back(std::move(*text));
    }
    return result;
}

UxPropertyList UxPropertyList::operator[](std::string_view key) const
{
    const auto* entries = std::get_if<Dictionary>(&_value);
    return entries && entries->contains(key) ? entries->find(key)->second : UxPropertyList();
}

bool UxPropertyList::operator==(const UxPropertyList& other) const
{
    // Exactly one side is an integer here, so both are compared as doubles: 2 equals 2.0, which a
    // round trip can exchange. Nested entries compare by this same operator.
    if (integer().has_value() != other.integer().has_value())
        return number() == other.number();
    return _value == other._value;
}

}
