/*
 * Builds a checkbox with an explanatory line below it and uses it to publish or withdraw a
 * calendar. A click goes to publicURLBoxClicked, which sets or clears the calendar's publish URL
 * and saves. The other way, updateWithChanges takes the tick from the inspector and the enabled
 * state from the calendar and the read-only flag. init has to run first, since the other methods
 * use the views it makes.
 */
#include "Dayloom/gadgets/PnUIPublicCalendarGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnCalendar.h"

namespace dayloom {

void PnUIPublicCalendarGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _publicLinkDescriptionContainer = make<UxView>();
    // Views laid out by constraints must switch this off, or their autoresizing masks add
    // constraints that conflict with the ones installed below.
    _publicLinkDescriptionContainer->setTranslatesAutoresizingMaskIntoConstraints(false);

    _publicCalendarCheckbox = UxButton::checkboxWithTitle(
        localizedString("Public Calendar"), weakly(this, &PnUIPublicCalendarGadget::publicURLBoxClicked));
    _publicCalendarCheckbox->setFont(UxFont::systemFontOfSize(12));
    _publicCalendarCheckbox->setContentHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
    _publicCalendarCheckbox->setTranslatesAutoresizingMaskIntoConstraints(false);
    _publicLinkDescriptionContainer->addSubview(_publicCalendarCheckbox);

    const auto description = UxTextField::labelWithString(
        localizedString("Allow anyone to subscribe to a read-only version of this calendar."),
        UxFont::systemFontOfSize(10), UxColor::secondaryLabelColor());
    description->setAlignment(UxTextAlignment::Natural);
    description->setEditable(false);
    description->setBezeled(false);
    description->setDrawsBackground(false);
    description->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    // A wrapping label needs a width to work out how many lines, and so how much height, it takes.
    description->setPreferredMaxLayoutWidth(220);
    // Required vertically, so that a tight layout does not cut off lines of the text.
    description->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    description->setContentHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
    description->setTranslatesAutoresizingMaskIntoConstraints(false);
    _publicLinkDescriptionContainer->addSubview(description);

    const UxLayoutViews views{
        {"_publicCalendarCheckbox", _publicCalendarCheckbox}, {"publicLinkDescriptionLabel", description}};
    // The description starts 19 points in from the container's edge, while the checkbox starts at
    // the edge itself.
    const UxLayoutMetrics metrics{{"offset", 19}};
    for (const auto format : {"H:|[_publicCalendarCheckbox]-(>=0)-|", "H:|-(offset)-[publicLinkDescriptionLabel]|",
             "V:|-(8)-[_publicCalendarCheckbox]-(5)-[publicLinkDescriptionLabel]-(0)-|"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, views, metrics);
}

void PnUIPublicCalendarGadget::publicURLBoxClicked()
{
    const auto calendar = this->calendar();
    if (!calendar)
        return;
    if (isReadOnly()) {
        // A click that gets through to a disabled box must not publish the calendar.
        updateWithChanges(nullptr);
        return;
    }
    // The box has already flipped when its action runs, so isOn is the state the user wants.
    // Ticking copies the pre-publish URL into the publish URL, and clearing the box removes it.
    calendar->setPublishURL(_publicCalendarCheckbox->isOn() ? calendar->prePublishURL() : std::nullopt);
    saveCompleteChange();
}

Ref<UxView> PnUIPublicCalendarGadget::control() const
{
    return _publicLinkDescriptionContainer;
}

bool PnUIPublicCalendarGadget::shouldDisplay() const
{
    const auto calendar = this->calendar();
    const auto inspector = as<PnCalendarInspecting>(viewController());
    // The pre-publish URL is required because it is what a tick stores; without one, ticking would
    // publish nothing.
    return calendar && inspector && calendar->allowEvents() && calendar->prePublishURL()
        && inspector->calendarSupportsPublishing() && !inspector->isCalendarSharedToMe()
        && !inspector->isCalendarPubSub();
}

void PnUIPublicCalendarGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto calendar = this->calendar();
    const auto inspector = as<PnCalendarInspecting>(viewController());
    _publicCalendarCheckbox->setOn(inspector && inspector->isCalendarPublicallyShared());
    _publicCalendarCheckbox->setEnabled(calendar && !isReadOnly());
}

}
