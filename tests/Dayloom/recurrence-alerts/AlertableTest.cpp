/*
 * Checks the common interface through which reminders and reminder lists expose their alert time,
 * place, proximity and person. alertableFor() picks the behaviour by the kind of object, and the
 * tests then edit through it and inspect the alarms of the object itself. A reminder keeps time
 * and place together in a single alarm, while a list spreads them over separate ones, and most of
 * the differences tested here follow from that.
 */
#include "Dayloom/recurrence-alerts/PnCalendarAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "Dayloom/recurrence-alerts/PnUIAlertable.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

class Alertable : public testing::Test, public StoreFixture {
protected:
    // Without a coordinate the place has just its title, which counts as a place for a list but
    // not for a reminder.
    static Ref<PnStructuredLocation> place(bool withCoordinate = true)
    {
        const auto location = PnStructuredLocation::locationWithTitle("Harbour");
        if (withCoordinate)
            location->setGeoLocation(PnCoordinate{53.5, -0.1});
        return location;
    }

    // Without a date the alarm gets offset 0, which names a moment only if the reminder has a due
    // date.
    static Ref<PnAlarm> alarmAt(const Ref<PnStructuredLocation>& location, std::optional<UxDate> date = std::nullopt)
    {
        const auto alarm = date ? PnAlarm::alarmWithAbsoluteDate(*date) : PnAlarm::alarmWithRelativeOffset(0);
        alarm->setStructuredLocation(location);
        alarm->setProximity(PnAlarmProximity::Arriving);
        return alarm;
    }

    Ref<PnReminder> reminder = PnReminder::reminderWithEventStore(store);
};

TEST_F(Alertable, AReminderPlaceCountsOnlyWithACoordinateWhileAListsAlwaysDoes)
{
    reminder->addAlarm(alarmAt(place(false)));
    list->addAlarms({alarmAt(place(false))});

    EXPECT_EQ(alertableFor(reminder)->structuredLocation(), nullptr);
    EXPECT_NE(alertableFor(list)->structuredLocation(), nullptr);
    // Events have no such interface, so the result is null and must be checked where the kind of
    // object is unknown.
    EXPECT_EQ(alertableFor(make<PnEvent>()), nullptr);
}

TEST_F(Alertable, RemovingThePlaceRemovesAnAlarmThatHadNothingElse)
{
    struct Case {
        std::string name;
        std::optional<UxDate> alarmDate;
        std::optional<UxDate> due;
        bool alarmStays;
    };
    // After its place is gone, an alarm stays if it still names a time. A real date does, the
    // no-trigger date does not, and offset 0 does only together with a due date to count from.
    for (const auto& [name, alarmDate, due, alarmStays] : std::vector<Case>{
             {"with a time", dateAt("2026-06-10 09:00"), std::nullopt, true},
             {"with the no-trigger date", PnAlarm::noneTriggerDate(), std::nullopt, false},
             {"at offset 0 without due date", std::nullopt, std::nullopt, false},
             {"at offset 0 from a due date", std::nullopt, dateAt("2026-06-10 09:00"), true},
         }) {
        const auto item = PnReminder::reminderWithEventStore(store);
        item->setDueDate(due);
        item->addAlarm(alarmAt(place(), alarmDate));

        alertableFor(item)->removeStructuredLocation();

        ASSERT_EQ(item->alarms().size(), alarmStays ? 1u : 0u) << name;
        if (alarmStays) {
            EXPECT_EQ(singleAlarm(*item)->structuredLocation(), nullptr) << name;
            // The alarm that stays must still yield a time, or it would never have a moment to
            // fire.
            EXPECT_NE(alarmTime(*item), std::nullopt) << name;
        }
    }
}

TEST_F(Alertable, ArrivingAndLeavingNeedAPlaceWhileCarsDoNot)
{
    const auto alerts = alertableFor(reminder);
    alerts->setProximity(PnAlarmProximity::Arriving);
    EXPECT_TRUE(reminder->alarms().empty());
    alerts->setProximity(PnAlarmProximity::None);
    // Choosing no proximity creates no alarm either, so an untouched reminder stays without one.
    EXPECT_TRUE(reminder->alarms().empty());

    // Connecting to a car needs no place, so this creates the missing alarm itself, at offset 0.
    alerts->setProximity(PnAlarmProximity::ConnectingToCar);
    ASSERT_EQ(reminder->alarms().size(), 1u);
    EXPECT_EQ(singleAlarm(*reminder)->relativeOffset(), 0.0);
    EXPECT_EQ(alerts->proximity(), PnAlarmProximity::ConnectingToCar);

    // Replaces the car alarm with one that has a place, which is what lets the next call take
    // effect.
    setSingleAlarm(*reminder, alarmAt(place()));
    alerts->setProximity(PnAlarmProximity::Leaving);
    EXPECT_EQ(alerts->proximity(), PnAlarmProximity::Leaving);
}

