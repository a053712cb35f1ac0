#pragma once

#include "pendra/storage/FieldsPrivate.h"

#include <filesystem>

namespace dayloom::pendra {

/// Where a store keeps its copies of attached files, each in a folder named after its content.
class AttachmentFolder {
public:
    using Writer = std::function<bool(const std::filesystem::path&)>;

    /// Until it is placed, the folder is a temporary one that ends with this object.
    AttachmentFolder();
    ~AttachmentFolder();
    void placeBeside(const std::string& databasePath);

    /// Inside the folder, whatever the record holds.
    std::filesystem::path pathFor(const Record& attachment) const;
    /// The file on this computer that was attached, if it was one.
    static std::optional<std::filesystem::path> originalOf(const Record& attachment);
    static bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Has the writer make the file. It appears whole and on the disk, or not at all.
    bool add(const Record& attachment, const Writer& writer) const;
    void remove(const std::string& content) const;

private:
    std::filesystem::path _root;
    bool _isTemporary = true;
};

}
