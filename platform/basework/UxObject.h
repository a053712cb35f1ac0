#pragma once

#include "basework/UxHandle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dayloom {

template<class T>
using Ref = std::shared_ptr<T>;

template<class T>
using Weak = std::weak_ptr<T>;

/// The base of everything with identity. Create instances with `make`, never on the stack.
class UxObject : public std::enable_shared_from_this<UxObject> {
public:
    UxObject();
    UxObject(const UxObject&) = delete;
    UxObject& operator=(const UxObject&) = delete;
    virtual ~UxObject();

    /// The second step of construction, run by `make`. Virtual calls and references to the object work here.
    /// A subclass declares its own `init`, with any parameters, and calls its base's first.
    void init() {}

    /// Keeps the handle for as long as the object lives.
    void own(UxHandle handle);

private:
    std::vector<UxHandle> _handles;
};

/// Constructs a `T` and runs its `init` with the arguments.
template<class T, class... Arguments>
Ref<T> make(Arguments&&... arguments)
{
    Ref<T> object(new T);
    object->init(std::forward<Arguments>(arguments)...);
    return object;
}

/// A strong reference to the object; null for null, and for an object that is being destroyed.
template<class T>
Ref<T> refTo(T* object)
{
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? Ref<T>(owner, object) : nullptr;
}

/// The object as a `T`, which may be an interface; null when it is none.
template<class T, class U>
Ref<T> as(const Ref<U>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

/// Wraps a member function of `owner`, or a lambda that uses `owner`, as a callback that does not keep the owner
/// alive between calls, but does during each. Once the owner is gone it does nothing and answers a default value.
/// A function without parameters may serve a callback that passes some.
template<class T, class Function>
auto weakly(T* owner, Function function)
{
    return [owner, alive = owner->weak_from_this(), function = std::move(function)](auto&&... arguments) {
        const auto call = [&] {
            if constexpr (std::is_member_function_pointer_v<Function> && std::is_invocable_v<Function, T*>)
                return (owner->*function)();
            else if constexpr (std::is_member_function_pointer_v<Function>)
                return (owner->*function)(std::forward<decltype(arguments)>(arguments)...);
            else if constexpr (std::is_invocable_v<const Function&, decltype(arguments)...>)
                return function(std::forward<decltype(arguments)>(arguments)...);
            else
                return function();
        };
        using Result = decltype(call());
        const auto keep = alive.lock();
        return keep ? call() : Result();
    };
}

/// Ends the process with the message. For programming errors only; active in every build.
[[noreturn]] void UxAssertionFailure(std::string_view message);

inline void UxAssert(bool condition, std::string_view message)
{
    if (!condition)
        UxAssertionFailure(message);
}

}
