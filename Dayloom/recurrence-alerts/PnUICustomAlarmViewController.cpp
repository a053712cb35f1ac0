#include "Dayloom/recurrence-alerts/PnUICustomAlarmViewController.h"

#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Dayloom/recurrence-alerts/PnUICustomAlarmView.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEvent.h"

namespace dayloom {

bool PnUICustomAlarmViewController::popupForAlarmGadget(const Ref<PnUIAlarmGadget>& gadget)
{
    const auto controller = make<PnUICustomAlarmViewController>(gadget);
    const auto anchor = gadget->control();
    controller->popup()->prepareToPopupOnView(anchor, anchor ? anchor->superview() : nullptr);
    return controller->popup()->runAndAttach() == UxModalResponse::Stop;
}

void PnUICustomAlarmViewController::init(const Ref<PnUIAlarmGadget>& gadget)
{
    UxViewController::init();
    _gadget = gadget;
    _popup = make<YwPopupWindowController>(view());
}

void PnUICustomAlarmViewController::loadView()
{
    const auto font = UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Small));
    const auto button = [&](std::string title, void (PnUICustomAlarmViewController::*action)()) {
        auto made = UxButton::buttonWithTitle(std::move(title), weakly(this, action));
        made->setFont(font);
        made->setControlSize(UxControlSize::Small);
        made->setTranslatesAutoresizingMaskIntoConstraints(false);
        return made;
    };
    const auto cancel = button(localizedString("Cancel"), &PnUICustomAlarmViewController::cancelClicked);
    cancel->setKeyEquivalent("\x1b");
    const auto ok =
        button(localizedString("Generic OK button and action name", "OK"), &PnUICustomAlarmViewController::okClicked);
    ok->setKeyEquivalent("\r");

    _alarmView = make<PnUICustomAlarmView>(_gadget);
    _alarmView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _alarmView->setContentHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Horizontal);

    const auto container = make<UxView>();
    for (const auto& view : {Ref<UxView>(_alarmView), Ref<UxView>(cancel), Ref<UxView>(ok)})
        container->addSubview(view);
    const UxLayoutMetrics metrics{{"buttonWidth", 84}, {"interiorSpacer", 8}, {"edgeSpacer", 11}};
    const UxLayoutViews views{{"alarmView", _alarmView.get()}, {"cancelButton", cancel.get()}, {"okButton", ok.get()}};
    const auto install = [&](std::string_view format, UxLayoutFormatOptions options = {}) {
        container->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, options, metrics, views));
    };
    install("H:|-(edgeSpacer)-[alarmView]-(edgeSpacer)-|");
    install("V:|-(edgeSpacer)-[alarmView]-(interiorSpacer)-[cancelButton]-(edgeSpacer)-|");
    install(
        "H:|-(>=edgeSpacer)-[cancelButton(>=buttonWidth)]-(interiorSpacer)-[okButton(>=buttonWidth)]-(>=edgeSpacer)-|",
        UxLayoutFormatOptions::AlignAllLastBaseline);
    container->layoutSubtreeIfNeeded();
    // The popup takes its size from the editor's frame.
    container->setFrameSize(container->fittingSize());
    setView(container);
    _alarmView->setUpdateBlock(weakly(this, &PnUICustomAlarmViewController::_fitPopupToEditor));
}

void PnUICustomAlarmViewController::_fitPopupToEditor()
{
    const auto popup = _popup ? _popup->window() : nullptr;
    if (!popup)
        return;
    const auto editor = view();
    const auto wanted = editor->fittingSize();
    const auto shown = editor->frame().size();
    if (wanted.width == shown.width && wanted.height == shown.height)
        return;
    const auto content = popup->contentView()->frame().size();
    popup->setContentSize({content.width + wanted.width - shown.width, content.height + wanted.height - shown.height});
    if (popup->isVisible())
        _popup->resetFrameFromViews();
}

void PnUICustomAlarmViewController::okClicked()
{
    const auto self = refTo(this);
    // Ends the typing of a count, which applies it first.
    _popup->windowMouseDown();
    if (const auto event = _gadget->event()) {
        if (const auto& rowAlarm = _gadget->alarm(); rowAlarm && rowAlarm->isTimeToLeaveAlarm())
            // That alarm stands for the behaviour and is none of the event's: turning it off removes it.
            event->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Disabled);
        else if (rowAlarm)
            event->removeAlarm(rowAlarm);
        event->addAlarm(_alarmView->alarm());
    }
    if (const auto composite = _gadget->alarmsContainer())
        composite->setShowingNewAlarm(false);
    _gadget->saveCompleteChange();
    UxApplication::stopModal(UxModalResponse::Stop);
}

void PnUICustomAlarmViewController::cancelClicked()
{
    const auto self = refTo(this);
    _gadget->updateWithAlarm(_gadget->alarm());
    UxApplication::abortModal();
}

}
