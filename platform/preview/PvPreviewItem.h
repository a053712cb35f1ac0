#pragma once

#include "basework/UxObject.h"
#include "basework/UxURL.h"

namespace dayloom {

/// One thing that the preview panel or the seamless opener can show: a file, and whatever its owner knows it by.
struct PvPreviewItem {
    /// The file; without one the item shows only its title.
    std::optional<UxURL> previewItemURL;
    /// Shown in place of the file's name where not empty.
    std::string previewItemTitle;
    /// The object that the item stands for, so that a delegate can recognise it.
    Ref<UxObject> representedObject;

    /// The title, or else the file's name.
    std::string displayName() const;
    bool operator==(const PvPreviewItem& other) const
    {
        return previewItemURL == other.previewItemURL && previewItemTitle == other.previewItemTitle
            && representedObject == other.representedObject;
    }
};

}
