#pragma once

#include "basework/RwColor.h"
#include "basework/UxOptions.h"
#include "basework/UxURL.h"
#include "pendra/PnObject.h"

namespace dayloom {

/// Posted by `reinviteSharees` with the calendar; "addresses" holds the sharees' addresses, one a line.
inline constexpr std::string_view PnCalendarReinviteShareesNotification = "PnCalendarReinviteShareesNotification";

class ZebFreeBusyCache;

enum class PnCalendarType { Local = 0, VozDAV = 1, Exchange = 2, Subscription = 3, Birthday = 4 };

enum class PnSharingStatus { NotShared = 0, SharedByMe = 1, SharedToMe = 2 };

/// What a calendar is for, where that is more than holding the user's own items.
enum class PnCalendarPurpose { Ordinary, Family, Holidays, SuggestedEvents, NaturalLanguageSuggestedEvents };

enum class PnAvailabilityMask : unsigned {
    None = 0,
    Busy = 1,
    Free = 2,
    Tentative = 4,
    Unavailable = 8,
    OutOfOffice = 16
};

template<>
inline constexpr bool UxIsOptionSet<PnAvailabilityMask> = true;

/// A calendar of events or a list of reminders. A store gives one instance for each.
class PnCalendar : public PnTitledObject {
public:
    PnCalendar();
    static Ref<PnCalendar> calendarForEntityType(PnEntityType type, const Ref<PnSource>& source);

    std::string calendarIdentifier() const { return uniqueIdentifier(); }
    Ref<PnSource> source() const;
    Ref<PnSource> containerSource() const { return source(); }
    /// Follows from the account and the subscription.
    PnCalendarType type() const;
    PnEntityType entityType() const;
    bool allowEvents() const { return entityType() == PnEntityType::Event; }
    bool allowReminders() const { return entityType() == PnEntityType::Reminder; }

    RwColor color() const;
    void setColor(RwColor color);
    /// The colour's name when it is one of the standard ones. Setting the colour removes it.
    std::optional<std::string> symbolicColorName() const;
    void setSymbolicColorName(const std::optional<std::string>& name);
    int displayOrder() const;
    void setDisplayOrder(int order);

    /// Whether the calendar's own title, notes and colour may change.
    bool isEditable() const override;
    void setEditable(bool editable);
    /// Whether its items may change. Never for subscriptions, birthdays and suggestions.
    bool allowsContentModifications() const;
    void setAllowsContentModifications(bool allows);

    PnCalendarPurpose purpose() const;
    void setPurpose(PnCalendarPurpose purpose);
    bool isFamilyCalendar() const { return purpose() == PnCalendarPurpose::Family; }
    bool isSubscribedHolidayCalendar() const { return purpose() == PnCalendarPurpose::Holidays; }
    bool isSuggestedEventCalendar() const { return purpose() == PnCalendarPurpose::SuggestedEvents; }
    bool isNaturalLanguageSuggestedEventCalendar() const
    {
        return purpose() == PnCalendarPurpose::NaturalLanguageSuggestedEvents;
    }

    bool isSubscribed() const { return subscriptionURL().has_value(); }
    std::optional<UxURL> subscriptionURL() const;
    void setSubscriptionURL(const std::optional<UxURL>& url);
    std::optional<UxURL> publishURL() const;
    void setPublishURL(const std::optional<UxURL>& url);
    /// Where the server would publish the calendar. Always none outside VozDAV accounts.
    std::optional<UxURL> prePublishURL() const;
    void setPrePublishURL(const std::optional<UxURL>& url);

    /// Unless it was set, what is usual for the account's type.
    PnAvailabilityMask supportedEventAvailabilities() const;
    void setSupportedEventAvailabilities(PnAvailabilityMask availabilities);
    bool isAffectingAvailability() const;
    void setAffectingAvailability(bool affecting);
    /// The account's cache; null for accounts without a server.
    Ref<ZebFreeBusyCache> freeBusyCache() const;

    std::optional<UxURL> defaultOrganizerAddressForNewItems() const;
    /// A new organizer for the user; null when the account has no address.
    Ref<PnOrganizer> defaultOrganizerForNewItems() const;

    bool isShareable() const;
    /// Shared to the user when it has another owner, else shared by the user when it has sharees.
    PnSharingStatus sharingStatus() const;
    bool isCurrentUserCalendarOwner() const { return sharingStatus() != PnSharingStatus::SharedToMe; }
    std::optional<std::string> sharedOwnerName() const;
    std::optional<std::string> sharedOwnerAddress() const;
    void setSharedOwner(const std::optional<std::string>& name, const std::optional<std::string>& address);
    bool isMarkedImmutableSharees() const;
    void setMarkedImmutableSharees(bool immutable);
    std::vector<Ref<PnSharee>> sharees() const;
    void addSharee(const Ref<PnSharee>& sharee);
    void removeSharee(const Ref<PnSharee>& sharee);
    /// Tells the host at once, through `PnCalendarReinviteShareesNotification`, to send these sharees the invitation
    /// again; nothing is saved.
    void reinviteSharees(const std::vector<Ref<PnSharee>>& sharees);

    std::vector<Ref<PnAlarm>> alarms() const;
    void addAlarms(const std::vector<Ref<PnAlarm>>& alarms);
    void removeAlarms(const std::vector<Ref<PnAlarm>>& alarms);
};

}
