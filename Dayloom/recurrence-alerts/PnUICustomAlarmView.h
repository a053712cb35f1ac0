#pragma once

#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"
#include "basework/UxURL.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnForward.h"

namespace dayloom {

class DlmIntegerFormatter;
class PnAlarm;
class PnUIAlarmGadget;
class PnUICountField;
class PnUIFileItem;
class UxMenuItem;
class UxPopUpButton;
class UxSound;

/// What an alert does, as the store's alarm types number it.
enum class PnUICustomAlarmKind : long { Message = 0, MessageWithSound = 1, OpenFile = 2, Email = 3 };

/// When an alert goes off, as the editor's timing menu offers it. Offsets count from the start of the event, or of
/// an all-day event's day.
enum class PnUICustomAlarmTiming : long {
    MinutesBefore = 0,
    HoursBefore = 1,
    DaysBefore = 2,
    MinutesAfter = 3,
    HoursAfter = 4,
    DaysAfter = 5,
    AtStart = 6,
    OnDate = 7,
    OnDayOfEvent = 8,
    DaysBeforeAtNine = 9,
    DaysAfterAtNine = 10,
};

/// The controls of the custom alert editor. It edits a copy of the row's alarm, which reaches the event only on OK.
class PnUICustomAlarmView : public UxView, public UxTextFieldDelegate, public VqDatePickerWithMiniVozDelegate {
public:
    void init(const Ref<PnUIAlarmGadget>& gadget);

    const Ref<PnUIAlarmGadget>& gadget() const { return _gadget; }
    /// The working alarm; a new one at each change of kind.
    const Ref<PnAlarm>& alarm() const { return _alarm; }
    const Ref<UxPopUpButton>& alarmTypeButton() const { return _alarmTypeButton; }
    const Ref<UxPopUpButton>& auxButton() const { return _auxButton; }
    const Ref<UxView>& timeBox() const { return _timeBox; }
    const Ref<UxPopUpButton>& timingButton() const { return _timingButton; }
    const Ref<PnUICountField>& countField() const { return _countField; }
    const Ref<DlmIntegerFormatter>& countFormatter() const { return _countFormatter; }
    const Ref<UxView>& dateBox() const { return _dateBox; }
    const Ref<UxTextField>& atField() const { return _atField; }
    const Ref<VqDatePickerWithMiniVoz>& datePicker() const { return _datePicker; }

    /// Shows the working alarm in every control.
    void update();
    /// Runs after each update, when rows may have come or gone, so that the window around the editor can follow.
    void setUpdateBlock(std::function<void()> block) { _updateBlock = std::move(block); }

    void addMenuItemForAlarmType(PnUICustomAlarmKind kind, const std::string& title);
    void chooseAlarmType(UxMenuItem& sender);
    void fillAuxMenuWithSounds();
    void fillAuxMenuWithEmailAddresses();
    void fillAuxMenuWithFilesWithNewFileItem(const Ref<PnUIFileItem>& item);
    /// Whether the user's own card has an address for mail alerts; tells the user what to do when it has none.
    bool isAddingEmailAlarmValid();
    /// The host application.
    static UxURL tempixURL();

    void chooseSound(UxMenuItem& sender);
    void chooseEmail(UxMenuItem& sender);
    void chooseFile(UxMenuItem& sender);
    void chooseTempix(UxMenuItem& sender);
    void chooseNewFile(UxMenuItem& sender);
    void setAlarmFileURL(const UxURL& url);
    void displayOpenPanelForDirectory(const std::optional<UxURL>& directory, bool scriptsOnly);

    void fillTimingMenu();
    void addMenuItemForTimingType(PnUICustomAlarmTiming timing, const std::string& title);
    void chooseTiming(UxMenuItem& sender);
    /// Applies the count in full: the rule for 0, then the timing. When editing of the count ends.
    void countChanged();
    /// While the count is typed: only the offset changes, and the field is left alone.
    void countTyped();

    void controlTextDidEndEditing(const UxTextNotification& notification) override;
    bool datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz& control) override;
    bool datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz& control) override;
    void datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control) override;
    void datePickerDidResignFirstResponder(VqDatePickerWithMiniVoz& control) override;
    double additionalVerticalOffsetForPickerPopover() override;
    std::optional<UxDate> startDate() override;

    void updateConstraints() override;
    UxSize intrinsicContentSize() const override;

private:
    Ref<PnEvent> _event() const;
    Ref<UxPopUpButton> _makePopUpButton() const;
    void _buildControls();
    void _updateKind();
    void _updateTiming();
    bool _isCountSingular() const;
    void _nameCountByItsUnit();
    /// The count that a timing multiplies: 15 for an empty field or 0.
    long _count() const;
    void _applyTiming(PnUICustomAlarmTiming timing);

    Ref<PnUIAlarmGadget> _gadget;
    Ref<PnAlarm> _alarm;
    Ref<UxPopUpButton> _alarmTypeButton;
    Ref<UxPopUpButton> _auxButton;
    Ref<UxView> _timeBox;
    Ref<UxPopUpButton> _timingButton;
    Ref<PnUICountField> _countField;
    Ref<DlmIntegerFormatter> _countFormatter;
    Ref<UxView> _dateBox;
    Ref<UxTextField> _atField;
    Ref<VqDatePickerWithMiniVoz> _datePicker;
    Ref<UxSound> _preview;
    std::function<void()> _updateBlock;
};

}
