#pragma once

#include "basework/UxObject.h"
#include "basework/UxURL.h"

namespace dayloom {

// These four cross to and from other applications as the usual MIME types. Any other name is a type of its own.
inline constexpr std::string_view UxStringPboardType = "UxStringPboardType";
inline constexpr std::string_view UxURLPboardType = "UxURLPboardType";
inline constexpr std::string_view UxFilenamesPboardType = "UxFilenamesPboardType";
inline constexpr std::string_view UxVCardPboardType = "UxVCardPboardType";

/// Data in several types at once: the clipboard, or the load of a drag. A new pasteboard is empty and private.
class UxPasteboard : public UxObject {
public:
    UxPasteboard();
    ~UxPasteboard() override;

    /// The desktop's clipboard.
    static Ref<UxPasteboard> generalPasteboard();

    std::vector<std::string> types() const;
    bool hasType(std::string_view type) const;
    /// The first of the types that is there.
    std::optional<std::string> availableTypeFromArray(const std::vector<std::string>& types) const;

    /// The bytes as they came, which may be anything; text is UTF-8.
    std::optional<std::string> dataForType(std::string_view type) const;
    std::optional<std::string> string() const { return dataForType(UxStringPboardType); }
    std::vector<UxURL> URLs() const;
    /// The paths of those URLs that name local files.
    std::vector<std::string> fileNames() const;

    void clearContents();
    /// Each of these adds a type to the ones already there, and answers whether it could.
    virtual bool setData(std::string_view data, std::string_view type);
    bool setString(std::string_view text) { return setData(text, UxStringPboardType); }
    bool writeURLs(const std::vector<UxURL>& urls);

    struct Private;
    Private& privateData() const { return *_private; }

private:
    std::unique_ptr<Private> _private;
};

}
