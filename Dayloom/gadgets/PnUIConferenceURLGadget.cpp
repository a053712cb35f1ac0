/*
 * Shows where an event's conference takes place, as a host name or a phone number, beside a button
 * that opens it. The URL is not cached: display, text and action each ask the event through
 * conferenceURL, so they follow the current event. The label and button are built once in init,
 * and updateWithChanges then replaces only the label's text.
 */
#include "Dayloom/gadgets/PnUIConferenceURLGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/gadgets/PnUICallButton.h"
#include "basework/UxFormat.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {

void PnUIConferenceURLGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    // Must come before the key views are set, because it is what creates _actionButton.
    _controlView = _makeControlView(*viewController);
    setFirstKeyView(_actionButton);
    setLastKeyView(_actionButton);
}

Ref<UxView> PnUIConferenceURLGadget::_makeControlView(const PnViewController& controller)
{
    auto container = make<UxView>();
    _label = UxTextField::labelWithString({}, UxFont::systemFontOfSize(controller.settings()->contentFontSize));
    _label->setEditable(false);
    _label->cell()->setLineBreakMode(UxLineBreakMode::TruncatingMiddle);
    _actionButton = make<PnUICallButton>();
    // A weak binding avoids a cycle, as the gadget owns the button.
    _actionButton->setAction(weakly(this, &PnUIConferenceURLGadget::conferenceAction));
    _actionButton->setAccessibilityLabel(localizedString("Join"));
    for (const Ref<UxView>& part : {Ref<UxView>(_label), Ref<UxView>(_actionButton)}) {
        // Otherwise the autoresizing mask would add constraints that conflict with those below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(part);
    }
    DlmAutoLayout::spanHeightOfView(container, _actionButton, 8);
    // The label starts at the leading edge and the button sits at the trailing edge, with a gap of
    // at least 8 that takes up the spare width.
    UxLayoutConstraint::activateConstraints({
        _label->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
        _actionButton->leadingAnchor().constraintGreaterThanOrEqualTo(_label->trailingAnchor(), 8),
        _actionButton->centerYAnchor().constraintEqualTo(_label->centerYAnchor()),
        container->trailingAnchor().constraintEqualTo(_actionButton->trailingAnchor()),
    });
    // When space runs short the label gives way first and is truncated in the middle, so the
    // button keeps its size.
    _label->setContentCompressionResistancePriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
    _actionButton->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    return container;
}

std::optional<UxURL> PnUIConferenceURLGadget::conferenceURL() const
{
    const auto event = this->event();
    return event ? event->conferenceURLForDisplay() : std::nullopt;
}

// Does nothing if the event or its URL has gone by the time of the click.
void PnUIConferenceURLGadget::conferenceAction()
{
    if (const auto url = conferenceURL())
        UxWorkspace::sharedWorkspace()->openURL(*url);
}

Ref<UxView> PnUIConferenceURLGadget::control() const
{
    return _controlView;
}

bool PnUIConferenceURLGadget::shouldDisplay() const
{
    const auto event = this->event();
    // An event that could be junk gets no button to join with, even if it has a conference URL.
    return event && conferenceURL() && !event->couldBeJunk();
}

void PnUIConferenceURLGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUISingleViewGadget::updateWithChanges(changes);
    const auto url = conferenceURL();
    // Clears the text, so that a previous event's host does not linger.
    if (!url)
        return _label->setStringValue({});
    // A tel URL has no host, so its number is formatted for reading; for others the host alone is
    // shown, without path or query.
    _label->setStringValue(
        zeb_hasSchemeTel(*url) ? JvkPhoneNumberDescriptionGenerator::formattedStringForTelURL(*url) : url->host());
}

}
