#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"
#include "basework/UxRunLoop.h"
#include "places/TpMapItem.h"

#include <atomic>
#include <functional>
#include <memory>

namespace dayloom {

/// The domain of the errors that the location services answer.
inline constexpr std::string_view ZebLocationErrorDomain = "ZebLocationErrorDomain";
enum class ZebLocationErrorCode { Cancelled = 1, Unavailable = 2, NotFound = 3, Network = 4 };

/// Where the device is. The desktop's own service answers unless the host, a scene or a test sets another.
class GvLocationSource {
public:
    using Completion = std::function<void(std::optional<GvLocation>, std::optional<UxError>)>;

    virtual ~GvLocationSource() = default;
    /// Answers once, on any thread.
    virtual void requestLocation(Completion completion) = 0;

    /// The desktop's location service, asked over the system bus; an error where there is none.
    static std::shared_ptr<GvLocationSource> desktopSource();
};

/// A request that may still be answered; cancelling it makes it answer with a cancellation error. Once the program
/// ends every request is cancelled, since nobody would read its answer.
class ZebLocationRequest : public UxObject {
public:
    void cancel() { _isCancelled = true; }
    bool isCancelled() const { return _isCancelled || UxRunLoop::isEnding(); }

private:
    std::atomic<bool> _isCancelled = false;
};

/// Where the user is and what lies where. Each answer comes on the main queue, one at a time, in the order of the
/// requests. Without a geocoding service of the user's, places are found off line, at the level of cities.
class ZebLocationManager {
public:
    ZebLocationManager() = delete;

    using LocationCompletion = GvLocationSource::Completion;
    using PlacemarkCompletion = std::function<void(std::optional<GvPlacemark>, std::optional<UxError>)>;

    /// Null returns to the desktop's service.
    static void setLocationSource(std::shared_ptr<GvLocationSource> source);
    static void currentLocationWithCompletionBlock(LocationCompletion completion);
    /// The place that the coordinate lies in.
    static Ref<ZebLocationRequest> placemarkForLocation(const GvLocation& location, PlacemarkCompletion completion);
    /// Where an address lies, by its town and country, or by a place chosen earlier under the same text.
    static Ref<ZebLocationRequest> placemarkForAddress(const std::string& address, PlacemarkCompletion completion);

    /// The cancellation error that a cancelled request answers.
    static UxError cancellationError();
};

}
