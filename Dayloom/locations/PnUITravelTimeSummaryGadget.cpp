/*
 * Supplies two texts about an event's travel time: the summary line of a closed section and the
 * label of the row that shows while estimates are pending. The summary is built from the event
 * again on each call, so that class keeps nothing. The spinner row needs init before animate or
 * stop, since both use the spinner without checking that it exists.
 */
#include "Dayloom/locations/PnUITravelTimeSummaryGadget.h"

#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnEvent.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/ZebTimeIntervalLocalization.h"

namespace dayloom {

std::optional<PnChangeSummary> PnUITravelTimeSummaryGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedTravelTime, PnChangedLocation};
}

bool PnUITravelTimeSummaryGadget::shouldDisplay() const
{
    // An event with a travel duration of 0 gets no line, and neither does an item that is not an
    // event.
    const auto event = as<PnEvent>(item());
    return event && !isExpanded() && event->travelDuration() > 0;
}

std::optional<std::string> PnUITravelTimeSummaryGadget::summaryString() const
{
    const auto event = as<PnEvent>(item());
    if (!event)
        return std::string();
    const auto duration = ZebTimeIntervalLocalization::localizedStringForInterval(event->travelTime());
    const auto start = event->travelStartLocation();
    const auto place = start ? start->zebLocation().displayString() : std::string();
    // An empty place stands both for no start and for a start without a display text, so past this
    // test the start is known to exist.
    if (!place.empty()) {
        const auto route = start->routeType();
        // Each way of travelling has a whole sentence as its key, which lets a translation reorder
        // the words. With the duration text "20 min" and the place "Home", a driving route gives
        // "20 min driving from Home"; an unlisted route type takes the last, neutral sentence.
        const char* format = route == ZebRouteType_Driving ? textKey("%@ driving from %@")
            : route == ZebRouteType_Walking                ? textKey("%@ walking from %@")
            : route == ZebRouteType_Transit                ? textKey("%@ transit from %@")
                                                           : textKey("%@ travel time from %@");
        return stringWithFormat(localizedString(format), duration, place);
    }
    if (!duration.empty())
        return stringWithFormat(localizedString("%@ travel time"), duration);
    return std::string();
}

PnUITravelTimeSpinnerView::~PnUITravelTimeSpinnerView()
{
    // The spinner is null if init did not run.
    if (_spinner)
        _spinner->stopAnimation();
}

void PnUITravelTimeSpinnerView::init()
{
    UxView::init();
    _textfield = UxTextField::labelWithString(localizedString("Calculating travel time\u2026"));
    _textfield->setTranslatesAutoresizingMaskIntoConstraints(false);
    _textfield->setBordered(false);
    _textfield->setDrawsBackground(false);
    _textfield->setEditable(false);
    _textfield->setSelectable(false);
    _textfield->setEnabled(false);
    _textfield->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Horizontal);
    _textfield->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Vertical);
    addSubview(_textfield);
    _spinner = make<UxProgressIndicator>(UxRect{0, 0, 16, 16});
    _spinner->setControlSize(UxControlSize::Small);
    // Keeps the spinner drawn in the gap between the stop and the later start in animate.
    _spinner->setDisplayedWhenStopped(true);
    _spinner->setTranslatesAutoresizingMaskIntoConstraints(false);
    _spinner->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Horizontal);
    addSubview(_spinner);
    const UxLayoutViews views{{"_spinner", _spinner}, {"_textfield", _textfield}};
    for (const auto format : {"H:|-[_spinner]-(3)-[_textfield]-|", "V:|[_spinner]|", "V:|[_textfield]-(2)-|"})
        addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, {}, {}, views));
}

void PnUITravelTimeSpinnerView::animate()
{
    _spinner->stopAnimation();
    // Started again on the next turn, which comes while the menu is being tracked too.
    _restart = UxQueue::main().after(0, [spinner = Weak<UxProgressIndicator>(_spinner)] {
        // The weak reference lets the row go away before the turn comes; then nothing is started.
        if (const auto strong = spinner.lock())
            strong->startAnimation();
    });
}

void PnUITravelTimeSpinnerView::stop()
{
    // The waiting start is let go before the spinner stops. Nothing in animate unhides the row, so
    // showing it again is up to the caller.
    _restart = {};
    _spinner->stopAnimation();
    setHidden(true);
}

}
