/*
 * Builds and runs a pop-up menu of time zones. Opening the menu or showing a zone empties it and
 * fills it again, so the menu follows the current flags, default zone and stored recent names. An
 * item carries its zone as its represented object, and the handlers read the choice back from
 * there rather than from the title. Choices go to the delegate; a zone found through "Other…" is
 * first stored in the user defaults, where the next rebuild picks it up.
 */
#include "Dayloom/gadgets/DlmTimeZonePicker.h"

#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxUserDefaults.h"
#include "places/VgoCityDatabase.h"

#include <set>

namespace dayloom {
namespace {

// None for an item that carries no zone: the separator, "Floating" and "Other…". Callers therefore
// can't tell these apart by the result alone.
std::optional<UxTimeZone> zoneOf(const UxMenuItem& item)
{
    return item.representedObject<UxTimeZone>();
}

}

void DlmTimeZonePicker::init(UxRect frame)
{
    UxPopUpButton::init(frame);
    observe(this, UxPopUpButtonWillPopUpNotification, this, &DlmTimeZonePicker::_popUpButtonWillPopUp);
    setAlignment(UxTextAlignment::Natural);
}

// Rebuilds first, so that the search below runs over items made with the current flags. With no
// zone it selects by tag, as the floating item has no zone to compare.
void DlmTimeZonePicker::selectTimeZone(const std::optional<UxTimeZone>& zone)
{
    refresh();
    if (!zone) {
        selectItemWithTag(
            static_cast<long>(_supportsFloating ? DlmTimeZonePickerTag::Floating : DlmTimeZonePickerTag::UTC));
        return;
    }
    Ref<UxMenuItem> found;
    for (const auto& item : menu()->items()) {
        if (const auto itemZone = zoneOf(*item); itemZone && itemZone->isEquivalentTo(*zone)) {
            found = item;
            break;
        }
    }
    // UTC keeps its own place below the separator; another zone goes to the top, with a new item
    // if the rebuilt menu had none for it.
    if (!zone->isUTC()) {
        if (found) {
            menu()->insertItem(found, 0);
        } else {
            found = newMenuItemForTimeZone(*zone);
            menu()->insertItem(found, 0);
            // The pass in refresh() ran before this item existed, so a name it shares with another
            // item would still be ambiguous.
            clarifyTimeZonesInMenuWithDuplicateNames();
        }
    }
    selectItem(found);
    _showInCell(zone);
}

// Fills the menu in a fixed order: default zone, system zone, recent ones, a separator, then UTC
// and floating time if asked for, and "Other…" last.
void DlmTimeZonePicker::refresh()
{
    removeAllItems();
    std::vector zones{UxTimeZone::defaultTimeZone(), UxTimeZone::systemTimeZone()};
    for (auto& recent : recentlyUsedTimeZones())
        zones.push_back(std::move(recent));
    // One zone has one item, whatever name it goes by; UTC has its own further down when it is offered.
    const auto utcZone = UxTimeZone::withName("UTC").value_or(UxTimeZone::utc());
    std::vector<UxTimeZone> added;
    // Counting UTC as added beforehand keeps a default, system or recent zone that is UTC from
    // getting a second item above the separator.
    if (_includeGMT)
        added.push_back(utcZone);
    for (const auto& zone : zones) {
        if (std::ranges::any_of(added, [&](const UxTimeZone& other) { return other.isSameZoneAs(zone); }))
            continue;
        added.push_back(zone);
        menu()->addItem(newMenuItemForTimeZone(zone));
    }
    menu()->addItem(UxMenuItem::separatorItem());
    if (_includeGMT) {
        const auto utc = newMenuItemForTimeZone(utcZone);
        utc->setTag(static_cast<long>(DlmTimeZonePickerTag::UTC));
        menu()->addItem(utc);
    }
    if (_supportsFloating) {
        menu()->addItemWithTitle(localizedString("Floating"),
            weakly(this, &DlmTimeZonePicker::timeZoneMenuItemSelected),
            static_cast<long>(DlmTimeZonePickerTag::Floating));
    }
    menu()->addItemWithTitle(localizedString("Other\u2026"), weakly(this, &DlmTimeZonePicker::otherSelected));
    clarifyTimeZonesInMenuWithDuplicateNames();
    const auto selected = selectedItem();
    _showInCell(selected ? zoneOf(*selected) : std::nullopt);
}

// Keeps the stored order, which is also the order in which refresh() adds them to the menu.
std::vector<UxTimeZone> DlmTimeZonePicker::recentlyUsedTimeZones() const
{
    std::vector<UxTimeZone> zones;
    for (const auto& name : UxUserDefaults::standardUserDefaults().stringArrayForKey(RecentlyUsedTimeZonesKey)) {
        if (auto zone = UxTimeZone::withName(name))
            zones.push_back(std::move(*zone));
    }
    return zones;
}

// A zone that is stored already keeps its place; it is not moved to the front.
void DlmTimeZonePicker::saveRecentlyUsedTimeZone(const UxTimeZone& zone) const
{
    if (zone.isUTC())
        return;
    const auto stored = recentlyUsedTimeZones();
    if (std::any_of(stored.begin(), stored.end(), [&](const auto& recent) { return recent.isEquivalentTo(zone); }))
        return;
    // The new name counts towards the limit: with 7 stored, it is followed by the first 6 and the
    // seventh drops out.
    std::vector<std::string> names{zone.name()};
    for (const auto& recent : stored) {
        if (names.size() == static_cast<std::size_t>(MaxRecentlyUsedTimeZones))
            break;
        names.push_back(recent.name());
    }
    UxUserDefaults::standardUserDefaults().setObjectForKey(names, RecentlyUsedTimeZonesKey);
}

Ref<UxMenuItem> DlmTimeZonePicker::newMenuItemForTimeZone(const UxTimeZone& zone)
{
    auto item =
        make<UxMenuItem>(menuItemNameForTimeZone(zone), weakly(this, &DlmTimeZonePicker::timeZoneMenuItemSelected));
    item->setRepresentedObject(zone);
    return item;
}

// With short labels the menu shows both names, while the closed button shows the short one alone,
// through displayNameForTimeZone().
std::string DlmTimeZonePicker::menuItemNameForTimeZone(const UxTimeZone& zone) const
{
    if (!_useShortenedLabels)
        return fullNameForTimeZone(zone);
    return stringWithFormat(localizedString("%@ - %@"), shortNameForTimeZone(zone), fullNameForTimeZone(zone));
}

std::string DlmTimeZonePicker::displayNameForTimeZone(const UxTimeZone& zone) const
{
    return _useShortenedLabels ? shortNameForTimeZone(zone) : fullNameForTimeZone(zone);
}

std::string DlmTimeZonePicker::fullNameForTimeZone(const UxTimeZone& zone) const
{
    return zone.localizedName(UxTimeZoneNameStyle::Generic);
}

std::string DlmTimeZonePicker::shortNameForTimeZone(const UxTimeZone& zone) const
{
    return zone.localizedName(UxTimeZoneNameStyle::ShortStandard);
}

std::string DlmTimeZonePicker::clarifyingNameForTimeZone(const UxTimeZone& zone) const
{
    return stringWithFormat(localizedString("%@ (%@)"), fullNameForTimeZone(zone), zone.name());
}

// Works in two passes, because the first of two equal names is only known to be a duplicate once
// the second is met. It compares names taken from the zones, not the titles, so running it again
// over titles already changed gives the same result.
void DlmTimeZonePicker::clarifyTimeZonesInMenuWithDuplicateNames()
{
    std::set<std::string> seen;
    std::set<std::string> duplicates;
    for (const auto& item : menu()->items()) {
        if (const auto zone = zoneOf(*item); zone && !seen.insert(fullNameForTimeZone(*zone)).second)
            duplicates.insert(fullNameForTimeZone(*zone));
    }
    for (const auto& item : menu()->items()) {
        if (const auto zone = zoneOf(*item); zone && duplicates.contains(fullNameForTimeZone(*zone)))
            item->setTitle(clarifyingNameForTimeZone(*zone));
    }
}

// The floating item uses this handler too; it carries no zone, so the delegate receives none,
// which stands for floating time.
void DlmTimeZonePicker::timeZoneMenuItemSelected(UxMenuItem& item)
{
    if (const auto delegate = this->delegate())
        delegate->timeZoneSelected(zoneOf(item));
}

// The completion is bound weakly to the picker and asks for the delegate anew, as the answer may
// come later. An answer without a zone is dropped here, since passing it on would mean floating
// time.
void DlmTimeZonePicker::otherSelected()
{
    const auto delegate = this->delegate();
    if (!delegate)
        return;
    delegate->otherSelected(weakly(this, [this](const std::optional<UxTimeZone>& zone) {
        if (!zone)
            return;
        saveRecentlyUsedTimeZone(*zone);
        if (const auto delegate = this->delegate())
            delegate->timeZoneSelected(zone);
    }));
}

void DlmTimeZonePicker::_popUpButtonWillPopUp()
{
    // "Other…" searches the cities, which are read meanwhile.
    VgoCityDatabase::prepareInBackground();
    // The selection is read before the rebuild, which removes the items, and is then restored by
    // zone.
    const auto selected = selectedItem();
    selectTimeZone(selected ? zoneOf(*selected) : std::nullopt);
}

// Gives the cell an item of its own that is not in the menu, so the button's text can differ from
// the title of the selected item. Without a zone the cell is left as it is.
void DlmTimeZonePicker::_showInCell(const std::optional<UxTimeZone>& zone)
{
    if (zone)
        cell()->setMenuItem(make<UxMenuItem>(displayNameForTimeZone(*zone)));
}

}
