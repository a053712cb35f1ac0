/*
 * Lets the user pick a city, and with it a time zone, in a modal pop-up. The panel is built on
 * first need and reused, so the selected city carries over from one pop-up to the next.
 * popupOnView blocks until okClicked stops the modal session or cancelClicked aborts it; on true,
 * the caller reads the result from timeZone.
 */
#include "Dayloom/gadgets/DlmTimeZoneCityPickerController.h"

#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxWorkspace.h"

namespace dayloom {
namespace {

constexpr UxSize panelSize{300, 236};
constexpr double margin = 12;
constexpr UxSize buttonSize{80, 24};

Ref<UxButton> makeButton(const std::string& title, std::function<void()> action, std::string key)
{
    auto button = make<UxButton>();
    button->setTitle(title);
    button->setAction(std::move(action));
    button->setKeyEquivalent(std::move(key));
    return button;
}

}

Ref<DlmTimeZoneCityPickerController> DlmTimeZoneCityPickerController::sharedInstance()
{
    static const auto controller = make<DlmTimeZoneCityPickerController>();
    return controller;
}

bool DlmTimeZoneCityPickerController::popupOnView(const Ref<UxView>& view)
{
    _bootstrapUI();
    // The default is used only when nothing is selected, which keeps an earlier choice.
    if (!_tzView->selectedCity())
        _tzView->selectDefaultCity();
    if (!_popup) {
        _popup = make<YwPopupWindowController>(_tzPanel);
        _popup->setInitialFirstResponder(_comboBox);
    }
    _popup->prepareToPopupOnView(view, view ? view->enclosingScrollView() : nullptr);
    // The box is refilled every time, as text typed before a cancelled pop-up may still be in it.
    _comboBox->setStringValue(_tzView->selectedCity() ? _tzView->selectedCity()->displayName() : "");
    return _popup->runAndAttach() == UxModalResponse::Stop;
}

std::optional<UxTimeZone> DlmTimeZoneCityPickerController::timeZone()
{
    // The zone can be asked for before any pop-up was shown, so the view and its default city are
    // set up here too.
    _bootstrapUI();
    if (!_tzView->selectedCity())
        _tzView->selectDefaultCity();
    const auto& city = _tzView->selectedCity();
    return city ? city->timeZone() : std::nullopt;
}

void DlmTimeZoneCityPickerController::okClicked()
{
    // The text in the box counts, not the earlier selection. Without a match the session goes on
    // and the user can correct the text.
    const auto city = _tzView->cityInComboBox();
    if (!city) {
        // Nothing matches what was typed: there is nothing to confirm.
        UxWorkspace::sharedWorkspace()->beep();
        return;
    }
    // Stored before the session stops, so timeZone already gives the new city when popupOnView
    // returns.
    _tzView->setSelectedCity(city);
    if (_popup)
        _popup->windowMouseDown();
    UxApplication::stopModal(UxModalResponse::Stop);
}

void DlmTimeZoneCityPickerController::cancelClicked()
{
    // The selected city is left alone, so the earlier choice stands.
    UxApplication::abortModal();
}

void DlmTimeZoneCityPickerController::clearDelegates()
{
    // The view does not exist until the panel is first built. That is also the only time the
    // delegate is set, so a later pop-up does not restore it.
    if (_tzView)
        _tzView->setDelegate({});
}

void DlmTimeZoneCityPickerController::cityPickerViewDidChooseCity(VgoCityPickerView&)
{
    // Choosing a city in the view confirms it just as the OK button does.
    okClicked();
}

const Ref<UxView>& DlmTimeZoneCityPickerController::_bootstrapUI()
{
    if (_tzPanel)
        return _tzPanel;
    _tzPanel = make<UxView>(UxRect::withSize(panelSize));
    _tzView = make<VgoCityPickerView>();
    _tzView->setDelegate(refTo(this));
    _comboBox = _tzView->comboBox();
    // Return triggers OK, and Escape triggers Cancel.
    _okButton = makeButton(localizedString("OK"), weakly(this, &DlmTimeZoneCityPickerController::okClicked), "\r");
    _cancelButton =
        makeButton(localizedString("Cancel"), weakly(this, &DlmTimeZoneCityPickerController::cancelClicked), "\x1b");
    for (const Ref<UxView>& part : {Ref<UxView>(_tzView), Ref<UxView>(_cancelButton), Ref<UxView>(_okButton)}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        _tzPanel->addSubview(part);
    }
    const UxLayoutViews views{{"cities", _tzView}, {"cancel", _cancelButton}, {"ok", _okButton}};
    const UxLayoutMetrics metrics{{"margin", margin}, {"width", buttonSize.width}, {"height", buttonSize.height}};
    // The buttons are at least 80 wide, so longer translations can widen them. The city view gets
    // the remaining height: 236 - 12 - 10 - 24 - 12 = 178.
    for (const auto format : {"H:|-(margin)-[cities]-(margin)-|", "H:[cancel(>=width)]-(8)-[ok(>=width)]-(margin)-|",
             "V:|-(margin)-[cities]-(10)-[ok(==height)]-(margin)-|", "V:[cancel(==height)]-(margin)-|"}) {
        UxLayoutConstraint::activateConstraints(
            UxLayoutConstraint::constraintsWithVisualFormat(format, {}, metrics, views));
    }
    // Closes the Tab order into a loop: box, Cancel, OK, and back to the box.
    _comboBox->setNextKeyView(_cancelButton);
    _cancelButton->setNextKeyView(_okButton);
    _okButton->setNextKeyView(_comboBox);
    return _tzPanel;
}

}
