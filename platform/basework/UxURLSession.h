#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace dayloom {

inline constexpr std::string_view UxURLErrorDomain = "UxURLErrorDomain";

/// Why a request got no answer; the codes of `UxURLErrorDomain`.
enum class UxURLErrorCode {
    Unknown = -1,
    Cancelled = -999,
    TimedOut = -1001,
    UnsupportedURL = -1002,
    DataLengthExceedsMaximum = -1103,
    /// The network module is missing from the installation.
    NetworkUnavailable = -1009,
};

/// A GET of a service that the user named, bounded in time and in size.
struct UxURLRequest {
    /// An http or https URL.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headerFields;
    /// For the whole transfer, on the system's clock.
    UxTimeInterval timeout = 10;
    /// A longer answer is an error.
    std::size_t largestAnswer = 1 << 20;
};

/// What came back. An HTTP status that means failure, such as 404, is an answer too, with no error.
struct UxURLResponse {
    /// Zero without an answer.
    int statusCode = 0;
    std::string body;
    std::string contentType;
    std::optional<UxError> error;
};

/// A request on its way; dropping it does not cancel it.
class UxURLSessionTask : public UxObject {
public:
    /// Drops the request from any thread: its completion does not run, unless it is running already.
    void cancel();
    bool isCancelled() const { return _isCancelled; }

private:
    friend class UxURLSession;

    std::atomic<bool> _isCancelled = false;
    /// Main thread only.
    std::function<void()> _abort;
};

/// Fetches from services over the network. The network's libraries are loaded with the first request.
class UxURLSession {
public:
    /// From any thread; `completion` runs once, on the main thread, unless the task is cancelled first.
    static Ref<UxURLSessionTask> get(UxURLRequest request, std::function<void(UxURLResponse)> completion);
};

}
