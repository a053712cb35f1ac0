#pragma once

#include "Dayloom/Pendraview/PnViewDelegates.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/UxPopover.h"

namespace dayloom {

class DlmCalendarInfoViewController;
class PnCalendarViewController;

/// Hears that the popover of a calendar closes. Both operations are optional.
class DlmCalendarInfoViewDelegate {
public:
    virtual ~DlmCalendarInfoViewDelegate() = default;

    virtual void calendarInfoViewControllerWillClosePopover(DlmCalendarInfoViewController&) {}
    /// The calendar has been committed by now. The host may release the controller.
    virtual void calendarInfoViewControllerDidClosePopover(DlmCalendarInfoViewController&) {}
};

/// A calendar's inspector in a popover. Closing it in any way commits the calendar; it may then show another. When the
/// store refuses that commit, the user is told and the popover stays open, until it is closed again without an edit.
class DlmCalendarInfoViewController : public UxViewController,
                                      public UxPopoverDelegate,
                                      public PnViewWindowControllerPrivate {
public:
    void init();

    const Ref<PnCalendarViewController>& calendarViewController() const { return _calendarViewController; }
    const Ref<UxPopover>& popover() const { return _popover; }
    Ref<DlmCalendarInfoViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmCalendarInfoViewDelegate> delegate) { _delegate = std::move(delegate); }
    std::string title() const;

    void setCalendar(const Ref<PnCalendar>& calendar);
    /// No field is being edited when the popover appears.
    void showPopoverRelativeToRect(UxRect rect, const Ref<UxView>& view, UxRectEdge preferredEdge);
    void dismissPopover() { _popover->performClose(); }

    void popoverDidShow(UxPopover& popover) override;
    bool popoverShouldClose(UxPopover& popover) override;
    void popoverWillClose(UxPopover&) override;
    void popoverDidClose(UxPopover&) override;
    void didCommitItem() override;
    void didSaveItem() override;
    void controllerCouldNotSaveWithError(const UxError&) override;

protected:
    void loadView() override;

private:
    void _tellOfUnsavedChanges() const;

    Ref<PnCalendarViewController> _calendarViewController;
    Ref<UxPopover> _popover;
    Weak<DlmCalendarInfoViewDelegate> _delegate;
    /// The calendar is being committed because the popover is asked to close, which then closes it or not.
    bool _isCommittingToClose = false;
    bool _hasToldOfFailedSave = false;
    /// The user has heard that the store refused the commit, and has edited nothing since.
    bool _hasToldOfRefusedCommit = false;
};

}
