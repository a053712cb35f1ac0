/*
 * Turns a completer's entry into map items. An entry that already carries its item is answered
 * from it without a search; otherwise its display lines are geocoded as an address, and the first
 * line names the result.
 */
#include "places/TpLocalSearch.h"

#include "basework/UxQueue.h"
#include "basework/UxString.h"

namespace dayloom {

Ref<ZebLocationRequest> TpLocalSearch::startWithCompletion(const TpSearchCompletion& completion, Completion handler)
{
    if (completion.mapItem) {
        auto request = make<ZebLocationRequest>();
        // Cancellation is tested when the block runs, so cancelling the returned request before
        // then still yields the cancellation error.
        UxQueue::main().async([request, item = *completion.mapItem, handler = std::move(handler)] {
            if (request->isCancelled())
                handler({}, ZebLocationManager::cancellationError());
            else
                handler({item}, std::nullopt);
        });
        return request;
    }
    const auto name = completion.displayLines.empty() ? std::string() : completion.displayLines.front();
    return ZebLocationManager::placemarkForAddress(
        joined(completion.displayLines, "\n"), [name, handler = std::move(handler)](auto placemark, auto error) {
            if (!placemark)
                return handler({}, error);
            handler({TpMapItem{.placemark = *placemark, .name = name}}, std::nullopt);
        });
}

}
