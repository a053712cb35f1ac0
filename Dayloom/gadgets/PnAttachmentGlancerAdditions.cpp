/*
 * Turns an attachment into what previewing and drawing need: a preview item made of its file's
 * URL, name and the attachment itself, or an icon looked up by path or name.
 */
#include "Dayloom/gadgets/PnAttachmentGlancerAdditions.h"

#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnAttachment.h"

namespace dayloom {

std::optional<UxURL> previewItemURL(const PnAttachment& attachment)
{
    return attachment.urlOnDisk();
}

PvPreviewItem previewItem(const Ref<PnAttachment>& attachment)
{
    return {previewItemURL(*attachment), attachment->filename(), attachment};
}

Ref<UxImage> icon(const PnAttachment& attachment)
{
    const auto file = attachment.urlOnDisk();
    // Without a file, the name still tells its kind.
    return UxWorkspace::sharedWorkspace()->iconForFile(file ? file->path() : attachment.filename());
}

}
