#pragma once

#include <mutex>
#include <utility>

namespace dayloom {

/// A process-wide setting that any thread may read or replace.
template<class T>
class UxSharedSetting {
public:
    explicit UxSharedSetting(T value)
        : _value(std::move(value))
    {
    }

    T get() const
    {
        const std::lock_guard lock(_mutex);
        return _value;
    }

    void set(const T& value)
    {
        const std::lock_guard lock(_mutex);
        _value = value;
    }

private:
    mutable std::mutex _mutex;
    T _value;
};

}
