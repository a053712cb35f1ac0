/*
 * Creates attachments from a local file or a remote URL and finds the file on disk that stands for
 * them. Whether such a file exists is looked up by updateCacheState and remembered in the object's
 * state, so isCached answers without touching the disk. After a file has appeared or gone,
 * updateCacheState has to run again before isCached and urlOnDisk reflect it.
 */
#include "pendra/PnAttachment.h"

#include "basework/UxUUID.h"
#include "pendra/PnEventStorePrivate.h"

namespace dayloom {

using namespace pendra;

namespace {

Ref<PnAttachment> makeAttachment(const UxURL& url, const std::string& filename)
{
    const auto attachment = make<PnAttachment>();
    set(*attachment, field::url, url);
    set(*attachment, field::filename, filename);
    set(*attachment, field::content, UxUUIDString());
    return attachment;
}

// Prefers the store's copy and falls back to the original. The error code overloads make an
// unreadable path count as not found instead of throwing.
std::optional<std::filesystem::path> findFile(const PnObject& attachment)
{
    const auto record = recordOf(attachment);
    std::error_code ignored;
    if (const auto store = attachment.eventStore()) {
        if (const auto copy = store->privateData().attachments.pathFor(record); is_regular_file(copy, ignored))
            return copy;
    }
    const auto original = AttachmentFolder::originalOf(record);
    return original && exists(*original, ignored) ? original : std::nullopt;
}

}

void pendra::updateCacheState(PnObject& attachment)
{
    const bool isCached = findFile(attachment).has_value();
    withState(attachment, [&](auto& state) { state.isCached = isCached; });
}

PnAttachment::PnAttachment()
    : PnObject(PnKind::Attachment)
{
}

Ref<PnAttachment> PnAttachment::attachmentWithFilepath(const UxURL& fileURL)
{
    const auto attachment = makeAttachment(fileURL, fileURL.lastPathComponent());
    updateCacheState(*attachment);
    return attachment;
}

Ref<PnAttachment> PnAttachment::attachmentWithRemoteURL(const UxURL& url, const std::string& filename)
{
    // The remote mark is what lets downloadAttachments of the item fetch this one later.
    const auto attachment = makeAttachment(url, filename);
    set(*attachment, field::remote, true);
    return attachment;
}

std::string PnAttachment::filename() const
{
    return get(*this, field::filename);
}

std::optional<UxURL> PnAttachment::URL() const
{
    return get(*this, field::url);
}

bool PnAttachment::isCached() const
{
    return withState(*this, [](auto& state) { return state.isCached; });
}

std::optional<UxURL> PnAttachment::urlOnDisk() const
{
    // Looks on disk again even when the state says cached, so a file deleted since then gives
    // none.
    const auto file = isCached() ? findFile(*this) : std::nullopt;
    return file ? std::optional(UxURL::fileURLWithPath(file->native())) : std::nullopt;
}

}
