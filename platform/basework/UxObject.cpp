/*
 * Stores an object's handles until it is destroyed, and prints the message before aborting on a
 * failed assertion.
 */
#include "basework/UxObject.h"

#include <cstdio>
#include <cstdlib>

namespace dayloom {

UxObject::UxObject() = default;

UxObject::~UxObject() = default;

void UxObject::own(UxHandle handle)
{
    _handles.push_back(std::move(handle));
}

void UxAssertionFailure(std::string_view message)
{
    // The precision bounds the read, since a view need not end in a null.
    std::fprintf(stderr, "Assertion failure: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}
