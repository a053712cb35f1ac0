/*
 * Stands in for a people directory and for web services whose answers can't be relied on, so that
 * clients can be tried against them. A MannerChooser draws a manner for each request, and the two
 * classes below turn it into one answer, two answers, none, a false one or one kept in a list
 * until `catchUp`. WaywardDirectory passes requests on to a real local directory and works on the
 * reply, while WaywardWebServices writes its bodies itself and serves them over HTTP. The
 * directory needs `init` before its first request; the web services are ready once constructed.
 */
#pragma once

#include "basework/UxQueue.h"
#include "basework/UxUserDefaults.h"
#include "maps/TpTileStorePrivate.h"
#include "places/FyWeatherStore.h"
#include "places/TpGeocodingService.h"
#include "support/network/LoopbackServer.h"
#include "zeblink/ZebLocalDirectory.h"
#include "zeblink/ZebTravelEstimates.h"

#include <QBuffer>
#include <QImage>
#include <mutex>
#include <random>

namespace dayloom {

/// How a service answers a request.
enum class Manner { AtOnce, Late, Twice, Never, Wrongly };

/// Chooses a manner for each request, from its own seed and on any thread; most requests are answered at once.
class MannerChooser {
public:
    explicit MannerChooser(std::uint64_t seed)
        : _random(seed)
    {
    }

    Manner next()
    {
        // Each draw changes the generator's state, so two threads drawing at once would race
        // without the lock. The order in which threads get here decides which request gets which
        // draw, so a seed repeats a run only if requests come in the same order.
        const std::lock_guard lock(_mutex);
        const int roll = std::uniform_int_distribution<int>(0, 9)(_random);
        return roll < 5 ? Manner::AtOnce : static_cast<Manner>(roll - 4);
    }
    /// A number below `count`, for the wrong answers.
    std::size_t below(std::size_t count)
    {
        // `count` must be at least 1: it is unsigned, and 0 - 1 would wrap round to the largest
        // value. A count of 2 serves as a coin toss, giving 0 or 1.
        const std::lock_guard lock(_mutex);
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
    }

private:
    std::mutex _mutex;
    std::mt19937_64 _random;
};

/// A directory of people, groups and rooms that answers as a far server may: at once, late, twice, never or wrongly.
/// What it holds back is answered when `catchUp` is called, on a thread of its own, as the directory's answers come.
class WaywardDirectory : public ZebDirectory {
public:
    // Must run before any request or `catchUp`, since both pointers are null until then. Calling
    // it again starts a new held list, and requests already under way keep the old one, which
    // `catchUp` no longer reaches.
    void init(std::uint64_t seed)
    {
        _chooser = std::make_shared<MannerChooser>(seed);
        _held = std::make_shared<Held>();
        // Team and crew name each other as members, so expanding either one meets a cycle, and
        // team also lists an address that has no card. Ann's first busy span runs from 08:00 to
        // 10:00 UTC and overlaps Room 4's, 09:00 to 17:00, for one hour.
        _real->addContentsOfData(
            "BEGIN:VCARD\nKIND:individual\nUID:ann\nFN:Ann Lee\nEMAIL:ann@x.org\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:individual\nUID:bob\nFN:Bob Stone\nEMAIL:bob@x.org\nTEL:+1 555 010 0199\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:individual\nUID:anna\nFN:Anna Berg\nEMAIL:anna@x.org\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:group\nUID:team\nFN:Team\nMEMBER:mailto:ann@x.org\nMEMBER:urn:uuid:crew\n"
            "MEMBER:mailto:me@example.org\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:group\nUID:crew\nFN:Crew\nMEMBER:mailto:bob@x.org\nMEMBER:urn:uuid:team\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:location\nUID:room4\nFN:Room 4\nEMAIL:room4@x.org\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:location\nUID:roof\nFN:Roof Terrace\nEMAIL:roof@x.org\nEND:VCARD\n"
            "BEGIN:VFREEBUSY\nATTENDEE:mailto:ann@x.org\nFREEBUSY:20260610T080000Z/PT2H,20260611T120000Z/PT1H\n"
            "END:VFREEBUSY\nBEGIN:VFREEBUSY\nATTENDEE:mailto:room4@x.org\nFREEBUSY:20260610T090000Z/PT8H\n"
            "END:VFREEBUSY\n");
    }

