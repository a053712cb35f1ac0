#pragma once

#include <string>

namespace dayloom {

class UxObject;

/// The name of the object's class, for logs.
std::string UxClassName(const UxObject& object);

}
