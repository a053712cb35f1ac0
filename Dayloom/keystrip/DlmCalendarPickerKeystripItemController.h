#pragma once

#include "Dayloom/keystrip/DlmInspectorKeystripDelegates.h"
#include "pendra/PnForward.h"

namespace dayloom {

class UxButton;
class UxImage;
class UxPopoverKeystripItem;
class UxStackView;

/// The event's calendar on the strip: closed, its title with a swatch of its colour; open, a scrolling row of the
/// calendars that the event may move to, its own switched on. Tapping one moves the event there and closes the row.
class DlmCalendarPickerKeystripItemController : public UxObject {
public:
    void init(Weak<DlmCalendarPickerKeystripItemControllerDelegate> delegate);

    const Ref<UxPopoverKeystripItem>& keystripItem() const { return _keystripItem; }
    const Ref<UxStackView>& calendarPickerView() const { return _calendarPickerView; }
    const Ref<UxButton>& selectedCalendarButton() const { return _selectedCalendarButton; }

    const Ref<PnEvent>& event() const { return _event; }
    /// Shows the event's calendar and rebuilds the row; none changes nothing.
    void setEvent(Ref<PnEvent> event);

    void calendarPickerButtonSelected(const Ref<UxButton>& sender, const Ref<PnCalendar>& calendar);

private:
    void _createCalendarPickerKeystripItem();
    Ref<UxButton> _buttonForCalendar(const Ref<PnCalendar>& calendar);
    void _updateToSelectedCalendarButton(const Ref<UxButton>& button);
    void _showEventCalendar();
    static Ref<UxImage> _colorSwatchForCalendar(const PnCalendar& calendar);

    Weak<DlmCalendarPickerKeystripItemControllerDelegate> _delegate;
    Ref<UxPopoverKeystripItem> _keystripItem;
    Ref<UxStackView> _calendarPickerView;
    Ref<UxButton> _selectedCalendarButton;
    Ref<PnEvent> _event;
};

}
