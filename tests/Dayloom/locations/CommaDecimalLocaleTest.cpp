/*
 * Checks that coordinates are written and read with a decimal point even while the C library's
 * number format uses a comma. A helper compiles a German locale, switches the process to it and
 * hands back a handle that undoes the switch, so the test has to hold that handle to its end.
 * Under it the test goes through geo links, a directions template and the city table, and it is
 * skipped where the locale cannot be had.
 */
#include "Dayloom/locations/PnUIMapView.h"
#include "basework/UxUserDefaults.h"
#include "pendra/PnStructuredLocation.h"
#include "places/VgoCityDatabase.h"
#include "support/Surroundings.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

namespace dayloom {
namespace {

/// Makes the program's numbers read and write with a decimal comma, as a German user's do, until the handle ends. The
/// machine may have no such locale installed, so one is compiled into the test's own folder; an empty handle when that
/// cannot be done.
UxHandle useCommaDecimalNumbers()
{
    const auto folder = scratchFolder() / "locales";
    std::filesystem::create_directories(folder);
    const auto output = (folder / "de_DE.UTF-8").string();
    const char* arguments[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", output.c_str(), nullptr};
    pid_t pid = 0;
    int status = -1;
    // The wait runs only if the spawn succeeded, and a nonzero exit counts as failure. Nothing in
    // the environment has changed yet, so an empty handle is enough.
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0
        || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const char* path = std::getenv("LOCPATH");
    // Both old values are copied as strings, since later setenv and setlocale calls may overwrite
    // what the returned pointers refer to. The handle exists before LOCPATH changes, so the early
    // return below undoes that too.
    UxHandle restore([path = path ? std::optional<std::string>(path) : std::nullopt,
                         numbers = std::string(std::setlocale(LC_NUMERIC, nullptr))] {
        std::setlocale(LC_NUMERIC, numbers.c_str());
        if (path)
            setenv("LOCPATH", path->c_str(), true);
        else
            unsetenv("LOCPATH");
    });
    setenv("LOCPATH", folder.c_str(), true);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return {};
    return restore;
}

TEST(CommaDecimalLocale, LeavesGeoLinksAndCityPositionsWithTheirPoint)
{
    const auto locale = useCommaDecimalNumbers();
    if (!locale)
        GTEST_SKIP() << "no comma-decimal locale could be compiled: localedef and the de_DE source (Debian's "
                        "locales package) are needed";
    // Proves that the switch took effect; without it the checks below could pass under a point
    // locale and show nothing.
    char written[16];
    std::snprintf(written, sizeof written, "%.1f", 1.5);
    ASSERT_STREQ(written, "1,5") << "the program's numbers now use a decimal comma";

    const auto place = PnStructuredLocation::locationWithTitle("Tour Eiffel");
    place->setGeoLocation(GvLocationCoordinate2D{48.85837, -2.294481});
    EXPECT_EQ(place->geoURLString(), "geo:48.85837,-2.294481");

    const auto map = make<PnUIMapView>();
    map->setLocation(TpMapItem{.placemark = {.location = place->geoLocation()}, .name = place->title()});
    EXPECT_EQ(map->urlToOpen()->absoluteString(), "geo:48.858370,-2.294481");
    UxUserDefaults::standardUserDefaults().setObjectForKey(
        "https://maps.example.org/dir?from={fromLatitude},{fromLongitude}&to={toLatitude},{toLongitude}",
        PnUIMapView::directionsTemplateKey);
    map->setStartLocation(TpMapItem{.placemark = {.location = GvLocation{.coordinate = {52.5, 13.25}}}});
    EXPECT_EQ(map->urlToOpen()->absoluteString(),
        "https://maps.example.org/dir?from=52.500000,13.250000&to=48.858370,-2.294481");
    UxUserDefaults::standardUserDefaults().setObjectForKey({}, PnUIMapView::directionsTemplateKey);

    // The table is read again, now that numbers are written otherwise.
    VgoCityDatabase::setCityTableFolder(DAYLOOM_SMALL_CITY_TABLE);
    const auto paris = VgoCityDatabase::cityNamed("Paris", "France");
    ASSERT_TRUE(paris);
    // A reader that follows the locale would stop at the point and give 48, far outside this
    // tolerance.
    EXPECT_NEAR(paris->latitude, 48.85341, 1e-6);
    EXPECT_NEAR(paris->longitude, 2.3488, 1e-6);
    const auto nearest = VgoCityDatabase::nearestCity(48.86, 2.35);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->name, "Paris");
}

}
}
