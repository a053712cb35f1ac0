#pragma once

#include "basework/UxObject.h"

#include <variant>

namespace dayloom {

/// Adopted by objects in a result list that count as the same when they hold the same.
class KqComparableResult {
public:
    virtual ~KqComparableResult() = default;
    virtual bool isEqualToResult(const UxObject& other) const = 0;
};

/// One entry of a result list: a plain text, or an object that only whoever listed it understands.
class KqResult {
public:
    KqResult(std::string text)
        : _value(std::move(text))
    {
    }
    KqResult(const char* text)
        : _value(text)
    {
    }
    template<std::derived_from<UxObject> T>
    KqResult(Ref<T> object)
        : _value(Ref<UxObject>(std::move(object)))
    {
    }

    /// Each is null when the entry is something else.
    const std::string* string() const { return std::get_if<std::string>(&_value); }
    template<class T>
    Ref<T> as() const
    {
        const auto* object = std::get_if<Ref<UxObject>>(&_value);
        return object ? dayloom::as<T>(*object) : nullptr;
    }

    bool operator==(const KqResult& other) const
    {
        const auto comparable = as<KqComparableResult>();
        const auto object = other.as<UxObject>();
        return comparable && object ? comparable->isEqualToResult(*object) : _value == other._value;
    }

private:
    std::variant<std::string, Ref<UxObject>> _value;
};

using KqResults = std::vector<KqResult>;

}
