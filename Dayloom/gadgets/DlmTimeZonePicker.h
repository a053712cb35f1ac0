#pragma once

#include "basework/dates/UxTimeZone.h"
#include "paneforge/controls/UxPopUpButton.h"

#include <cstdint>

namespace dayloom {

/// The user-defaults key of the zones last picked through "Other…": their names, newest first.
inline constexpr std::string_view RecentlyUsedTimeZonesKey = "RecentlyUsedTimeZones";
inline constexpr std::int64_t MaxRecentlyUsedTimeZones = 7;

/// What the menu items of a time-zone picker carry as their tags.
enum class DlmTimeZonePickerTag : long { Zone = 0, Floating = 1, UTC = 2 };

class DlmTimeZonePickerDelegate {
public:
    virtual ~DlmTimeZonePickerDelegate() = default;

    /// None stands for floating time.
    virtual void timeZoneSelected(const std::optional<UxTimeZone>& zone) = 0;
    /// Lets the user pick any zone. The completion may be called with the zone, or not at all on cancel.
    virtual void otherSelected(std::function<void(const std::optional<UxTimeZone>&)> completion) = 0;
};

/// Chooses a time zone: the default and system zones, the recent ones, UTC and floating time where asked, and
/// "Other…", which lets the delegate offer every zone. The menu is rebuilt each time a zone is shown and each time it
/// opens.
class DlmTimeZonePicker : public UxPopUpButton {
public:
    void init(UxRect frame = {});

    void setDelegate(Weak<DlmTimeZonePickerDelegate> delegate) { _delegate = std::move(delegate); }
    Ref<DlmTimeZonePickerDelegate> delegate() const { return _delegate.lock(); }

    /// These three take effect when the menu is next rebuilt.
    bool supportsFloating() const { return _supportsFloating; }
    void setSupportsFloating(bool supports) { _supportsFloating = supports; }
    bool includeGMT() const { return _includeGMT; }
    void setIncludeGMT(bool include) { _includeGMT = include; }
    /// Titles with the short names of the zones.
    bool useShortenedLabels() const { return _useShortenedLabels; }
    void setUseShortenedLabels(bool useShortened) { _useShortenedLabels = useShortened; }

    /// Shows the zone, which goes to the top of the menu; none shows floating time, or else UTC.
    void selectTimeZone(const std::optional<UxTimeZone>& zone);
    void refresh();

    /// Those stored under `RecentlyUsedTimeZonesKey`, skipping names that no zone has any more.
    std::vector<UxTimeZone> recentlyUsedTimeZones() const;
    /// Puts the zone first in the stored list, unless it is UTC or one like it is there already.
    void saveRecentlyUsedTimeZone(const UxTimeZone& zone) const;

    Ref<UxMenuItem> newMenuItemForTimeZone(const UxTimeZone& zone);
    std::string menuItemNameForTimeZone(const UxTimeZone& zone) const;
    /// What the closed button shows.
    std::string displayNameForTimeZone(const UxTimeZone& zone) const;
    std::string fullNameForTimeZone(const UxTimeZone& zone) const;
    std::string shortNameForTimeZone(const UxTimeZone& zone) const;
    std::string clarifyingNameForTimeZone(const UxTimeZone& zone) const;
    /// Adds the zone's identifier to each item whose name another item has too.
    void clarifyTimeZonesInMenuWithDuplicateNames();

    void timeZoneMenuItemSelected(UxMenuItem& item);
    void otherSelected();

private:
    void _popUpButtonWillPopUp();
    void _showInCell(const std::optional<UxTimeZone>& zone);

    Weak<DlmTimeZonePickerDelegate> _delegate;
    bool _supportsFloating = false;
    bool _includeGMT = false;
    bool _useShortenedLabels = false;
};

}
