#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnForward.h"

#include <optional>
#include <vector>

namespace dayloom {

using DlmEventList = std::vector<Ref<PnEvent>>;

/// Where the day widget's views read their day and its events. Main thread only.
class DlmDayViewGadgetDataSource {
public:
    virtual ~DlmDayViewGadgetDataSource() = default;

    /// By start including the journey; none until the first fetch is in.
    virtual std::optional<DlmEventList> timedEvents() = 0;
    virtual std::optional<DlmEventList> allDayEvents() = 0;
    virtual std::optional<UxDate> startOfDay() = 0;
    /// The day's last second.
    virtual std::optional<UxDate> endOfDay() = 0;
    /// Fetches again, on a later turn of the main queue.
    virtual void refreshAsync() = 0;
    virtual void sizeChanged() = 0;
    /// Events to show that are not in the store.
    virtual std::optional<DlmEventList> previewEvents() = 0;
    /// Whether the event was among the preview events that the last fetch took in.
    virtual bool isPreviewEvent(const Ref<PnEvent>& event) = 0;
};

}
