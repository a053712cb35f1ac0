#pragma once

#include <functional>
#include <utility>

namespace dayloom {

/// Keeps an observation, a timer or a delayed call going. Destroying or replacing the handle ends it.
class [[nodiscard]] UxHandle {
public:
    UxHandle() = default;
    explicit UxHandle(std::function<void()> end);
    UxHandle(UxHandle&& other) noexcept;
    UxHandle& operator=(UxHandle&& other) noexcept;
    ~UxHandle();

    void cancel();

    /// Whether the handle was given something to keep and has not been cancelled since.
    explicit operator bool() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

}
