#pragma once

#include "paneforge/windows/UxPasteboard.h"

#include <QMimeData>

namespace dayloom {

struct UxPasteboard::Private {
    /// Never null.
    const QMimeData* contents() const;

    /// Null for the clipboard.
    std::unique_ptr<QMimeData> own = std::make_unique<QMimeData>();
};

std::unique_ptr<QMimeData> copyOf(const QMimeData& data);
/// A pasteboard with those of the formats that it has a type for; the others are not fetched.
Ref<UxPasteboard> pasteboardWith(const QMimeData& data);

}
