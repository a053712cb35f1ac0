#pragma once

#include <string>

namespace dayloom {

/// Why an operation failed.
struct UxError {
    std::string domain;
    int code = 0;
    /// A sentence for the user.
    std::string localizedDescription;

    bool operator==(const UxError&) const = default;
};

}
