#pragma once

#include <string>

namespace dayloom {

/// A new random UUID in upper case, such as "6F9619FF-8B86-4011-B42D-00C04FC964FF".
std::string UxUUIDString();

}
