#pragma once

#include "basework/UxObject.h"
#include "zebstore/ZebFreeBusyType.h"

#include <atomic>
#include <map>
#include <mutex>

namespace dayloom {

/// What a free/busy request gives: the spans of each address within the range it asked about, and which event and
/// range that was. An address that the server does not know has one span of `Error`; one whose answer is still to
/// come, one of `NoAnswerYet`; one that is free, none.
struct ZebFreeBusyAnswer {
    std::string sharedUID;
    ZebDateRange range;
    std::map<std::string, ZebFreeBusySpans> addressToFreeBusySpanArrays;
};

/// Where free/busy comes from: an account's server, or the directory that stands for it.
class ZebFreeBusyServer : public UxObject {
public:
    /// Answers each address over the range, once, on any thread; an unknown address with one span of `Error`.
    /// A server that fails or never answers leaves the addresses without an answer.
    virtual void requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange range,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply) = 0;
};

/// Posted on any thread when an account's connection or what its server knows has changed.
inline constexpr std::string_view ZebSessionStatusChangedNotification = "ZebSessionStatusChangedNotification";

/// What the process knows of one account's free/busy server, asked through the shared `ZebFreeBusyServer`. Any thread
/// may use it; answers that come later reach their callback on the main thread.
class ZebFreeBusyCache : public UxObject {
public:
    using Callback = std::function<void(const ZebFreeBusyAnswer&)>;

    /// The same instance for as long as the process runs.
    static Ref<ZebFreeBusyCache> cacheForSourceIdentifier(const std::string& identifier);

    /// The server that every cache asks; none at first, so that nothing is known.
    static Ref<ZebFreeBusyServer> server();
    static void setServer(Ref<ZebFreeBusyServer> server);
    /// Forgets every answer of every cache, for instance after the server's data changed.
    static void invalidateAllCaches();

    /// No, until the host that talks to the server says otherwise.
    bool isPrincipalConnected() const { return _isPrincipalConnected; }
    void setPrincipalConnected(bool connected) { _isPrincipalConnected = connected; }

    /// Answers at once what is known of the addresses over the range, the others as `NoAnswerYet`, and asks the server
    /// about those; its answer goes to the callback on the main thread, with the same event and range.
    ZebFreeBusyAnswer freeBusyAndEventDetailsForCUAddresses(
        const std::vector<std::string>& addresses, const std::string& sharedUID, ZebDateRange range, Callback callback);

    /// The least available of the spans: `Error` when one is, `Free` when there are none.
    static ZebFreeBusyType leastAvailabileFreeBusyTypeForArray(const ZebFreeBusySpans& spans);

    /// Answers are kept this long.
    static constexpr double secondsAnswersAreKept = 300;

private:
    struct Entry {
        ZebDateRange range;
        ZebFreeBusySpans spans;
        UxDate fetched;
    };

    void _store(const std::map<std::string, ZebFreeBusySpans>& answer, ZebDateRange range);
    void _forget();

    std::atomic<bool> _isPrincipalConnected = false;
    std::mutex _mutex;
    std::multimap<std::string, Entry> _entries;
};

}
