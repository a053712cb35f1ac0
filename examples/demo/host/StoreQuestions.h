#pragma once

#include "pendra/PnEditingContext.h"

namespace dayloom::demo {

/// Puts the store's questions to the user in alerts.
struct StoreQuestions : UxObject, PnDecisionDelegate {
    std::optional<PnSpan> spanForEvent(const Ref<PnEvent>& event) override;
    PnUnsentChangesDecision decisionForUnsentChanges(const Ref<PnEvent>& event) override;
    bool shouldDeclineEvent(const Ref<PnEvent>& event) override;
};

}
