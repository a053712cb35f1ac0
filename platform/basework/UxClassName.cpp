#include "basework/UxClassName.h"

#include "basework/UxObject.h"
#include "basework/UxString.h"

#include <cstdlib>
#include <cxxabi.h>

namespace dayloom {

std::string UxClassName(const UxObject& object)
{
    const char* mangled = typeid(object).name();
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return componentsSeparatedBy(name ? name.get() : mangled, "::").back();
}

}
