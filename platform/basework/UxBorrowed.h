#pragma once

#include <concepts>
#include <memory>

namespace dayloom {

/// A parameter that only looks at an object during the call. It takes a `Ref`, `this` or null alike.
template<class T>
class Borrowed {
public:
    Borrowed(T* object = nullptr)
        : _object(object)
    {
    }
    template<class U>
    requires std::convertible_to<U*, T*> Borrowed(const std::shared_ptr<U>& object)
        : _object(object.get())
    {
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object;
};

}
