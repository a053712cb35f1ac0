/*
 * Runs a small modal window that turns a typed number and a unit into an event's travel time in
 * seconds. init has to come first, because it hands the view to the pop-up controller that
 * showPopupOnView later runs. showPopupOnView fills the controls and waits until okClicked or
 * cancelClicked ends the run, and the way it ended becomes its answer. The event is held weakly,
 * so it is fetched again for each use and may be gone by then. Saving is left to the caller.
 */
#include "Dayloom/locations/PnUITravelTimeCustomViewController.h"

#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "Dayloom/recurrence-alerts/DlmIntegerFormatter.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxMenuItem.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWorkspace.h"

#include <cmath>

namespace dayloom {

void PnUITravelTimeCustomViewController::init(const Ref<PnEvent>& event)
{
    UxViewController::init();
    _event = event;
    // Asking for the view here already builds it, so the pop-up controller gets the finished root
    // with its fitted size.
    _popup = make<YwPopupWindowController>(view());
}

void PnUITravelTimeCustomViewController::loadView()
{
    const auto font = UxFont::systemFontOfSize(11);
    const auto root = make<UxView>();
    const auto label = UxTextField::labelWithString(localizedString("Travel Time:"), font);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);

    _customDuration = make<UxTextField>();
    _customDuration->setTranslatesAutoresizingMaskIntoConstraints(false);
    _customDuration->setFont(font);
    _customDuration->cell()->setScrollable(true);
    _customDuration->cell()->setLineBreakMode(UxLineBreakMode::Clipping);
    const auto formatter = make<DlmIntegerFormatter>();
    // Three integer digits at most, so up to 999 in either unit.
    formatter->setMaximumIntegerDigits(3);
    _customDuration->setFormatter(formatter);
    // The label before the field names it for a screen reader, without its colon.
    _customDuration->setAccessibilityLabel(localizedString("Travel Time"));

    _customUnit = make<UxPopUpButton>();
    _customUnit->setTranslatesAutoresizingMaskIntoConstraints(false);
    _customUnit->setFont(font);
    // The tags carry the unit. okClicked and updateControlsFromEvent go by them, so the titles can
    // be translated freely.
    _customUnit->addItemWithTitle(localizedString("minutes"), {}, long(Unit::Minutes));
    _customUnit->addItemWithTitle(localizedString("hours"), {}, long(Unit::Hours));

    const auto buttons = make<UxView>();
    buttons->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto ok = UxButton::buttonWithTitle(localizedString("Generic OK button and action name", "OK"),
        weakly(this, &PnUITravelTimeCustomViewController::okClicked));
    ok->setKeyEquivalent("\r");
    const auto cancel = UxButton::buttonWithTitle(
        localizedString("Cancel"), weakly(this, &PnUITravelTimeCustomViewController::cancelClicked));
    // Character 27 is Escape, which cancels as Return confirms.
    cancel->setKeyEquivalent(std::string(1, char(27)));
    for (const auto& button : {ok, cancel}) {
        button->setFont(font);
        buttons->addSubview(button);
    }
    for (const auto& view : std::vector<Ref<UxView>>{label, _customDuration, _customUnit, buttons})
        root->addSubview(view);

    // The names must match those in the format strings below.
    const UxLayoutViews views{{"label", label}, {"textField", _customDuration}, {"popUpButton", _customUnit},
        {"buttonView", buttons}, {"okButton", ok}, {"cancelButton", cancel}};
    const auto install = [&](UxView& into, std::string_view format, UxLayoutFormatOptions options = {}) {
        into.addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, options, {}, views));
    };
    install(*root, "H:|-[label]-[textField(>=25)]-[popUpButton]-|", UxLayoutFormatOptions::AlignAllLastBaseline);
    install(
        *buttons, "H:|[cancelButton(>=73)]-[okButton(==cancelButton)]|", UxLayoutFormatOptions::AlignAllLastBaseline);
    // Only Cancel is pinned from top to bottom; OK gets its height position from the shared
    // baseline above. The root does the same with the unit button, which the label and the field
    // follow.
    install(*buttons, "V:|[cancelButton]|");
    install(*root, "V:|-[popUpButton]-[buttonView]-|");
    root->addConstraint(make<UxLayoutConstraint>(
        buttons, UxLayoutAttribute::CenterX, UxLayoutRelation::Equal, root, UxLayoutAttribute::CenterX));
    // The pop-up window takes the view's size, which the constraints alone leave at nothing.
    root->setFrameSize(root->fittingSize());
    root->layoutSubtreeIfNeeded();
    setView(root);
}

bool PnUITravelTimeCustomViewController::showPopupOnView(const Ref<UxView>& view)
{
    _popup->prepareToPopupOnView(view, view->superview());
    // Filled at each showing, so that a number left from a cancelled run does not come back.
    updateControlsFromEvent();
    return _popup->runAndAttach() == UxModalResponse::Stop;
}

void PnUITravelTimeCustomViewController::updateControlsFromEvent()
{
    // The controls are made with the view.
    this->view();
    const auto event = this->event();
    const double travelTime = event ? event->travelTime() : 0;
    if (travelTime != 0) {
        const auto seconds = static_cast<long>(std::trunc(travelTime));
        // Hours only when nothing is left over: 7200 seconds show as 2 hours, 5400 as 90 minutes.
        // Seconds beyond a whole minute are dropped, so 5430 also shows as 90.
        const bool inHours = seconds % 3600 == 0;
        _customUnit->selectItemWithTag(long(inHours ? Unit::Hours : Unit::Minutes));
        _customDuration->setStringValue(stringWithFormat("%ld", inHours ? seconds / 3600 : seconds / 60));
    } else {
        _customDuration->setStringValue({});
        _customUnit->selectItemWithTag(long(Unit::Minutes));
    }
}

void PnUITravelTimeCustomViewController::okClicked()
{
    const float value = float(integerValue(_customDuration->stringValue()));
    // A journey cannot take less than no time; the window stays open for another number.
    if (value < 0) {
        UxWorkspace::sharedWorkspace()->beep();
        return;
    }
    // Ending the run this way is what makes showPopupOnView answer true. Zero gets here too and is
    // written as no travel time.
    UxApplication::stopModal();
    const auto item = _customUnit->selectedItem();
    // Without a selected unit the number counts as minutes. 3 with hours gives 3 * 3600 = 10800
    // seconds.
    const bool inHours = item && item->tag() == long(Unit::Hours);
    if (const auto event = this->event())
        event->setTravelTime(double(value * (inHours ? 3600.0f : 60.0f)));
}

void PnUITravelTimeCustomViewController::cancelClicked()
{
    // Aborting gives the run another answer than Stop, so showPopupOnView returns false and the
    // event keeps its travel time.
    UxApplication::abortModal();
}

}
