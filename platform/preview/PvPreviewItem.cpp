/*
 * Names an item; with neither title nor file the name is empty.
 */
#include "preview/PvPreviewItem.h"

namespace dayloom {

std::string PvPreviewItem::displayName() const
{
    if (!previewItemTitle.empty() || !previewItemURL)
        return previewItemTitle;
    return previewItemURL->lastPathComponent();
}

}
