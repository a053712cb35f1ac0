#pragma once

#include <utility>

namespace dayloom {

/// Gives a variable a value until the end of the scope, then puts the previous one back.
template<class T>
class [[nodiscard]] UxScopedValue {
public:
    template<class U>
    UxScopedValue(T& variable, U&& value)
        : _variable(variable)
        , _previous(std::exchange(variable, std::forward<U>(value)))
    {
    }
    UxScopedValue(const UxScopedValue&) = delete;
    ~UxScopedValue() { _variable = std::move(_previous); }

private:
    T& _variable;
    T _previous;
};

}
