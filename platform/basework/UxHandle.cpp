/*
 * Runs the stored function at most once, by emptying _end before calling it.
 */
#include "basework/UxHandle.h"

namespace dayloom {

UxHandle::UxHandle(std::function<void()> end)
    : _end(std::move(end))
{
}

UxHandle::UxHandle(UxHandle&& other) noexcept
    : _end(std::exchange(other._end, nullptr))
{
}

UxHandle& UxHandle::operator=(UxHandle&& other) noexcept
{
    // The old function runs on return, when the new one is already in place. Assigning a handle to
    // itself keeps its function.
    const UxHandle previous(std::exchange(_end, std::exchange(other._end, nullptr)));
    return *this;
}

UxHandle::~UxHandle()
{
    cancel();
}

void UxHandle::cancel()
{
    if (const auto end = std::exchange(_end, nullptr))
        end();
}

}
