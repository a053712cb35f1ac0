/*
 * Keeps copies of attached files under a root folder, as content/filename. pathFor() decides the
 * place, add() fills it by way of a ".part" file, and remove() drops the whole folder of one
 * content. placeBeside() only changes the root and moves nothing, so it belongs before the first
 * add().
 */
#include "basework/UxUUID.h"
#include "pendra/storage/AttachmentFolderPrivate.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dayloom::pendra {
namespace {

namespace fs = std::filesystem;

/// Names come from other people's invitations, and must not lead anywhere.
std::string harmlessName(std::string name)
{
    std::ranges::replace_if(
        name, [](char character) { return character == '/' || character == '\0'; }, '_');
    // ".." becomes "_.." and an empty name "_", so that each name adds exactly one level to the
    // path.
    return name.empty() || name == "." || name == ".." ? "_" + name : name;
}

bool flush(const fs::path& path)
{
    // Reading is enough for fsync, and a folder, which add() flushes too, cannot be opened for
    // writing.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool isFlushed = fsync(descriptor) == 0;
    close(descriptor);
    return isFlushed;
}

}

AttachmentFolder::AttachmentFolder()
{
    std::error_code ignored;
    _root = fs::temp_directory_path(ignored) / ("dayloom-attachments-" + UxUUIDString());
}

AttachmentFolder::~AttachmentFolder()
{
    std::error_code ignored;
    if (_isTemporary)
        remove_all(_root, ignored);
}

void AttachmentFolder::placeBeside(const std::string& databasePath)
{
    _root = databasePath + "-attachments";
    _isTemporary = false;
}

fs::path AttachmentFolder::pathFor(const Record& attachment) const
{
    return _root / harmlessName(attachment.get(field::content)) / harmlessName(attachment.get(field::filename));
}

std::optional<fs::path> AttachmentFolder::originalOf(const Record& attachment)
{
    const auto url = attachment.get(field::url);
    return url && url->isFileURL() && !attachment.get(field::remote) ? std::optional(url->path()) : std::nullopt;
}

bool AttachmentFolder::copyFile(const fs::path& from, const fs::path& to)
{
    std::error_code ignored;
    // Without options, copy_file fails if the target exists.
    return is_regular_file(from, ignored) && copy_file(from, to, ignored);
}

bool AttachmentFolder::add(const Record& attachment, const Writer& writer) const
{
    const auto path = pathFor(attachment);
    // Inside the root, and so on the same file system as the target, as rename needs.
    const auto unfinished = _root / (UxUUIDString() + ".part");
    mkdir(_root.c_str(), S_IRWXU);
    // The bytes must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (writer(unfinished) && flush(unfinished)) {
        mkdir(path.parent_path().c_str(), S_IRWXU);
        if (::rename(unfinished.c_str(), path.c_str()) == 0)
            return flush(path.parent_path()) && flush(_root);
    }
    unlink(unfinished.c_str());
    return false;
}

void AttachmentFolder::remove(const std::string& content) const
{
    std::error_code ignored;
    // Takes the copy from every attachment that shares this content.
    remove_all(_root / harmlessName(content), ignored);
}

}
