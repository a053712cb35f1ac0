/*
 * Keeps a bookmark as the lasting reference to a file and resolves it whenever the location,
 * equality, hash or path is asked for. The display name is stored instead, so the title needs no
 * resolving. It is read from the file at init or by an explicit sync, and a new bookmark alone
 * leaves the old name in place. The property list carries both values, and reading it back
 * resolves the bookmark only when the name is absent.
 */
#include "Dayloom/recurrence-alerts/PnUIFileItem.h"

#include "zebstore/ZebManagedAlarm.h"

#include <filesystem>
#include <functional>

namespace dayloom {

void PnUIFileItem::init(const std::optional<std::string>& bookmark)
{
    UxObject::init();
    _bookmark = bookmark;
    syncDisplayName();
}

void PnUIFileItem::syncDisplayName()
{
    if (!_bookmark)
        return;
    bool isSecurityScoped = false;
    const auto url = ZebManagedAlarm::resolveBookmark(*_bookmark, nullptr, &isSecurityScoped);
    if (!url)
        return;
    // Security scope means nothing here, so there is no access to start and stop around the name.
    _displayName = std::filesystem::path(url->path()).filename().string();
}

std::optional<UxURL> PnUIFileItem::url() const
{
    return _bookmark ? ZebManagedAlarm::resolveBookmark(*_bookmark) : std::nullopt;
}

std::string PnUIFileItem::title() const
{
    return _displayName.value_or("");
}

// Two items whose bookmarks yield no URL also compare equal, and the hash agrees by using the
// empty string for both.
bool PnUIFileItem::isEqual(const PnUIFileItem& other) const
{
    return url() == other.url();
}

std::size_t PnUIFileItem::hash() const
{
    const auto url = this->url();
    return std::hash<std::string>()(url ? url->absoluteString() : std::string());
}

std::string PnUIFileItem::description() const
{
    const auto url = this->url();
    return url ? url->path() : std::string();
}

UxPropertyList PnUIFileItem::plistRepresentation() const
{
    // A missing value is left out rather than written empty.
    UxPropertyList::Dictionary dictionary;
    if (_bookmark)
        dictionary["bookmark"] = UxData{*_bookmark};
    if (_displayName)
        dictionary["display name"] = *_displayName;
    return dictionary;
}

Ref<PnUIFileItem> PnUIFileItem::itemFromPlistRepresentation(const UxPropertyList& plist)
{
    const auto bookmark = plist["bookmark"].data();
    if (!bookmark)
        return nullptr;
    const auto name = plist["display name"].string();
    // Starts without a bookmark so that init resolves nothing; a stored name is then kept as it
    // was written.
    auto item = make<PnUIFileItem>(std::optional<std::string>());
    item->setBookmark(bookmark->bytes);
    if (name)
        item->setDisplayName(name);
    else
        item->syncDisplayName();
    return item;
}

}
