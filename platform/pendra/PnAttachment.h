#pragma once

#include "basework/UxURL.h"
#include "pendra/PnObject.h"

namespace dayloom {

/// A file attached to an item. The commit copies it into a folder beside the store's file.
class PnAttachment : public PnObject {
public:
    PnAttachment();
    static Ref<PnAttachment> attachmentWithFilepath(const UxURL& fileURL);
    /// One that is not cached until its item's `downloadAttachments` has fetched it.
    static Ref<PnAttachment> attachmentWithRemoteURL(const UxURL& url, const std::string& filename);

    std::string filename() const;
    /// Where the file came from.
    std::optional<UxURL> URL() const;
    bool isCached() const;
    /// The store's copy, or the original until there is one; none when it is not cached.
    std::optional<UxURL> urlOnDisk() const;
};

}
