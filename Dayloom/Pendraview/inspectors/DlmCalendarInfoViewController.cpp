/*
 * Shows a calendar's inspector in a popover and ties the popover's closing to the commit of the
 * calendar. The object is the popover's content controller and delegate as well as the inspector's
 * host, so a close can start on either side: the popover asks popoverShouldClose, which commits,
 * or the inspector reports a commit or a failed save, which closes the popover.
 * _isCommittingToClose tells the two apart while both are on the call stack.
 */
#include "Dayloom/Pendraview/inspectors/DlmCalendarInfoViewController.h"

#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "basework/UxFormat.h"
#include "basework/UxScopedValue.h"
#include "paneforge/controls/UxAlert.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
namespace {

constexpr double leastWidth = 250;
constexpr double greatestWidth = 400;

Ref<PnViewControllerSettings> popoverSettings()
{
    auto settings = make<PnViewControllerSettings>();
    settings->leftMargin = settings->rightMargin = settings->topMargin = 12;
    settings->bottomMargin = 13;
    settings->canResizeWindow = true;
    return settings;
}

}

void DlmCalendarInfoViewController::init()
{
    _popover = make<UxPopover>();
    _popover->setContentViewController(refTo(this));
    _popover->setBehavior(UxPopoverBehavior::Semitransient);
    _popover->setDelegate(refTo(this));

    _calendarViewController = make<PnCalendarViewController>(popoverSettings());
    _calendarViewController->setWindowController(refTo(this));
    const auto content = _calendarViewController->view();
    content->addConstraints({content->widthAnchor().constraintGreaterThanOrEqualToConstant(leastWidth),
        content->widthAnchor().constraintLessThanOrEqualToConstant(greatestWidth)});
}

void DlmCalendarInfoViewController::loadView()
{
    // The inspector's own view serves as the popover's content, so the width limits set in init
    // bound the popover's content too.
    setView(_calendarViewController->view());
}

std::string DlmCalendarInfoViewController::title() const
{
    return localizedString("Info");
}

void DlmCalendarInfoViewController::setCalendar(const Ref<PnCalendar>& calendar)
{
    _calendarViewController->setCalendar(calendar);
}

void DlmCalendarInfoViewController::showPopoverRelativeToRect(
    UxRect rect, const Ref<UxView>& anchor, UxRectEdge preferredEdge)
{
    _popover->showRelativeToRect(rect, anchor, preferredEdge);
    // The content has a window only once the popover is shown, which is why this follows the call
    // above.
    if (const auto window = view()->window()) {
        window->setTitle(title());
        window->makeFirstResponder(nullptr);
    }
}

void DlmCalendarInfoViewController::popoverDidShow(UxPopover& popover)
{
    // Animation stays off while the popover is open; popoverShouldClose turns it on again for the
    // closing.
    popover.setAnimates(false);
}

bool DlmCalendarInfoViewController::popoverShouldClose(UxPopover& popover)
{
    // Committing calls out to other objects, so this reference keeps the controller alive until
    // the method returns.
    const auto self = refTo(this);
    _hasToldOfFailedSave = false;
    bool isCommitted = false;
    {
        // While this is set, the callbacks made by closeAndCommit only record what happened; the
        // answer returned below decides about the closing.
        const UxScopedValue committing(_isCommittingToClose, true);
        isCommitted = _calendarViewController->closeAndCommit();
    }
    // The rules of a failed save close the popover once the user is told. A refused commit keeps it open with what
    // was typed, so that the user can try again; closing once more without an edit gives the changes up.
    if (!isCommitted && !_hasToldOfFailedSave && !std::exchange(_hasToldOfRefusedCommit, true)) {
        _tellOfUnsavedChanges();
        return false;
    }
    popover.setAnimates(true);
    return true;
}

void DlmCalendarInfoViewController::popoverWillClose(UxPopover&)
{
    if (const auto listener = delegate())
        listener->calendarInfoViewControllerWillClosePopover(*this);
}

void DlmCalendarInfoViewController::popoverDidClose(UxPopover&)
{
    // The inspector is emptied and the warning reset before the listener hears of it, so the
    // listener may set another calendar or let go of the controller.
    setCalendar(nullptr);
    _hasToldOfRefusedCommit = false;
    if (const auto listener = delegate())
        listener->calendarInfoViewControllerDidClosePopover(*this);
}

void DlmCalendarInfoViewController::didCommitItem()
{
    // A commit made from within the inspector closes the popover here; one made by
    // popoverShouldClose leaves that to its return value.
    if (!_isCommittingToClose)
        _popover->close();
}

void DlmCalendarInfoViewController::didSaveItem()
{
    // A save outside the closing means a new edit, so the next refused commit is reported again
    // instead of closing the popover silently.
    if (!_isCommittingToClose)
        _hasToldOfRefusedCommit = false;
}

void DlmCalendarInfoViewController::controllerCouldNotSaveWithError(const UxError&)
{
    _tellOfUnsavedChanges();
    // The flag stops popoverShouldClose from showing a second alert for the same failure and lets
    // it go on to close.
    if (_isCommittingToClose)
        _hasToldOfFailedSave = true;
    else
        _popover->close();
}

void DlmCalendarInfoViewController::_tellOfUnsavedChanges() const
{
    const UxAlert alert{.messageText = localizedString("Daywise was unable to save changes"),
        .informativeText = localizedString(
            "There was an internal error attempting to save this calendar. The changes made were not saved."),
        .buttonTitles = {localizedString("OK")}};
    alert.runModal();
}

}