    void searchRecords(ZebDirectoryQuery query, SearchReply reply) override
    {
        const auto manner = _chooser->next();
        if (manner == Manner::Wrongly) {
            // A failure, or everything it knows whatever was asked.
            if (_chooser->below(2))
                return reply(std::nullopt);
            // The manner stays Wrongly, which `deliver` treats as a single prompt answer, so the
            // false part is only what was asked.
            query.text.clear();
        }
        // The callback holds the shared list and not `this`, so an answer that arrives after this
        // object is gone still has somewhere to be put.
        _real->searchRecords(std::move(query), [held = _held, manner, reply](auto records) {
            deliver(*held, manner, [reply, records] { reply(records); });
        });
    }

    void expandGroup(const std::string& groupAddress, GroupReply reply) override
    {
        const auto manner = _chooser->next();
        // The second draw is made only for a wrong answer, because `&&` stops early. A 1 asks for
        // the crew group instead, and a 0 gives the error below.
        const bool asksAnother = manner == Manner::Wrongly && _chooser->below(2);
        if (manner == Manner::Wrongly && !asksAnother)
            return reply(std::nullopt, UxError{std::string(ZebDirectoryErrorDomain), 500, "The server is down."});
        // The members of another group than the one asked.
        _real->expandGroup(
            asksAnother ? "urn:uuid:crew" : groupAddress, [held = _held, manner, reply](auto members, auto error) {
                deliver(*held, manner, [reply, members, error] { reply(members, error); });
            });
    }

    void requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange range,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply) override
    {
        const auto manner = _chooser->next();
        if (manner == Manner::Wrongly) {
            // Times of someone not asked about, and an answer turned inside out.
            std::map<std::string, ZebFreeBusySpans> wrong{{"nobody@x.org", {{range, ZebFreeBusyType::Busy}}}};
            // Asked about 09:00 to 17:00, each address gets a span from 17:00 to 09:00, so a
            // client meets an end that lies before its start.
            for (const auto& address : addresses)
                wrong[address] = {{ZebDateRange{range.endDate, range.startDate}, ZebFreeBusyType::Tentative}};
            return reply(std::move(wrong));
        }
        _real->requestFreeBusy(addresses, range,
            [held = _held, manner, reply](auto spans) { deliver(*held, manner, [reply, spans] { reply(spans); }); });
    }

    /// Sends what was held back.
    void catchUp()
    {
        std::vector<std::function<void()>> answers;
        {
            // The lock covers only the swap. `deliver` may be adding to the list from another
            // thread, and whatever it adds after the swap waits for the next call, so no answer is
            // sent twice from here.
            const std::lock_guard lock(_held->mutex);
            answers.swap(_held->answers);
        }
        // The answers are queued and not called here, so `catchUp` can return before they have
        // run.
        for (auto& answer : answers)
            UxQueue::global().async(std::move(answer));
    }

private:
    // The list and its mutex share one allocation, owned jointly by the directory and by each
    // callback still waiting for a reply.
    struct Held {
        std::mutex mutex;
        std::vector<std::function<void()>> answers;
    };

    // Static, so that it depends on nothing but the list it is given. Never drops the answer, Late
    // stores it, and every other manner falls through to the call at the end, which Twice repeats
    // with the same values. The answer runs outside the lock, so a reply may make a new request
    // that is itself held back without deadlock.
    static void deliver(Held& held, Manner manner, std::function<void()> answer)
    {
        if (manner == Manner::Never)
            return;
        if (manner == Manner::Late) {
            const std::lock_guard lock(held.mutex);
            held.answers.push_back(std::move(answer));
            return;
        }
        answer();
        if (manner == Manner::Twice)
            answer();
    }

    Ref<ZebLocalDirectory> _real = make<ZebLocalDirectory>();
    std::shared_ptr<MannerChooser> _chooser;
    std::shared_ptr<Held> _held;
};

/// The map tiles, geocoding, routes and forecasts, on loopback, answering in the same manners. Their clients are set
/// to it, and to a short patience, while it lives.
class WaywardWebServices {
public:
    explicit WaywardWebServices(std::uint64_t seed)
        : _chooser(seed)
        , _server([this](const LoopbackServer::Request& request, LoopbackServer::Answer answer) {
            _answer(request, std::move(answer));
        })
    {
        const auto defaults = UxUserDefaults::standardUserDefaults();
        // The settings belong to the whole process, so two of these objects alive together would
        // overwrite each other's addresses. The tile template adds a `/tiles/` path, by which
        // `_answer` knows a tile request.
        defaults.setObjectForKey(_server.url(), TpGeocodingService::serviceKey);
        defaults.setObjectForKey(_server.url(), ZebTravelEstimates::serviceKey);
        defaults.setObjectForKey(_server.url(), FyWeatherStore::serviceKey);
        defaults.setObjectForKey(_server.url() + "/tiles/{z}/{x}/{y}.png", TpTileServer::templateKey);
        TpGeocodingService::setTimeout(0.5);
        ZebTravelEstimates::setTimeout(0.5);
        FyWeatherStore::setTimeout(0.5);
    }

