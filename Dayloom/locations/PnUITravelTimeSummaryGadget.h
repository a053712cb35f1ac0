#pragma once

#include "Dayloom/Pendraview/PnUISummaryGadget.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class UxProgressIndicator;
class UxTextField;

/// The line that stands for the event's travel time while its section is closed: how long, how and from where.
class PnUITravelTimeSummaryGadget : public PnUISummaryGadget {
public:
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override;
    std::optional<std::string> summaryString() const override;
};

/// The row that a travel-time menu shows while its estimates are worked out: a spinner and "Calculating travel time…".
class PnUITravelTimeSpinnerView : public UxView {
public:
    ~PnUITravelTimeSpinnerView() override;
    void init();

    const Ref<UxProgressIndicator>& spinner() const { return _spinner; }
    const Ref<UxTextField>& textfield() const { return _textfield; }

    /// Starts the spinner afresh, so that it turns while the menu is open.
    void animate();
    /// Stops it and hides the row.
    void stop();

private:
    Ref<UxProgressIndicator> _spinner;
    Ref<UxTextField> _textfield;
    UxHandle _restart;
};

}
