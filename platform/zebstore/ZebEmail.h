#pragma once

#include "basework/UxURL.h"

namespace dayloom {

/// A message for the desktop's mail application to open, addressed and filled in, as a "mailto:" URL.
class ZebEmail {
public:
    ZebEmail() = delete;

    /// Every part is percent-encoded, so that nothing in a title or body can add recipients or headers. None when the
    /// address is empty. The sender is the mail application's choice: a URL cannot name it.
    static std::optional<UxURL> composeEmailTo(
        std::string_view address, std::string_view subject, std::string_view body);
};

}
