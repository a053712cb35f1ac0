/*
 * Compares two attachments by file name for sorting; equal names give false.
 */
#include "Dayloom/gadgets/PnAttachmentSort.h"

#include "pendra/PnAttachment.h"

namespace dayloom {

bool compareFilenames(const PnAttachment& attachment, const PnAttachment& other)
{
    return attachment.filename() < other.filename();
}

}
