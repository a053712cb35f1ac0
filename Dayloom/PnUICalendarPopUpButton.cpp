/*
 * Fills a pop-up menu with calendars in two stages. `_populatePopUp` shows the current calendar
 * alone and takes a `Snapshot`; a global queue turns that into a flat list of `CachedMenuElement`,
 * and `_populationDidFinish` builds the final menu from it on the main thread. `_isPopulating`
 * lets one run go at a time, `_shouldRepopulate` notes that another was asked for meanwhile, and
 * `_delayedEvent` keeps a click until the list is there. The background step touches neither the
 * button nor its menu.
 */
#include "Dayloom/PnUICalendarPopUpButton.h"

#include "Dayloom/PnUICalendarListSorter.h"
#include "Dayloom/PnUIInspectorContext.h"
#include "Dayloom/UxDrawingAdditions.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnCalendarItem.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnSource.h"

namespace dayloom {
namespace {

constexpr auto chooserFont = UxFont::systemFontOfSize(13);

/// A suggestion counts as being where it would go if it were added.
Ref<PnCalendar> calendarForItem(const Ref<PnCalendarItem>& item)
{
    // A null item gives null. A suggestion whose item has no store keeps the suggestion calendar
    // itself.
    const auto calendar = item ? item->calendar() : nullptr;
    const auto store = calendar && calendar->isSuggestedEventCalendar() ? item->eventStore() : nullptr;
    return store ? store->defaultCalendarForNewEvents() : calendar;
}

// Compares identifiers, so two objects for one calendar still match. Null matches nothing, not
// even another null.
bool isSameCalendar(const Ref<PnCalendar>& calendar, const Ref<PnCalendar>& other)
{
    return calendar && other && calendar->calendarIdentifier() == other->calendarIdentifier();
}

CachedMenuElement elementForCalendar(const PnCalendar& calendar)
{
    return {.calendarIdentifier = calendar.calendarIdentifier(),
        .smallIcon = colorSwatchForCalendarColor(calendar.color(), false),
        .largeIcon = colorSwatchForCalendarColor(calendar.color(), true)};
}

/// All that the background step reads, so that it shares nothing with the button or the item being edited.
struct Snapshot {
    // The current calendar passes even if the button is read-only or its account is disabled, so
    // that the menu can show where the item is. Any other needs a usable button, an enabled
    // account and an item that can move there; read-only thus leaves the current calendar alone.
    bool offers(const Ref<PnCalendar>& calendar, const PnSource& source) const
    {
        if (calendar->isSuggestedEventCalendar())
            return false;
        return isSameCalendar(calendar, currentCalendar)
            || (!isReadOnly && source.isEnabledForEvents() && item->canMoveToCalendar(calendar));
    }

    // Relies on the sorter keeping an account's calendars together, since a header is added
    // whenever the account changes. Account A with two calendars and B with one give six elements:
    // header A, two calendars, a separator, header B, one calendar. Calendars are tested before
    // the account is noted, so an account with nothing to offer gets no header.
    std::vector<CachedMenuElement> validCalendars() const
    {
        std::vector<CachedMenuElement> cache;
        Ref<PnSource> lastSource;
        for (const auto& calendar : sortedCalendarsForEntityType(*store, item->entityType())) {
            const auto source = calendar->source();
            if (!source || !offers(calendar, *source))
                continue;
            if (std::exchange(lastSource, source) != source) {
                if (!cache.empty())
                    cache.emplace_back();
                cache.push_back({.sourceTitle = source->title()});
            }
            cache.push_back(elementForCalendar(*calendar));
        }
        return cache;
    }

    Ref<PnEventStore> store;
    Ref<PnCalendarItem> item;
    Ref<PnCalendar> currentCalendar;
    bool isReadOnly;
};

}

UxFont PnUICalendarPopUpButtonCell::titleFont() const
{
    return chooserFont;
}

// Moves the left edge in by one and leaves the right one: x 10 and width 100 become 11 and 99,
// both ending at 110.
void PnUICalendarPopUpButtonCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    PnUIPopUpButtonCell::drawWithFrame(context, {frame.x + 1, frame.y, frame.width - 1, frame.height}, view);
}

