#pragma once

#include "basework/UxURL.h"
#include "pendra/PnForward.h"
#include "preview/PvPreviewItem.h"

namespace dayloom {

class UxImage;

// An attachment as something to preview or open.

/// Where its file is on this computer; none until it has been downloaded.
std::optional<UxURL> previewItemURL(const PnAttachment& attachment);
PvPreviewItem previewItem(const Ref<PnAttachment>& attachment);
/// A new picture of the attachment's kind of file, which the caller may draw on.
Ref<UxImage> icon(const PnAttachment& attachment);

}
