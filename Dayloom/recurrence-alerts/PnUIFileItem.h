#pragma once

#include "basework/UxObject.h"
#include "basework/UxPropertyList.h"
#include "basework/UxURL.h"

namespace dayloom {

/// The file that a file alert opens: the alarm's bookmark data and the file's name as the user sees it.
class PnUIFileItem : public UxObject {
public:
    void init(const std::optional<std::string>& bookmark);

    const std::optional<std::string>& bookmark() const { return _bookmark; }
    void setBookmark(const std::optional<std::string>& bookmark) { _bookmark = bookmark; }
    const std::optional<std::string>& displayName() const { return _displayName; }
    void setDisplayName(const std::optional<std::string>& name) { _displayName = name; }

    /// Takes the display name from the bookmark; without a file there, the name stays.
    void syncDisplayName();
    /// Resolved anew at each call; none without readable bookmark data.
    std::optional<UxURL> url() const;
    /// The display name; empty without one.
    std::string title() const;
    /// Two items are equal when they find the same file.
    bool isEqual(const PnUIFileItem& other) const;
    std::size_t hash() const;
    /// The file's path.
    std::string description() const;

    /// For the host: the pair as "bookmark" and "display name".
    UxPropertyList plistRepresentation() const;
    /// Null without a "bookmark".
    static Ref<PnUIFileItem> itemFromPlistRepresentation(const UxPropertyList& plist);

private:
    std::optional<std::string> _bookmark;
    std::optional<std::string> _displayName;
};

}
