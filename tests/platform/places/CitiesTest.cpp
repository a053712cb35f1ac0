/*
 * Checks city search, nearest-city lookup and the naming of countries against the city table, then
 * the picker view that searches as the user types. The database is reached through static calls,
 * so its table folder, like the current locale, is shared by the tests of one process. The test
 * that points the folder at a missing table therefore sets it back. The test of the program's end
 * runs in a child process, because it has to exit while the table is still being read.
 */
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/dates/UxLocale.h"
#include "places/VgoCityDatabase.h"
#include "places/VgoCityPickerView.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Qt defines this function but declares it in no public header. It runs the routines registered
// with qAddPostRoutine, which lets the exit test begin the application's end without destroying
// the application.
void qt_call_post_routines();

namespace dayloom {
namespace {

// Gives at most count names, so a test can compare the head of a result whatever follows it. Fewer
// cities give a shorter list.
std::vector<std::string> namesOf(const std::vector<VgoCity>& cities, std::size_t count = 3)
{
    std::vector<std::string> names;
    for (std::size_t index = 0; index < std::min(count, cities.size()); ++index)
        names.push_back(cities[index].displayName());
    return names;
}

TEST(Cities, SearchIgnoresCaseAndAccentsAndPutsTheLargestFirst)
{
    ASSERT_TRUE(VgoCityDatabase::hasCityTable());
    // The spellings differ in case, in accents and in being cut short, yet each must put the same
    // city first.
    for (const auto* typed : {"sao paulo", "SÃO PAULO", "Sao Pa"})
        EXPECT_EQ(namesOf(VgoCityDatabase::citiesMatching(typed), 1), std::vector<std::string>{"São Paulo, Brazil"})
            << typed;
    EXPECT_EQ(VgoCityDatabase::citiesMatching("zurich").front().timeZoneName, "Europe/Zurich");
    // Names in other languages find the city under the name the table gives it.
    EXPECT_EQ(VgoCityDatabase::citiesMatching("MUNCHEN").front().displayName(), "Munich, Germany");
    // The city is asked for by its newer spelling, while the zone keeps the older tz identifier,
    // which is compared as exact text.
    EXPECT_EQ(VgoCityDatabase::citiesMatching("Kyiv").front().timeZoneName, "Europe/Kiev");

    // A city's name that the country shares with another is told apart by its region, which a comma searches.
    const auto portland = VgoCityDatabase::citiesMatching("portland, ma");
    ASSERT_FALSE(portland.empty());
    // Portland in Oregon is the larger city, so it takes the text after the comma to bring Maine's
    // to the front.
    EXPECT_EQ(portland.front().displayName(), "Portland, Maine, United States");
    EXPECT_EQ(VgoCityDatabase::citiesMatching("portland, or").front().timeZoneName, "America/Los_Angeles");
    // Blanks alone count as no search and find nothing, rather than matching every city.
    EXPECT_THAT(VgoCityDatabase::citiesMatching("   "), testing::IsEmpty());
    EXPECT_EQ(VgoCityDatabase::citiesMatching("a", 5).size(), 5u);
}

TEST(Cities, TheNearestIsFoundOnAGridAndANameIsPlacedByItsCountry)
{
    ASSERT_TRUE(VgoCityDatabase::hasCityTable());
    struct Case {
        double latitude, longitude;
        const char* city;
    };
    // The points cover northern and southern latitudes and eastern and western longitudes, with
    // Suva close to the 180 degree line, so a confused sign would find another city.
    const Case cases[] = {{48.86, 2.35, "Paris"}, {-33.87, 151.21, "Sydney"}, {64.15, -21.94, "Reykjavík"},
        {-18.14, 178.44, "Suva"}, {21.31, -157.86, "Honolulu"}};
    for (const auto& [latitude, longitude, city] : cases)
        EXPECT_EQ(VgoCityDatabase::nearestCity(latitude, longitude)->name, city) << city;
    const auto springfield = VgoCityDatabase::nearestCity(39.80, -89.64);
    EXPECT_EQ(springfield->name, "Springfield");
    EXPECT_EQ(springfield->administrativeArea, "Illinois");
    // Coordinates out of range are refused, not wrapped: 720 degrees would otherwise be the same
    // meridian as 0.
    EXPECT_FALSE(VgoCityDatabase::nearestCity(std::nan(""), 0));
    EXPECT_FALSE(VgoCityDatabase::nearestCity(0, 720));

    EXPECT_EQ(VgoCityDatabase::cityNamed("paris")->countryCode, "FR");
    // The second argument may be a country's name, a region's name or a country code. One that
    // fits no such city gives nothing, rather than the best match by name alone.
    EXPECT_EQ(VgoCityDatabase::cityNamed("Paris", "United States")->administrativeArea, "Texas");
    EXPECT_EQ(VgoCityDatabase::cityNamed("springfield", "Illinois")->administrativeArea, "Illinois");
    EXPECT_EQ(VgoCityDatabase::cityNamed("München", "DE")->name, "Munich");
    EXPECT_FALSE(VgoCityDatabase::cityNamed("Parisxyz"));
    EXPECT_FALSE(VgoCityDatabase::cityNamed("Paris", "Narnia"));
}

TEST(Cities, CountriesAreNamedInTheLanguageOfTheLocale)
{
    ASSERT_TRUE(VgoCityDatabase::hasCityTable());
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB", "São Paulo, Brazil"},
        {"de_DE", "São Paulo, Brasilien"},
        {"ja_JP", "São Paulo, ブラジル"},
    };
    for (const auto& [locale, name] : cases) {
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(locale));
        EXPECT_EQ(VgoCityDatabase::citiesMatching("sao paulo").front().displayName(), name) << locale;
        // What the field shows after a choice still finds the city.
        EXPECT_EQ(VgoCityDatabase::citiesMatching(name).front().displayName(), name) << locale;
    }
    // Where the code names no country, the table's name stands.
    EXPECT_EQ(UxLocale::currentLocale().displayNameForRegion("QQ"), "");
    EXPECT_EQ(UxLocale::currentLocale().displayNameForRegion(""), "");
    // QQ lies in the range that ISO 3166 leaves to private use, so the locale has no name for it
    // and the country field is shown instead.
    VgoCity unknown{.name = "Atlantis", .country = "Oceania", .countryCode = "QQ"};
    EXPECT_EQ(unknown.displayName(), "Atlantis, Oceania");
}