TEST_F(Alertable, AListKeepsItsTimeAndPlaceInAlarmsOfTheirOwn)
{
    const auto alerts = alertableFor(list);
    alerts->setAlarmTime(dateAt("2026-06-10 09:00"));
    list->addAlarms({alarmAt(place()), PnAlarm::alarmWithAbsoluteDate(dateAt("2026-06-11 09:00"))});
    // With two dated alarms in the list, the time reported is the one set first, not that of 11
    // June.
    EXPECT_EQ(alerts->alarmTime(), dateAt("2026-06-10 09:00"));
    alerts->setAlarmTime(dateAt("2026-06-10 10:00"));
    // The new time is written into the existing alarm. The count stays at three: the edited time,
    // the place and the second date.
    EXPECT_EQ(list->alarms().size(), 3u);

    alerts->setProximity(PnAlarmProximity::Leaving);
    alerts->setAlarmTime(std::nullopt);
    // Clearing the time removes both dated alarms, not just the one that was reported, and leaves
    // the place with its proximity alone.
    ASSERT_EQ(list->alarms().size(), 1u);
    EXPECT_EQ(alerts->proximity(), PnAlarmProximity::Leaving);

    alerts->removeStructuredLocation();
    EXPECT_TRUE(list->alarms().empty());
    alerts->setProximity(PnAlarmProximity::Arriving);
    // With the place gone there is nothing to arrive at, so no alarm is created.
    EXPECT_TRUE(list->alarms().empty());
}

TEST_F(Alertable, OnlyAReminderHasAPerson)
{
    alertableFor(reminder)->setPersonIdentifier("card-1");
    EXPECT_EQ(alertableFor(reminder)->personIdentifier(), "card-1");
    alertableFor(reminder)->setPersonIdentifier(std::nullopt);
    EXPECT_TRUE(reminder->contactIdentifiers().empty());

    alertableFor(list)->setPersonIdentifier("card-1");
    // For a list the setter has no effect and raises no error, so reading back gives nothing.
    EXPECT_EQ(alertableFor(list)->personIdentifier(), std::nullopt);
}

TEST_F(Alertable, ANewPlaceKeepsAReminderLeavingButAListAlwaysArrives)
{
    const GvLocation harbour{.coordinate = {53.5, -0.1}};
    for (const auto& object : std::vector<Ref<PnObject>>{reminder, list}) {
        const auto alerts = alertableFor(object);
        alerts->setLocation(harbour, "1 Quay Street", "Home Office", 150);
        EXPECT_EQ(alerts->proximity(), PnAlarmProximity::Arriving);
        alerts->setProximity(PnAlarmProximity::Leaving);
        // Changes the place while the proximity is Leaving. The checks after the loop depend on
        // this order. The empty name makes the address the preferred text.
        alerts->setLocation(harbour, "2 Quay Street", "", 400);

        const auto place = alerts->structuredLocation();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->radius(), 400);
        EXPECT_EQ(place->divivuvOdorEntityID(), std::nullopt);
        EXPECT_EQ(alerts->preferredLocationString(), "2 Quay Street");
    }
    // The same calls end differently: the reminder keeps Leaving through the second setLocation(),
    // while the list is put back to Arriving.
    EXPECT_EQ(alertableFor(reminder)->proximity(), PnAlarmProximity::Leaving);
    EXPECT_EQ(alertableFor(list)->proximity(), PnAlarmProximity::Arriving);
    // Setting a place twice replaces the first one and does not add a second alarm.
    EXPECT_EQ(reminder->alarms().size(), 1u);
    EXPECT_EQ(list->alarms().size(), 1u);

    alertableFor(reminder)->setLocation(harbour, "1 Quay Street", "Home Office", 150);
    EXPECT_EQ(alertableFor(reminder)->preferredLocationString(), "Home Office");
    EXPECT_EQ(alertableFor(reminder)->completeLocationString(), "Home Office\n1 Quay Street");
    // With no name the complete text is the address alone, without an empty first line.
    EXPECT_EQ(alertableFor(list)->completeLocationString(), "2 Quay Street");
}

TEST_F(Alertable, TheSamePlaceIsOneLessThanTenMetresAway)
{
    const GvLocation harbour{.coordinate = {53.5, -0.1}};
    EXPECT_FALSE(locationIsEqualTo(*reminder, harbour));
    setLocation(*reminder, harbour, "Harbour", "", 100);
    EXPECT_TRUE(
        locationIsEqualTo(*reminder, GvLocation{.coordinate = GvCoordinateAtDistance(harbour.coordinate, 9.9, 90)}));
    // The limit itself is excluded: 9.9 metres is the same place, 10.0 is another.
    EXPECT_FALSE(
        locationIsEqualTo(*reminder, GvLocation{.coordinate = GvCoordinateAtDistance(harbour.coordinate, 10.0, 90)}));
    EXPECT_FALSE(locationIsEqualTo(*reminder, std::nullopt));
    EXPECT_EQ(locationAddress(*reminder), "Harbour");
}

}
}
