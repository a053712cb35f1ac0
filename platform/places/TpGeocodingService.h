#pragma once

#include "zebcore/GvLocation.h"

#include <string_view>
#include <vector>

namespace dayloom {

class ZebLocationRequest;

/// The geocoding service that the user names in the setting "DlmGeocodingServiceURL", which speaks as Nominatim does
/// (`search` and `reverse`, in JSON). It is asked one request at a time, and what it answered for a text or a place
/// is kept for the rest of the run. Without a service nothing is asked.
class TpGeocodingService {
public:
    TpGeocodingService() = delete;

    static constexpr std::string_view serviceKey = "DlmGeocodingServiceURL";
    static bool isConfigured();

    /// The places that the text names, the best first; empty when the service knows none, none when there is no
    /// service or it fails. Waits for the answer, so it is for background queues only: on the main thread it answers
    /// only from what is kept. A request cancelled before its turn is not sent.
    static std::optional<std::vector<GvPlacemark>> searchWaiting(
        const std::string& text, std::size_t limit, const ZebLocationRequest* request = nullptr);
    /// What lies at the place; none when the service knows nothing there, there is none, or it fails.
    static std::optional<GvPlacemark> reverseWaiting(
        const GvLocation& location, const ZebLocationRequest* request = nullptr);

    /// How long a silent service is waited for; five seconds unless set. Also forgets every kept answer: a request
    /// already out waits as long as it was sent to, and its answer goes to its caller but is not kept.
    static void setTimeout(double seconds);
    /// The most bytes read of one answer.
    static constexpr std::size_t largestAnswer = 512 * 1024;
};

}
