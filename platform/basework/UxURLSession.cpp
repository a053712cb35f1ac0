/*
 * Turns a request into a call to the network module, and the module's answer into a response. The
 * get method only queues this work on the main queue and returns the task. A refused URL, a module
 * that fails to load and a real answer all end in the same finish step, which withholds the
 * completion once the task is cancelled. The cancelled flag is atomic for use from any thread,
 * while the abort function is touched on the main queue alone.
 */
#include "basework/UxURLSession.h"

#include "basework/UxModule.h"
#include "basework/UxNetworkModulePrivate.h"
#include "basework/UxQueue.h"
#include "basework/UxURL.h"

#include <limits>

namespace dayloom {
namespace {

UxError urlError(UxURLErrorCode code, std::string description)
{
    return {std::string(UxURLErrorDomain), int(code), std::move(description)};
}

UxURLResponse responseOf(UxNetworkModule::Response answer)
{
    using enum UxNetworkModule::Failure;
    UxURLResponse response{answer.statusCode, std::move(answer.body), std::move(answer.contentType), std::nullopt};
    const auto code = answer.failure == TimedOut ? UxURLErrorCode::TimedOut
        : answer.failure == TooLarge             ? UxURLErrorCode::DataLengthExceedsMaximum
        : answer.failure == Cancelled            ? UxURLErrorCode::Cancelled
                                                 : UxURLErrorCode::Unknown;
    // Without a failure the code chosen above goes unused, and the response carries no error.
    if (answer.failure != None)
        response.error = urlError(code, std::move(answer.failureText));
    return response;
}

UxNetworkModule::Request moduleRequest(const UxURLRequest& request)
{
    // Clamped before the cast, since a double beyond the range of int has no defined conversion:
    // 10 seconds give 10000, and 0.0001 seconds give 1 rather than 0.
    const auto milliseconds = std::clamp(request.timeout * 1000, 1.0, double(std::numeric_limits<int>::max()));
    const auto largest = std::min<std::size_t>(request.largestAnswer, std::numeric_limits<long long>::max() - 1);
    return {request.url, request.headerFields, int(milliseconds), static_cast<long long>(largest)};
}

}

void UxURLSessionTask::cancel()
{
    _isCancelled = true;
    // The flag already silences the completion; aborting waits for the main queue, and the
    // captured pointer keeps the task alive until then. The exchange empties the function, so a
    // second cancel aborts nothing.
    UxQueue::main().async([task = std::static_pointer_cast<UxURLSessionTask>(shared_from_this())] {
        if (const auto abort = std::exchange(task->_abort, nullptr))
            abort();
    });
}

Ref<UxURLSessionTask> UxURLSession::get(UxURLRequest request, std::function<void(UxURLResponse)> completion)
{
    auto task = make<UxURLSessionTask>();
    UxQueue::main().async([task, request = std::move(request), completion = std::move(completion)] {
        // A task cancelled while it was still queued never reaches the network.
        if (task->isCancelled())
            return;
        const auto finish = [task, completion](UxURLResponse response) {
            // The request is over, so a later cancel must find nothing to abort.
            task->_abort = nullptr;
            if (!task->isCancelled())
                completion(std::move(response));
        };
        const auto url = UxURL::withString(request.url);
        if (!url || (url->scheme() != "http" && url->scheme() != "https") || url->host().empty()) {
            finish({.error = urlError(UxURLErrorCode::UnsupportedURL, "Only http and https services can be asked.")});
            return;
        }
        std::string why;
        auto* module = UxModule::load<UxNetworkModule>("network", &why);
        if (!module) {
            finish({.error = urlError(UxURLErrorCode::NetworkUnavailable, why)});
            return;
        }
        task->_abort = module->get(moduleRequest(request),
            [finish](UxNetworkModule::Response answer) { finish(responseOf(std::move(answer))); });
    });
    return task;
}

}
