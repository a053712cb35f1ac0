/*
 * Keeps a calendar's settings as fields and works out from them, and from the account that
 * contains it, what the calendar is and what may be done with it. The type, the sharing status and
 * the permissions are computed on each call, so they follow a change of subscription, purpose or
 * owner at once. Sharees and alarms are part objects held in slots. Most setters write a single
 * field and check nothing.
 */
#include "pendra/PnObjectPrivate.h"
#include "zebstore/ZebFreeBusyCache.h"

namespace dayloom {

using namespace pendra;

namespace {

// A calendar without an account counts as Local, which spares the callers a null check.
PnSourceType sourceTypeOf(const PnCalendar& calendar)
{
    const auto source = calendar.source();
    return source ? source->sourceType() : PnSourceType::Local;
}

}

PnCalendar::PnCalendar()
    : PnTitledObject(PnKind::Calendar)
{
}

Ref<PnCalendar> PnCalendar::calendarForEntityType(PnEntityType type, const Ref<PnSource>& source)
{
    // The calendar is made in its account's store. With a null source it belongs to no store, and
    // its type is Local.
    const auto calendar = makeIn<PnCalendar>(source ? source->eventStore() : nullptr);
    set(*calendar, field::entityType, type);
    setContainer(*calendar, source);
    return calendar;
}

Ref<PnSource> PnCalendar::source() const
{
    return sourceOf(*this);
}

PnCalendarType PnCalendar::type() const
{
    // A subscription URL outweighs the account: a calendar with one in an Exchange account is a
    // Subscription, not Exchange.
    if (isSubscribed())
        return PnCalendarType::Subscription;
    switch (sourceTypeOf(*this)) {
    case PnSourceType::Exchange: return PnCalendarType::Exchange;
    case PnSourceType::VozDAV: return PnCalendarType::VozDAV;
    case PnSourceType::Subscribed: return PnCalendarType::Subscription;
    case PnSourceType::Birthdays: return PnCalendarType::Birthday;
    case PnSourceType::Local: break;
    }
    return PnCalendarType::Local;
}

PnEntityType PnCalendar::entityType() const
{
    return get(*this, field::entityType);
}

RwColor PnCalendar::color() const
{
    return {get(*this, field::red), get(*this, field::green), get(*this, field::blue), get(*this, field::alpha)};
}

void PnCalendar::setColor(RwColor color)
{
    // Setting the same colour again must not reach the end of this method, where the symbolic name
    // is dropped.
    if (color == this->color())
        return;
    set(*this, field::red, color.red);
    set(*this, field::green, color.green);
    set(*this, field::blue, color.blue);
    set(*this, field::alpha, color.alpha);
    // The name described the old colour. To set both, set the colour first and the name after it.
    setSymbolicColorName(std::nullopt);
}

std::optional<std::string> PnCalendar::symbolicColorName() const
{
    return get(*this, field::colorName);
}

void PnCalendar::setSymbolicColorName(const std::optional<std::string>& name)
{
    set(*this, field::colorName, name);
}

int PnCalendar::displayOrder() const
{
    return get(*this, field::displayOrder);
}

void PnCalendar::setDisplayOrder(int order)
{
    set(*this, field::displayOrder, order);
}

bool PnCalendar::isEditable() const
{
    return get(*this, field::editable);
}

void PnCalendar::setEditable(bool editable)
{
    set(*this, field::editable, editable);
}

bool PnCalendar::allowsContentModifications() const
{
    // The stored flag can only restrict: even when it is true, subscriptions, birthdays and all
    // purposes but Ordinary and Family stay read-only. A Holidays calendar is therefore refused
    // even without a subscription URL.
    const auto type = this->type();
    return get(*this, field::contentEditable) && type != PnCalendarType::Subscription
        && type != PnCalendarType::Birthday && (purpose() == PnCalendarPurpose::Ordinary || isFamilyCalendar());
}

void PnCalendar::setAllowsContentModifications(bool allows)
{
    set(*this, field::contentEditable, allows);
}

PnCalendarPurpose PnCalendar::purpose() const
{
    return get(*this, field::purpose);
}

void PnCalendar::setPurpose(PnCalendarPurpose purpose)
{
    set(*this, field::purpose, purpose);
}

std::optional<UxURL> PnCalendar::subscriptionURL() const
{
    return get(*this, field::subscriptionURL);
}

void PnCalendar::setSubscriptionURL(const std::optional<UxURL>& url)
{
    set(*this, field::subscriptionURL, url);
}

std::optional<UxURL> PnCalendar::publishURL() const
{
    return get(*this, field::publishURL);
}

void PnCalendar::setPublishURL(const std::optional<UxURL>& url)
{
    set(*this, field::publishURL, url);
}

std::optional<UxURL> PnCalendar::prePublishURL() const
{
    // The stored URL is hidden, not erased, when the account is of another type.
    return sourceTypeOf(*this) == PnSourceType::VozDAV ? get(*this, field::prePublishURL) : std::nullopt;
}

void PnCalendar::setPrePublishURL(const std::optional<UxURL>& url)
{
    set(*this, field::prePublishURL, url);
}

PnAvailabilityMask PnCalendar::supportedEventAvailabilities() const
{
    using enum PnAvailabilityMask;
    // A negative number means that nothing was set. Zero is a real setting, None, and must not
    // fall through to the account's defaults.
    if (const int bits = get(*this, field::availabilities); bits >= 0)
        return PnAvailabilityMask(bits);
    // These defaults go by the calendar's type and not its account's, so a subscribed calendar in
    // an Exchange account gets None. For Exchange the mask is 1 + 2 + 4 + 16 = 23, for VozDAV 1 +
    // 2 = 3.
    switch (type()) {
    case PnCalendarType::Exchange: return Busy | Free | Tentative | OutOfOffice;
    case PnCalendarType::VozDAV: return Busy | Free;
    default: return None;
    }
}

void PnCalendar::setSupportedEventAvailabilities(PnAvailabilityMask availabilities)
{
    set(*this, field::availabilities, static_cast<int>(availabilities));
}

bool PnCalendar::isAffectingAvailability() const
{
    return get(*this, field::affectsAvailability);
}

void PnCalendar::setAffectingAvailability(bool affecting)
{
    set(*this, field::affectsAvailability, affecting);
}

Ref<ZebFreeBusyCache> PnCalendar::freeBusyCache() const
{
    // This asks for the account's type, because type() would report Subscription for a subscribed
    // calendar and hide the server behind it.
    const auto type = sourceTypeOf(*this);
    if (type != PnSourceType::Exchange && type != PnSourceType::VozDAV)
        return nullptr;
    // The container field serves as the source's identifier, so calendars of one account ask for
    // the same cache.
    return ZebFreeBusyCache::cacheForSourceIdentifier(get(*this, field::container));
}

std::optional<UxURL> PnCalendar::defaultOrganizerAddressForNewItems() const
{
    const auto source = this->source();
    const auto addresses = source ? source->ownerAddresses() : std::vector<std::string>();
    // The first of the owner's addresses is the one used. There is none without an account or when
    // the account lists no address.
    return addresses.empty() ? std::nullopt : UxURL::withString(addresses.front());
}

Ref<PnOrganizer> PnCalendar::defaultOrganizerForNewItems() const
{
    const auto address = defaultOrganizerAddressForNewItems();
    if (!address)
        return nullptr;
    // An address is found only through a source, so source() is not null here.
    const auto organizer = PnOrganizer::organizerWithName(source()->ownerName(), address);
    // Without this mark, isOrganizedBySomeoneElse would be true for an item given this organizer,
    // and the item would not be editable.
    organizer->setCurrentUser(true);
    return organizer;
}

bool PnCalendar::isShareable() const
{
    // The account has to support sharing, the calendar must not come from a subscription, and no
    // other owner may be recorded. Having sharees already does not prevent it.
    return sourceSupports(*this, PnSourceCapability::Sharing) && !isSubscribed() && isCurrentUserCalendarOwner();
}

PnSharingStatus PnCalendar::sharingStatus() const
{
    // Another owner is tested first, and a name or an address alone is enough. A calendar with an
    // owner address and three sharees is thus SharedToMe, and isCurrentUserCalendarOwner is false.
    if (sharedOwnerName() || sharedOwnerAddress())
        return PnSharingStatus::SharedToMe;
    return sharees().empty() ? PnSharingStatus::NotShared : PnSharingStatus::SharedByMe;
}

std::optional<std::string> PnCalendar::sharedOwnerName() const
{
    return get(*this, field::ownerName);
}

std::optional<std::string> PnCalendar::sharedOwnerAddress() const
{
    return get(*this, field::ownerAddress);
}

void PnCalendar::setSharedOwner(const std::optional<std::string>& name, const std::optional<std::string>& address)
{
    set(*this, field::ownerName, name);
    set(*this, field::ownerAddress, address);
}

bool PnCalendar::isMarkedImmutableSharees() const
{
    return get(*this, field::immutableSharees);
}

void PnCalendar::setMarkedImmutableSharees(bool immutable)
{
    set(*this, field::immutableSharees, immutable);
}

std::vector<Ref<PnSharee>> PnCalendar::sharees() const
{
    return castAll<PnSharee>(partsOf(*this, slot::sharees));
}

void PnCalendar::addSharee(const Ref<PnSharee>& sharee)
{
    addPart(*this, slot::sharees, sharee);
}

void PnCalendar::removeSharee(const Ref<PnSharee>& sharee)
{
    removePart(*this, slot::sharees, sharee);
}

std::vector<Ref<PnAlarm>> PnCalendar::alarms() const
{
    return castAll<PnAlarm>(partsOf(*this, slot::alarms));
}

void PnCalendar::addAlarms(const std::vector<Ref<PnAlarm>>& alarms)
{
    // Each alarm is added by itself, and the alarms already there stay.
    for (const auto& alarm : alarms)
        addPart(*this, slot::alarms, alarm);
}

void PnCalendar::removeAlarms(const std::vector<Ref<PnAlarm>>& alarms)
{
    for (const auto& alarm : alarms)
        removePart(*this, slot::alarms, alarm);
}

}