// The limit is the font's point size: beside a swatch, a title rect 13 wide stays blank and one 14
// wide is drawn. Without an image the title is drawn at any width.
void PnUICalendarPopUpButtonCell::drawTitleInFrame(
    UxGraphicsContext& context, const std::string& title, UxRect frame, const std::optional<std::string>&, UxView& view)
{
    // A collapsed chooser shows its swatch alone, not a sliver of an ellipsis.
    if (const auto rect = titleRectForBounds(frame); rect.width > chooserFont.pointSize || !image())
        drawTitle(context, styledTitle(title, {}), rect, view);
}

void ZebMenuItem::setIcons(Ref<UxImage> small, Ref<UxImage> large)
{
    _smallIcon = std::move(small);
    _largeIcon = std::move(large);
}

void PnUICalendarPopUpButton::init(const Ref<PnUIInspectorContext>& viewController)
{
    UxPopUpButton::init();
    _viewController = viewController;
    setFont(chooserFont);
    // Must agree with `_isReadOnly`, which starts false: `setIsReadOnly` reads a present
    // appearance as "can be used".
    setAppearance(make<PnUICalendarPopUpButtonAppearance>());
}

void PnUICalendarPopUpButton::setItem(const Ref<PnCalendarItem>& item)
{
    // Comes before the null check, so that clearing the item also ends the watch on the old store.
    _storeObservation.cancel();
    if (const auto store = item ? item->eventStore() : nullptr) {
        _storeObservation = UxNotificationCenter::defaultCenter().addObserver(
            PnCalendarModifiedNotification, store.get(), weakly(this, &PnUICalendarPopUpButton::reloadPopup));
    }
    // The button shows the calendar; a screen reader also says what it is the choice of.
    const bool isList = item && item->entityType() == PnEntityType::Reminder;
    setAccessibilityLabel(localizedString(isList ? "List" : "Calendar"));
    // The calendar is compared too, because the same item may have moved since the menu was made.
    if (item == this->item() && isSameCalendar(calendarForItem(item), selectedCalendar()))
        return;
    _item = item;
    _populatePopUp();
}

Ref<PnCalendar> PnUICalendarPopUpButton::selectedCalendar() const
{
    return selectedItem() ? selectedItem()->representedObject<Ref<PnCalendar>>().value_or(nullptr) : nullptr;
}

void PnUICalendarPopUpButton::reloadPopup()
{
    UxQueue::main().async(weakly(this, &PnUICalendarPopUpButton::_populatePopUp));
}

void PnUICalendarPopUpButton::setIsReadOnly(bool isReadOnly)
{
    // True just when the appearance disagrees with the wanted state: read-only with one still set,
    // or usable with none. A repeated call therefore makes no new appearance.
    if (isReadOnly == (appearance() != nullptr))
        setAppearance(isReadOnly ? nullptr : make<PnUICalendarPopUpButtonAppearance>());
    setBordered(!isReadOnly && _showButtonBorder);
    setRefusesFirstResponder(isReadOnly);
    // The list depends on it.
    if (std::exchange(_isReadOnly, isReadOnly) != isReadOnly)
        _populatePopUp();
}

bool PnUICalendarPopUpButton::isTruncated() const
{
    const auto selected = selectedItem();
    return selected
        && cell()->styledTitle(selected->title(), {}).size().width > cell()->titleRectForBounds(frame()).width;
}

void PnUICalendarPopUpButton::updateIcon()
{
    const bool isLarge = isTruncated();
    for (const auto& entry : menu()->items()) {
        // Headers and separators are plain menu items, so the cast passes over them.
        if (const auto calendarItem = as<ZebMenuItem>(entry))
            calendarItem->setImage(isLarge ? calendarItem->largeIcon() : calendarItem->smallIcon());
    }
}

void PnUICalendarPopUpButton::mouseDown(const UxEvent& event)
{
    if (_isReadOnly)
        return;
    // Only the latest click is kept; `_populationDidFinish` passes it back through here once the
    // flag is down.
    if (_isPopulating)
        _delayedEvent = event;
    else
        UxPopUpButton::mouseDown(event);
    if (const auto controller = viewController(); controller && window())
        window()->makeFirstResponder(controller->view());
}

void PnUICalendarPopUpButton::performClick()
{
    if (!_isReadOnly)
        UxPopUpButton::performClick();
}

