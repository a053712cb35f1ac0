/*
 * Models an account as an object whose server, owner and default alarms are reached through
 * accessors. PnSource declares no data members, so an instance adds no state of its own to
 * PnObject. What the account's service can do is a set of flags: setCapabilities() takes the set,
 * capabilities() answers with it, and the shorthand questions such as supportsURLs() all go
 * through supports(), which tests one flag against it.
 */
#pragma once

#include "basework/UxOptions.h"
#include "basework/UxURL.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnObject.h"

namespace dayloom {

// The numbers are explicit and skip 3. FieldsPrivate.h declares a record field of this type, so an
// existing number must keep its meaning when a type is added.
enum class PnSourceType { Local = 0, Exchange = 1, VozDAV = 2, Subscribed = 4, Birthdays = 5 };

// Each capability has a bit of its own, so a set is the sum of its members: FloatingTimeZone is 4
// and Freebusy is 32, and the two together are 36. Records have a field for such a set, so a new
// capability takes a free bit, from 1 << 16 on, and the old ones stay where they are.
enum class PnSourceCapability : unsigned {
    None = 0,
    URLs = 1 << 0,
    Attachments = 1 << 1,
    FloatingTimeZone = 1 << 2,
    Invitations = 1 << 3,
    PhoneNumbers = 1 << 4,
    Freebusy = 1 << 5,
    ResponseComments = 1 << 6,
    ProposedTimes = 1 << 7,
    Forwarding = 1 << 8,
    PrivateEvents = 1 << 9,
    Sharing = 1 << 10,
    TravelTime = 1 << 11,
    MultipleAlarms = 1 << 12,
    MultipleMonthsInYearlyRecurrence = 1 << 13,
    MultipleDaysInMonthlyRecurrence = 1 << 14,
    YearlyRecurrenceWithArbitraryInterval = 1 << 15,
};

// A scoped enum has no | or & of its own; this opts it in to being used as a set. A specialization
// must be declared before the first use that would instantiate the template, so it stands ahead of
// the class.
template<>
inline constexpr bool UxIsOptionSet<PnSourceCapability> = true;

/// An account, which holds calendars and reminder lists. A store gives one instance for each.
class PnSource : public PnObject {
public:
    PnSource();
    /// A new account with the capabilities that are usual for its type.
    static Ref<PnSource> sourceWithEventStore(const Ref<PnEventStore>& store, PnSourceType type);

    std::string sourceIdentifier() const { return uniqueIdentifier(); }
    PnSourceType sourceType() const;
    std::string title() const;
    void setTitle(const std::string& title);
    /// Names the company or service behind the account.
    std::optional<std::string> providerIdentifier() const;
    void setProviderIdentifier(const std::optional<std::string>& identifier);
    std::optional<UxURL> serverURL() const;
    void setServerURL(const std::optional<UxURL>& url);

    /// The user's addresses in this account, such as "mailto:ada@example.org". The first organizes new events.
    std::vector<std::string> ownerAddresses() const;
    void setOwnerAddresses(const std::vector<std::string>& addresses);
    std::optional<std::string> ownerName() const;
    void setOwnerName(const std::optional<std::string>& name);

    bool isNestedLocalSource() const;
    void setNestedLocalSource(bool nested);
    bool isEnabledForEntityType(PnEntityType type) const;
    void setEnabledForEntityType(PnEntityType type, bool enabled);
    bool isEnabledForEvents() const { return isEnabledForEntityType(PnEntityType::Event); }

    std::vector<Ref<PnCalendar>> calendarsForEntityType(PnEntityType type) const;

    /// The relative offsets of the alarms that timed and all-day events get by default.
    std::optional<UxTimeInterval> defaultAlarmOffset() const;
    void setDefaultAlarmOffset(std::optional<UxTimeInterval> offset);
    std::optional<UxTimeInterval> defaultAllDayAlarmOffset() const;
    void setDefaultAllDayAlarmOffset(std::optional<UxTimeInterval> offset);

    using Capability = PnSourceCapability;
    Capability capabilities() const;
    void setCapabilities(Capability capabilities);
    // Capabilities without a shorthand below, such as Attachments, Invitations or Sharing, are
    // asked for here directly.
    bool supports(Capability capability) const { return has(capabilities(), capability); }
    bool supportsURLs() const { return supports(Capability::URLs); }
    bool supportsFloatingTimeZone() const { return supports(Capability::FloatingTimeZone); }
    bool supportsPhoneNumbers() const { return supports(Capability::PhoneNumbers); }
    bool supportsFreebusy() const { return supports(Capability::Freebusy); }
    bool supportsMultipleAlarms() const { return supports(Capability::MultipleAlarms); }
    bool supportsMultipleMonthsInYearlyRecurrence() const
    {
        return supports(Capability::MultipleMonthsInYearlyRecurrence);
    }
    bool supportsMultipleDaysInMonthlyRecurrence() const
    {
        return supports(Capability::MultipleDaysInMonthlyRecurrence);
    }
    bool supportsYearlyRecurrenceWithArbitraryInterval() const
    {
        return supports(Capability::YearlyRecurrenceWithArbitraryInterval);
    }
};

}
