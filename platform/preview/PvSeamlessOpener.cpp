/*
 * Hands the files of a list one by one to the shared workspace and combines its answers into one.
 */
#include "preview/PvSeamlessOpener.h"

#include "paneforge/windows/UxWorkspace.h"

namespace dayloom {

Ref<PvSeamlessOpener> PvSeamlessOpener::seamlessOpenerWithDelegate(Weak<PvSeamlessOpenerDelegate> delegate)
{
    const auto opener = make<PvSeamlessOpener>();
    opener->_delegate = std::move(delegate);
    return opener;
}

bool PvSeamlessOpener::openItems(const std::vector<PvPreviewItem>& items)
{
    const auto self = refTo(this);
    const auto workspace = UxWorkspace::sharedWorkspace();
    bool didOpenAll = true;
    for (const auto& item : items) {
        // openURL() stands left of && so that later files are still tried after one fails. An
        // empty list answers true.
        if (item.previewItemURL)
            didOpenAll = workspace->openURL(*item.previewItemURL) && didOpenAll;
    }
    return didOpenAll;
}

}
