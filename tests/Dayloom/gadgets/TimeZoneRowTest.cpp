/*
 * Drives the time zone pop-up by itself and then inside the event inspector. The picker tests feed
 * it zones through a delegate or selectTimeZone and read back menu titles, tags and the recently
 * used list in the user defaults. The inspector tests store an event, show it, find the picker in
 * the view tree and choose from its menu, with scripted key presses for the city picker. The
 * recents are shared by the whole process, so both fixtures empty them before a test.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/gadgets/DlmTimeZoneCityPickerController.h"
#include "Dayloom/gadgets/PnUIAbstractTimeZoneGadget.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxUserDefaults.h"
#include "paneforge/controls/UxButton.h"
#include "support/library/InspectorFixture.h"
#include "support/ui/Menus.h"
#include "support/ui/Translations.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

UxTimeZone zone(std::string_view name)
{
    return *UxTimeZone::withName(name);
}

std::vector<std::string> storedRecents()
{
    return UxUserDefaults::standardUserDefaults().stringArrayForKey(RecentlyUsedTimeZonesKey);
}

/// Answers "Other…" with a zone of its choosing.
struct PickingDelegate : UxObject, DlmTimeZonePickerDelegate {
    void timeZoneSelected(const std::optional<UxTimeZone>& zone) override { selected.push_back(zone); }
    void otherSelected(std::function<void(const std::optional<UxTimeZone>&)> completion) override
    {
        // Completes before it returns, so a test can check the outcome right after
        // picker->otherSelected(). An empty answer stands for leaving without a choice.
        completion(answer);
    }

    std::optional<UxTimeZone> answer;
    std::vector<std::optional<UxTimeZone>> selected;
};

struct TimeZonePicker : testing::Test, WindowFixture {
    TimeZonePicker()
    {
        // The standard defaults outlive the fixture, so zones kept by an earlier test would
        // otherwise turn up in this one's menu.
        UxUserDefaults::standardUserDefaults().setObjectForKey({}, RecentlyUsedTimeZonesKey);
        picker->setDelegate(delegate);
    }

    std::vector<std::string> menuTitles() const { return titlesOf(picker->menu()); }

    Ref<DlmTimeZonePicker> picker = make<DlmTimeZonePicker>();
    Ref<PickingDelegate> delegate = make<PickingDelegate>();
};

TEST_F(TimeZonePicker, OtherKeepsTheSevenNewestZonesAndNeverMovesOneAlreadyKept)
{
    const std::vector<std::string> names{"Europe/Berlin", "Asia/Tokyo", "America/Chicago", "Africa/Nairobi",
        "Australia/Perth", "Asia/Kolkata", "America/Sao_Paulo", "Pacific/Auckland"};
    // Eight zones go in and seven stay: each new one goes to the front, so the last, Auckland,
    // leads and the first, Berlin, drops off the end.
    for (const auto& name : names) {
        delegate->answer = zone(name);
        picker->otherSelected();
    }
    EXPECT_THAT(storedRecents(),
        ElementsAre("Pacific/Auckland", "America/Sao_Paulo", "Asia/Kolkata", "Australia/Perth", "Africa/Nairobi",
            "America/Chicago", "Asia/Tokyo"));
    EXPECT_EQ(delegate->selected.back(), zone("Pacific/Auckland"));

    // Kolkata under its older name is the same zone; UTC is never kept.
    for (const auto* name : {"Asia/Calcutta", "UTC"}) {
        delegate->answer = zone(name);
        picker->otherSelected();
    }
    // Kolkata is third in the list by now. Had its older name moved it or been taken for a new
    // zone, the front would have changed.
    EXPECT_EQ(storedRecents().front(), "Pacific/Auckland");
    EXPECT_EQ(storedRecents().size(), 7u);

    delegate->answer.reset();
    const auto reports = delegate->selected.size();
    picker->otherSelected();
    EXPECT_EQ(delegate->selected.size(), reports);
}

TEST_F(TimeZonePicker, TheCityPickersButtonsAreAsWideAsTheirTitlesNeed)
{
    // As "Cancel" is in Japanese, among others.
    const ScopedTranslations longer({{{"Dayloom", "Cancel"}, "Cancel the change"}});
    const auto panel = make<DlmTimeZoneCityPickerController>()->tzPanel();
    showLoose(panel, panel->frame().size());
    panel->layoutSubtreeIfNeeded();
    const auto cancel = as<UxButton>(viewWithText(panel, "Cancel the change"));
    const auto ok = viewWithText(panel, "OK");
    ASSERT_TRUE(cancel && ok);
    // The button must be wide enough for its text, and the room it gains must not push it under OK
    // on its right or past the panel's left edge.
    EXPECT_GE(cancel->frame().width, cancel->intrinsicContentSize().width);
    EXPECT_LE(cancel->frame().maxX(), ok->frame().x);
    EXPECT_GE(cancel->frame().x, 0);
}

TEST_F(TimeZonePicker, ShownZonesGoToTheTopAndDuplicateNamesAreClarified)
{
    picker->setIncludeGMT(true);
    picker->selectTimeZone(zone("Asia/Tokyo"));
    EXPECT_EQ(menuTitles().front(), picker->fullNameForTimeZone(zone("Asia/Tokyo")));
    EXPECT_EQ(picker->cell()->menuItem()->title(), picker->fullNameForTimeZone(zone("Asia/Tokyo")));

    // Two zones that share a generic name are told apart by their identifiers, even with short labels.
    UxUserDefaults::standardUserDefaults().setObjectForKey(
        std::vector<std::string>{"America/Detroit", "America/New_York"}, RecentlyUsedTimeZonesKey);
    picker->setUseShortenedLabels(true);
    picker->selectTimeZone(zone("America/New_York"));
    const auto name = picker->fullNameForTimeZone(zone("America/New_York"));
    ASSERT_EQ(name, picker->fullNameForTimeZone(zone("America/Detroit")));
    EXPECT_THAT(menuTitles(), testing::IsSupersetOf({name + " (America/Detroit)", name + " (America/New_York)"}));
    // The clocks of Detroit agree with those of New York, so its item stands for both and comes first.
    EXPECT_EQ(menuTitles().front(), name + " (America/Detroit)");
    // The cell shows the short name of the zone that was selected, New York, even though the
    // menu's first item carries Detroit's identifier.
    EXPECT_EQ(picker->cell()->menuItem()->title(), picker->shortNameForTimeZone(zone("America/New_York")));
    const auto tokyo = zone("Asia/Tokyo");
    EXPECT_EQ(picker->menuItemNameForTimeZone(tokyo),
        picker->shortNameForTimeZone(tokyo) + " - " + picker->fullNameForTimeZone(tokyo));
}

TEST_F(TimeZonePicker, AZoneUnderTwoNamesHasOneItem)
{
    // Same means one zone under two names, not equal clocks: Paris and Berlin stay apart, and so
    // do UTC and Etc/GMT. The first row spells out std::tuple because the element type is deduced
    // from it; the bare braces of the others convert to it.
    for (const auto& [one, other, same] : {std::tuple{"UTC", "Etc/UTC", true}, {"Asia/Calcutta", "Asia/Kolkata", true},
             {"Europe/Paris", "Europe/Berlin", false}, {"UTC", "Etc/GMT", false}})
        EXPECT_EQ(zone(one).isSameZoneAs(zone(other)), same) << one << " " << other;

    UxTimeZone::setDefaultTimeZone(zone("Etc/UTC"));
    UxUserDefaults::standardUserDefaults().setObjectForKey(
        std::vector<std::string>{"Asia/Calcutta", "Asia/Kolkata"}, RecentlyUsedTimeZonesKey);
    const auto utcName = picker->fullNameForTimeZone(zone("UTC"));
    const auto kolkataName = picker->fullNameForTimeZone(zone("Asia/Kolkata"));
    const auto count = [&](const std::string& title) { return std::ranges::count(menuTitles(), title); };

    // UTC now has three reasons to be listed: the GMT option, the default zone and the selected
    // zone. They must end up as one item, the one with the UTC tag. The two names for Kolkata in
    // the recents must merge likewise.
    picker->setIncludeGMT(true);
    picker->selectTimeZone(zone("Etc/UTC"));
    EXPECT_EQ(count(utcName), 1);
    EXPECT_EQ(count(kolkataName), 1);
    EXPECT_EQ(picker->selectedItem()->tag(), static_cast<long>(DlmTimeZonePickerTag::UTC));

    // Without the GMT option UTC is still the default and the selected zone, so it stays in the
    // menu once, now as a zone shown at the top.
    picker->setIncludeGMT(false);
    picker->selectTimeZone(zone("Etc/UTC"));
    EXPECT_EQ(count(utcName), 1);
    EXPECT_EQ(menuTitles().front(), utcName);
}

TEST_F(TimeZonePicker, NoZoneShowsFloatingWhereOfferedAndElseUTC)
{
    // While the menu offers no Floating item, an empty zone falls back on the UTC item that
    // setIncludeGMT adds.
    picker->setIncludeGMT(true);
    picker->selectTimeZone(std::nullopt);
    EXPECT_EQ(picker->selectedItem()->tag(), static_cast<long>(DlmTimeZonePickerTag::UTC));
    picker->setSupportsFloating(true);
    picker->selectTimeZone(std::nullopt);
    EXPECT_EQ(picker->selectedItem()->title(), "Floating");
    EXPECT_EQ(menuTitles().back(), "Other\u2026");
}

struct TimeZoneRow : testing::Test, InspectorFixture {
    TimeZoneRow()
    {
        host->supportsTimeZones = true;
        UxUserDefaults::standardUserDefaults().setObjectForKey({}, RecentlyUsedTimeZonesKey);
        // A fixed default makes the tests independent of the machine's zone, and Paris differs
        // from the zones they give their events.
        UxTimeZone::setDefaultTimeZone(zone("Europe/Paris"));
    }
    // The default zone is process-wide, so it goes back to the system's for the tests that follow.
    ~TimeZoneRow() override { UxTimeZone::setDefaultTimeZone(UxTimeZone::systemTimeZone()); }

    Ref<PnEventViewController> show(const Ref<PnEvent>& event)
    {
        const auto inspector = showInspector<PnEventViewController>(event);
        inspector->dateTimeContainer()->setExpanded(true);
        user.wait(1);
        return inspector;
    }

    Ref<DlmTimeZonePicker> pickerIn(const Ref<PnViewController>& inspector) const
    {
        // Gives null when the row isn't there, which is how the tests recognise a hidden row.
        return findView<DlmTimeZonePicker>(inspector->view());
    }
};

TEST_F(TimeZoneRow, ShowsOnlyWithTimeZoneSupportAndNotForAllDayEvents)
{
    host->supportsTimeZones = false;
    const auto event = storedEvent("Lunch");
    const auto inspector = show(event);
    EXPECT_EQ(pickerIn(inspector), nullptr);

    host->supportsTimeZones = true;
    // The open inspector has to take up the new setting on this notification; it isn't shown
    // again.
    UxNotificationCenter::defaultCenter().post(ZEBPreferencesEnableTimeZoneSupportChangedNotification);
    inspector->view()->window()->layoutIfNeeded();
    ASSERT_NE(pickerIn(inspector), nullptr);
    EXPECT_TRUE(pickerIn(inspector)->isEnabled());

    event->setAllDay(true);
    inspector->saveCompleteChange();
    inspector->updateAllContainers();
    EXPECT_EQ(pickerIn(inspector), nullptr);
}

TEST_F(TimeZoneRow, ReadOnlyShowsTheZoneDisabledButHidesUTC)
{
    settings->isReadOnly = true;
    const auto event = storedEvent("Lunch");
    event->setTimeZone(zone("Asia/Tokyo"));
    const auto picker = pickerIn(show(event));
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->isEnabled());

    event->setTimeZone(UxTimeZone::utc());
    EXPECT_EQ(pickerIn(show(event)), nullptr);
}

TEST_F(TimeZoneRow, ChoosingFromTheMenuAndThroughTheCityPickerSetsTheZone)
{
    const auto event = storedEvent("Lunch");
    event->setTimeZone(zone("Asia/Tokyo"));
    const auto inspector = show(event);
    const auto picker = pickerIn(inspector);
    ASSERT_NE(picker, nullptr);
    EXPECT_THAT(titlesOf(picker->menu()), testing::Contains("Floating")) << "the account keeps floating times";

    // The event starts in Tokyo so that choosing the default, Paris, is a real change. A zone
    // taken straight from the menu isn't added to the recents.
    choose(user, picker, picker->fullNameForTimeZone(UxTimeZone::defaultTimeZone()));
    EXPECT_EQ(event->timeZone(), UxTimeZone::defaultTimeZone());
    EXPECT_THAT(storedRecents(), testing::IsEmpty());

    // The key presses are set up first because choosing "Other…" runs the city picker modally and
    // comes back only when that ends. Ctrl+A makes the typed text replace what the field holds.
    user.duringModalRun([&](const auto&) {
        user.press('a', Ctrl);
        user.type("osaka");
        user.press(Key::Down);
        user.press(Key::Up);
        user.press(Key::Return);
    });
    choose(user, picker, "Other\u2026");
    // A city leads to its zone: Osaka gives Asia/Tokyo, which replaces the Paris chosen before.
    // This way of choosing does add to the recents.
    EXPECT_EQ(event->timeZone()->name(), "Asia/Tokyo");
    EXPECT_THAT(storedRecents(), ElementsAre("Asia/Tokyo"));
    EXPECT_EQ(picker->cell()->menuItem()->title(), picker->fullNameForTimeZone(zone("Asia/Tokyo")));
}

TEST_F(TimeZoneRow, CancellingTheCityPickerLeavesTheEventAsItWas)
{
    const auto event = storedEvent("Lunch");
    event->setTimeZone(zone("America/Lima"));
    const auto inspector = show(event);
    const auto picker = pickerIn(inspector);
    user.duringModalRun([&](const auto&) {
        user.press('a', Ctrl);
        user.type("lima");
        user.press(Key::Escape);
    });
    choose(user, picker, "Other\u2026");
    EXPECT_EQ(event->timeZone(), zone("America/Lima"));
    // "Other…" was the last item chosen, so after Escape the picker must be back on the item of
    // the event's zone.
    EXPECT_EQ(picker->selectedItem()->representedObject<UxTimeZone>(), zone("America/Lima"));
    EXPECT_THAT(storedRecents(), testing::IsEmpty());
}

TEST_F(TimeZoneRow, AnAccountWithoutFloatingTimesOffersNoFloating)
{
    const auto exchange = storedCalendar("Office", storedSource("Exchange", PnSourceType::Exchange));
    const auto event = newEvent("Review");
    event->setCalendar(exchange);
    event->setTimeZone(zone("Asia/Tokyo"));
    stored(event);
    const auto inspector = show(event);
    const auto picker = pickerIn(inspector);
    ASSERT_NE(picker, nullptr);
    EXPECT_THAT(titlesOf(picker->menu()), testing::Not(testing::Contains("Floating")));
}

TEST_F(TimeZoneRow, AHostsStartAndEndRowsTakeOverForAnEventWithTwoZones)
{
    const auto event = storedEvent("Flight");
    event->setTimeZone(zone("Europe/Lisbon"));
    event->setEndTimeZone(zone("America/New_York"));
    // The inspector is made by hand because the two gadgets need it for their construction and
    // have to be in the date container before the event is shown.
    const auto inspector = make<PnEventViewController>(settings);
    const auto end = make<PnUIEndTimeZoneGadget>(inspector);
    inspector->dateTimeContainer()->addSubitems({make<PnUIStartTimeZoneGadget>(inspector), end});
    showInspector(inspector, event);
    inspector->dateTimeContainer()->setExpanded(true);
    user.wait(1);

    EXPECT_THAT(visibleTextsIn(inspector->view()), testing::IsSupersetOf({"start time zone:", "end time zone:"}));
    // Contains compares whole strings, so "start time zone:" doesn't count as "time zone:" and
    // only the ordinary row would match.
    EXPECT_THAT(visibleTextsIn(inspector->view()), testing::Not(testing::Contains("time zone:")));
    EXPECT_THAT(titlesOf(end->timeZonePicker()->menu()), testing::Not(testing::Contains("Floating")));
    choose(user, end->timeZonePicker(), end->timeZonePicker()->fullNameForTimeZone(UxTimeZone::defaultTimeZone()));
    EXPECT_EQ(event->endTimeZone(), UxTimeZone::defaultTimeZone());
    EXPECT_EQ(event->timeZone(), zone("Europe/Lisbon"));
}

}
}