// `cell()` casts to this type without a check, so an override must return this cell or one derived
// from it.
Ref<UxCell> PnUICalendarPopUpButton::makeCell() const
{
    return make<PnUICalendarPopUpButtonCell>();
}

void PnUICalendarPopUpButton::_populatePopUp()
{
    const auto item = this->item();
    const auto calendar = item ? item->calendar() : nullptr;
    if (!calendar || !calendar->title() || !item->eventStore())
        return;
    // Requests during a run collapse into one flag: three of them lead to a single further run,
    // which reads the item afresh.
    if (std::exchange(_isPopulating, true)) {
        _shouldRepopulate = true;
        return;
    }

    Snapshot snapshot{item->eventStore(), copyOf(item), calendarForItem(item), _isReadOnly};
    removeAllItems();
    if (const auto& current = snapshot.currentCalendar) {
        menu()->addItem(_menuItemForCalendar(current, elementForCalendar(*current)));
        selectItemAtIndex(0);
    }
    _menuDidChange();

    const auto finish = weakly(this, &PnUICalendarPopUpButton::_populationDidFinish);
    // `mutable` allows the snapshot to be moved on. Were it copied, this closure would keep its
    // own references and could still be the last owner, off the main thread.
    UxQueue::global().async([snapshot = std::move(snapshot), finish]() mutable {
        auto cache = snapshot.validCalendars();
        // The snapshot goes along, so that a store whose last owner it is ends on the main thread.
        UxQueue::main().async([snapshot = std::move(snapshot), finish, cache = std::move(cache)] { finish(cache); });
    });
}

void PnUICalendarPopUpButton::_populationDidFinish(const std::vector<CachedMenuElement>& cache)
{
    // Lowered before the restart below; otherwise `_populatePopUp` would take the run for
    // unfinished and start nothing. A restart drops this cache as out of date and leaves any held
    // click in place.
    _isPopulating = false;
    if (std::exchange(_shouldRepopulate, false))
        return _populatePopUp();
    _populatePopUpFromCache(cache);
    _menuDidChange();
    // Emptied before the replay, so that a click is delivered once.
    if (const auto event = std::exchange(_delayedEvent, std::nullopt))
        mouseDown(*event);
}

void PnUICalendarPopUpButton::_populatePopUpFromCache(const std::vector<CachedMenuElement>& cache)
{
    const auto item = this->item();
    const auto store = item ? item->eventStore() : nullptr;
    const auto current = calendarForItem(item);
    // Headers are shown only when there are two or more accounts to tell apart.
    const auto sourceCount = std::ranges::count_if(cache, [](const auto& element) { return !!element.sourceTitle; });
    removeAllItems();

    Ref<UxMenuItem> selected;
    for (const auto& element : cache) {
        if (element.sourceTitle) {
            if (sourceCount > 1)
                addItemWithTitle(*element.sourceTitle)->setEnabled(false);
        } else if (!element.calendarIdentifier) {
            // An element with neither title nor identifier is a separator, so the title has to be
            // tested first.
            menu()->addItem(UxMenuItem::separatorItem());
        } else if (const auto calendar = store ? store->calendarWithIdentifier(*element.calendarIdentifier) : nullptr) {
            const auto entry = _menuItemForCalendar(calendar, element);
            entry->setIndentationLevel(1);
            menu()->addItem(entry);
            // The first calendar holds the selection until the current one turns up, and keeps it
            // if that is not in the list.
            if (!selected || isSameCalendar(calendar, current))
                selected = entry;
        }
    }
    selectItem(selected);
}

Ref<ZebMenuItem> PnUICalendarPopUpButton::_menuItemForCalendar(
    const Ref<PnCalendar>& calendar, const CachedMenuElement& element) const
{
    auto entry = make<ZebMenuItem>(calendar->title().value_or(""));
    entry->setRepresentedObject(calendar);
    if (_showCalendarSwatch) {
        entry->setIcons(element.smallIcon, element.largeIcon);
        // The small swatch goes beside a name, the large one stands alone. `updateIcon` may swap
        // them later.
        entry->setImage(_showCalendarName ? entry->smallIcon() : entry->largeIcon());
    }
    return entry;
}

void PnUICalendarPopUpButton::_menuDidChange()
{
    if (const auto owner = _gadget.lock())
        owner->updateConstraints();
}

}
