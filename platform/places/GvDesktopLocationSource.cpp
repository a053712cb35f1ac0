/*
 * Finds the computer's position through the GeoClue service on the system bus. Each request is put
 * on a serial queue, where askGeoClue creates a client, starts it, polls until a location appears
 * or the time is up, and stops it again. The completion then runs on that same queue with either a
 * location or an error, so it must not assume the main thread, and a slow one holds up the next
 * request.
 */
#include "basework/UxQueue.h"
#include "places/ZebLocationManager.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QThread>
#include <chrono>

namespace dayloom {
namespace {

constexpr auto service = "org.freedesktop.GeoClue2";
/// The accuracy level of a city's streets, which the service may refuse to go beyond.
constexpr unsigned streetLevel = 6;
constexpr auto patience = std::chrono::seconds(10);
constexpr auto pollInterval = std::chrono::milliseconds(200);

// Every failure here carries the same domain and code; only the text after the colon tells them
// apart.
UxError unavailable(const QString& why)
{
    return {std::string(ZebLocationErrorDomain), int(ZebLocationErrorCode::Unavailable),
        "The location service is not available: " + why.toStdString()};
}

/// Asks GeoClue for a client, starts it, and waits for its first location.
std::pair<std::optional<GvLocation>, std::optional<UxError>> askGeoClue()
{
    auto bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {std::nullopt, unavailable("there is no system bus")};
    QDBusInterface manager(service, "/org/freedesktop/GeoClue2/Manager", "org.freedesktop.GeoClue2.Manager", bus);
    const QDBusReply<QDBusObjectPath> clientPath = manager.call("GetClient");
    if (!clientPath.isValid())
        return {std::nullopt, unavailable(clientPath.error().message())};
    const auto path = clientPath.value().path();
    QDBusInterface client(service, path, "org.freedesktop.GeoClue2.Client", bus);
    // Both properties must be set before Start, since GeoClue checks the desktop id and applies
    // the accuracy level when the client starts.
    client.setProperty("DesktopId", QStringLiteral("dayloom"));
    client.setProperty("RequestedAccuracyLevel", streetLevel);
    if (const QDBusReply<void> started = client.call("Start"); !started.isValid())
        return {std::nullopt, unavailable(started.error().message())};

    // Counted from after Start, on a steady clock, so that a change of the system's time neither
    // shortens nor lengthens the wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::optional<GvLocation> found;
    while (!found && std::chrono::steady_clock::now() < deadline) {
        const auto locationPath = client.property("Location").value<QDBusObjectPath>().path();
        // The path is "/" until the service has a first location, so both that and an empty path
        // mean "not yet".
        if (!locationPath.isEmpty() && locationPath != "/") {
            QDBusInterface location(service, locationPath, "org.freedesktop.GeoClue2.Location", bus);
            found = GvLocation{
                .coordinate = {location.property("Latitude").toDouble(), location.property("Longitude").toDouble()},
                .altitude = location.property("Altitude").toDouble(),
                .horizontalAccuracy = location.property("Accuracy").toDouble()};
        } else {
            // At 200 milliseconds a turn, ten seconds allow about 50 looks. The sleep blocks the
            // thread, which is why this runs on a queue of its own.
            QThread::msleep(pollInterval.count());
        }
    }
    // Reached with or without a location, so a client that was started is told to stop before
    // either result is returned.
    client.call("Stop");
    if (!found)
        return {std::nullopt, unavailable("it gave no location in time")};
    return {found, std::nullopt};
}

class DesktopLocationSource : public GvLocationSource {
public:
    void requestLocation(Completion completion) override
    {
        _queue.async([completion = std::move(completion)] {
            const auto [location, error] = askGeoClue();
            completion(location, error);
        });
    }

private:
    UxQueue _queue = UxQueue::serial();
};

}

std::shared_ptr<GvLocationSource> GvLocationSource::desktopSource()
{
    // Kept for the whole run and never destroyed, so all callers share one source and its queue.
    static const auto& source = *new std::shared_ptr<GvLocationSource>(std::make_shared<DesktopLocationSource>());
    return source;
}

}
