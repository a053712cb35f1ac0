#pragma once

#include "places/ZebLocationManager.h"

namespace dayloom {

/// Finds the places that a completer's entry stands for. The answer comes on the main queue.
class TpLocalSearch {
public:
    TpLocalSearch() = delete;

    using Completion = std::function<void(std::vector<TpMapItem> mapItems, std::optional<UxError> error)>;

    static Ref<ZebLocationRequest> startWithCompletion(const TpSearchCompletion& completion, Completion handler);
};

}
