/*
 * Runs a small HTTP server inside the program and points the forecast and route settings at it.
 * The first call to use opens a loopback socket, starts serve on a thread and stores the URL. From
 * then on each connection gets a thread of its own, which reads one request, has answerTo choose a
 * body by path, replies and closes. The answers depend on the request alone, so the threads share
 * no data that changes.
 */
#include "RecordedServices.h"

#include "basework/UxUserDefaults.h"
#include "places/FyWeatherStore.h"
#include "zeblink/ZebTravelEstimates.h"

#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace dayloom::demo {
namespace {

/// The value of a query's field, as sent.
std::string field(const std::string& target, const std::string& name)
{
    // For "latitude=52&x=1" and the name "latitude" this returns "52". When no '&' follows, the
    // count is huge and substr stops at the end of the string. A missing field gives an empty
    // string.
    const auto at = target.find(name + '=');
    if (at == std::string::npos)
        return {};
    const auto start = at + name.size() + 1;
    return target.substr(start, target.find('&', start) - start);
}

std::string forecastFor(const std::string& target)
{
    const auto day = field(target, "start_date");
    // Cooler to the north, so that two places tell their forecasts apart.
    const double latitude = std::atof(field(target, "latitude").c_str());
    // At latitude 52 the offset is -1, so noon is 12 - 1 + 6 / 2 = 14, with a daily maximum of 18
    // and minimum of 8. A missing latitude reads as 0 and gives 25.
    const int offset = int(std::lround((50 - latitude) / 2));
    std::string times, temperatures, codes;
    for (int hour = 0; hour < 24; ++hour) {
        // The comma goes before every entry but the first, since JSON allows none after the last.
        const auto separator = hour == 0 ? "" : ",";
        times += std::string(separator) + "\"" + day + "T" + (hour < 10 ? "0" : "") + std::to_string(hour) + ":00\"";
        temperatures += separator + std::to_string(12 + offset + (hour > 6 && hour < 18 ? hour - 6 : 0) / 2);
        codes += std::string(separator) + (hour < 12 ? "1" : "3");
    }
    return R"({"hourly":{"time":[)" + times + R"(],"temperature_2m":[)" + temperatures + R"(],"weather_code":[)" + codes
        + R"(]},"daily":{"time":[")" + day + R"("],"temperature_2m_max":[)" + std::to_string(19 + offset)
        + R"(],"temperature_2m_min":[)" + std::to_string(9 + offset) + R"(],"weather_code":[2]}})";
}

std::string answerTo(const std::string& target)
{
    if (target.starts_with("/v1/forecast"))
        return forecastFor(target);
    if (target.starts_with("/route/v1/")) {
        // Sleeps on this connection's own thread, so other requests are answered meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // From the studio to lunch round the corner: a short drive, a longer walk.
        if (target.starts_with("/route/v1/walking/"))
            return R"({"code":"Ok","routes":[{"duration":840}]})";
        // Every profile but walking gets this shorter duration.
        return R"({"code":"Ok","routes":[{"duration":420}]})";
    }
    // An empty body is the sign for serve to answer 404.
    return {};
}

void serve(int listener)
{
    while (true) {
        const int connection = accept(listener, nullptr, nullptr);
        // A failed accept ends the loop, and no more connections are taken.
        if (connection < 0)
            return;
        std::thread([connection] {
            std::string request;
            char buffer[4096];
            // Headers may arrive in pieces, so the whole text is searched again after each read.
            // Reading also ends at 64 KB, or when the peer closes or an error occurs; what came so
            // far is still parsed.
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                const auto received = recv(connection, buffer, sizeof buffer, 0);
                if (received <= 0)
                    break;
                request.append(buffer, std::size_t(received));
            }
            const auto firstSpace = request.find(' ');
            // The target is the text between the first two spaces: "GET /route/v1/walking/
            // HTTP/1.1" gives "/route/v1/walking/". With no space at all it is empty and leads to
            // 404.
            const auto target = firstSpace == std::string::npos
                ? std::string()
                : request.substr(firstSpace + 1, request.find(' ', firstSpace + 1) - firstSpace - 1);
            const auto body = answerTo(target);
            const auto answer = std::string(body.empty() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK")
                + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                + std::to_string(body.size()) + "\r\n\r\n" + body;
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the program with
            // SIGPIPE.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }).detach();
    }
}

}

void RecordedServices::use()
{
    // A static initializer runs once even if threads race to it. Its result is kept, so a failed
    // start is not tried again.
    static const bool started = [] {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port was left at 0, so the system picks a free one and getsockname reads it back for
        // the URL. Listening starts before the URL is stored, so an early client waits in the
        // queue instead of being refused. On failure the settings stay untouched.
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        std::thread(serve, listener).detach();
        const auto url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        // The scene's settings are its own, and end with the program as the services do.
        const auto defaults = UxUserDefaults::standardUserDefaults();
        return defaults.setObjectForKey(url, FyWeatherStore::serviceKey)
            && defaults.setObjectForKey(url, ZebTravelEstimates::serviceKey);
    }();
    (void)started;
}

}
