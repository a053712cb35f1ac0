#pragma once

#include "pendra/PnForward.h"

namespace dayloom {

/// Orders attachments by the bytes of their file names: capitals first, and not by the locale.
bool compareFilenames(const PnAttachment& attachment, const PnAttachment& other);

}