TEST(Cities, WithoutTheTableEachZoneStandsForItsCity)
{
    VgoCityDatabase::setCityTableFolder(testing::TempDir() + "no-cities");
    EXPECT_FALSE(VgoCityDatabase::hasCityTable());
    const auto found = VgoCityDatabase::citiesMatching("new y");
    // The name is made from the zone's own: America/New_York gives "New York". There is no country
    // to add, so no comma follows.
    EXPECT_EQ(namesOf(found), std::vector<std::string>{"New York"});
    EXPECT_EQ(found.front().timeZone(), UxTimeZone::withName("America/New_York"));
    EXPECT_EQ(VgoCityDatabase::cityForTimeZone(*UxTimeZone::withName("Europe/Paris"))->name, "Paris");
    // The folder is static state, which later tests in this process would otherwise inherit.
    VgoCityDatabase::setCityTableFolder({});
    EXPECT_TRUE(VgoCityDatabase::hasCityTable());
}

// The child's exit code tells what happened: 2 if the pipe could not be made or first written, 1
// if the search had not returned when the post routines were done or had found a city, and 0 if it
// returned in time with nothing.
TEST(Cities, TheEndOfTheProgramWaitsNotForTheTableToBeRead)
{
    // The table comes through a pipe that the test writes, so that the program ends while the table is read, and a
    // reader that went on would wait for more.
    EXPECT_EXIT(
        {
            const auto pipe = scratchFolder() / "cities15000.txt";
            if (mkfifo(pipe.c_str(), 0600) != 0)
                std::_Exit(2);
            VgoCityDatabase::setCityTableFolder(scratchFolder().string());
            std::atomic<bool> answered = false;
            std::vector<VgoCity> found;
            UxQueue::global().async([&] {
                // The result is written before the flag is set, and the main thread reads it only
                // if the flag was true, so the two threads do not race for it.
                found = VgoCityDatabase::citiesMatching("Lon");
                answered = true;
            });
            // A reader that stopped may have closed the pipe before the last line.
            std::signal(SIGPIPE, SIG_IGN);
            const int writer = open(pipe.c_str(), O_WRONLY);
            const auto city = [&](const char* name) {
                // The columns are told apart by position, so the empty ones must keep their tabs.
                const auto line = std::string("1\t") + name + "\t" + name
                    + "\t\t51.5\t-0.13\tP\tPPL\tGB\t\tENG\t\t\t\t900000\t\t25\tEurope/London\t2024-01-01\n";
                return write(writer, line.data(), line.size()) == ssize_t(line.size());
            };
            if (!city("London"))
                std::_Exit(2);
            // One more line once the end has begun, which wakes the reader.
            std::thread feeder([&] {
                // The wait is bounded at 2000 ticks of 10 ms, about 20 seconds, so that the thread
                // can be joined even if the end is never announced.
                for (int tick = 0; tick < 2000 && !UxRunLoop::isEnding(); ++tick)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // The result is ignored, because the reader may be gone; with SIGPIPE ignored the
                // write then merely fails.
                city("Londonderry");
            });
            // What the application runs first as it goes, which here must be before the test's end; it waits for the
            // background work.
            qt_call_post_routines();
            const bool wasAnsweredInTime = answered;
            feeder.join();
            std::_Exit(wasAnsweredInTime && found.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

struct Chooser : UxObject, VgoCityPickerViewDelegate {
    // The call carries just the picker, so the city is read from its combo box. It is copied,
    // because later typing changes what the box holds.
    void cityPickerViewDidChooseCity(VgoCityPickerView& picker) override { chosen.push_back(*picker.cityInComboBox()); }
    std::vector<VgoCity> chosen;
};

struct CityPicker : testing::Test, WindowFixture {};

TEST_F(CityPicker, TypingNarrowsTheListAndTheArrowsAndReturnChoose)
{
    const auto picker = make<VgoCityPickerView>(UxRect{0, 0, 260, 200});
    const auto chooser = make<Chooser>();
    picker->setDelegate(chooser);
    showInWindow(picker);
    user.click(picker->comboBox());
    user.type("MUNI");
    ASSERT_FALSE(picker->matchingCities().empty());
    EXPECT_EQ(picker->cityInComboBox()->name, "Munich");

    // Selects the old text, so that the next typing replaces it.
    user.press('a', Ctrl);
    user.type("kiev");
    user.press(Key::Down);
    // Down goes to the second row if there is one: three matches give min(1, 2) = 1, a single
    // match gives min(1, 0) = 0.
    EXPECT_EQ(
        picker->cityList()->selectedRow(), std::min<int>(1, static_cast<int>(picker->matchingCities().size()) - 1));
    user.press(Key::Up);
    user.press(Key::Return);
    ASSERT_EQ(chooser->chosen.size(), 1u);
    EXPECT_EQ(chooser->chosen.front().timeZoneName, "Europe/Kiev");
    EXPECT_EQ(picker->comboBox()->stringValue(), chooser->chosen.front().displayName());
    EXPECT_FALSE(picker->selectedCity()) << "only its owner confirms a city";

    // Text that matches no city must leave none in the box, not the one chosen before.
    user.type("zzzz");
    EXPECT_FALSE(picker->cityInComboBox());
}

}
}