    ~WaywardWebServices()
    {
        const auto defaults = UxUserDefaults::standardUserDefaults();
        // Empty values are written; what the keys held before construction is not saved and does
        // not come back. The same goes for the timeouts, which are set to the fixed numbers below.
        for (const auto key : {TpGeocodingService::serviceKey, ZebTravelEstimates::serviceKey,
                 FyWeatherStore::serviceKey, TpTileServer::templateKey})
            defaults.setObjectForKey({}, key);
        TpGeocodingService::setTimeout(5);
        ZebTravelEstimates::setTimeout(10);
        FyWeatherStore::setTimeout(10);
    }

    /// Sends what was held back, to clients that may have stopped waiting.
    void catchUp()
    {
        // The list is emptied before the first answer goes out, so a request held back in the
        // meantime joins a new list and not the one being walked.
        for (auto& answer : std::exchange(_held, {}))
            answer();
    }

    std::size_t requestCount() const { return _server.targets().size(); }

private:
    // Neither `_held` nor the tile cache has a lock, so this and `catchUp` have to run on the same
    // thread.
    void _answer(const LoopbackServer::Request& request, LoopbackServer::Answer answer)
    {
        const auto manner = _chooser.next();
        if (manner == Manner::Never)
            return;
        std::string type = "application/json";
        std::string body;
        int status = 200;
        if (manner == Manner::Wrongly) {
            // Any of the six can go to any client, whatever it asked for: a server error, HTML
            // under a JSON type, a route of negative length in time, a latitude beyond 90 with a
            // longitude that is no number, an empty 404, and 3000 unclosed brackets that strain a
            // recursive parser.
            static const std::pair<int, std::string> wrong[] = {{500, "{}"}, {200, "<html>busy</html>"},
                {200, R"({"code":"Ok","routes":[{"duration":-5}]})"}, {200, R"([{"lat":"95","lon":"x"}])"}, {404, ""},
                {200, std::string(3000, '[')}};
            std::tie(status, body) = wrong[_chooser.below(std::size(wrong))];
        } else if (request.target.starts_with("/tiles/")) {
            type = "image/png";
            body = _tile();
        } else if (request.target.starts_with("/search")) {
            // The second place has neither an address nor a display name, so clients must cope
            // with a result that has only a name and a position.
            body = R"([{"lat":"53.7443","lon":"-0.3325","name":"Harbour Office","display_name":"Harbour Office, Hull",)"
                   R"("address":{"house_number":"2","road":"Quay Street","city":"Hull","country":"United Kingdom",)"
                   R"("country_code":"gb","postcode":"HU1 1AA"}},{"lat":"52.52","lon":"13.405","name":"Berlin"}])";
        } else if (request.target.starts_with("/reverse")) {
            body = R"({"lat":"53.7443","lon":"-0.3325","address":{"road":"Quay Street","city":"Hull"}})";
        } else if (request.target.find("/route/v1/") != std::string::npos) {
            body = R"({"code":"Ok","routes":[{"duration":1260,"distance":8400}]})";
        } else {
            // Whatever path matched nothing above gets the forecast, so a new kind of request
            // needs its own branch before this one.
            body = R"({"daily":{"temperature_2m_max":[21],"temperature_2m_min":[12],"weather_code":[61]},)"
                   R"("hourly":{"time":["2026-06-10T10:00"],"temperature_2m":[17],"weather_code":[3]}})";
        }
        // Everything is captured by copy, because a late answer runs after this call has returned
        // and a double one runs twice.
        auto send = [answer, status, type, body] { answer(status, type, body); };
        if (manner == Manner::Late)
            return _held.push_back(std::move(send));
        send();
        // A second answer on the same connection goes nowhere, as a confused server's would.
        if (manner == Manner::Twice)
            send();
    }

    std::string _tile()
    {
        // One plain tile serves for every position. It is encoded on first use, and an empty
        // string means that this hasn't happened yet.
        if (_tileBytes.empty()) {
            QImage image(256, 256, QImage::Format_RGB32);
            image.fill(QColor(200, 220, 190));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            _tileBytes = bytes.toStdString();
        }
        return _tileBytes;
    }

    MannerChooser _chooser;
    LoopbackServer _server;
    std::vector<std::function<void()>> _held;
    std::string _tileBytes;
};

}
