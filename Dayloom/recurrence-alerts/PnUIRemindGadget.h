#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"
#include "Dayloom/locations/PnUIRadialMapController.h"
#include "Dayloom/recurrence-alerts/RemindMePersonController.h"

namespace dayloom {

class DlmSuggestionsField;
class PnStructuredLocation;
class PnUIAlertable;
class PnUIResizingTextField;
class RemindMeCheckbox;
class RemindMeView;
class UxButton;
class UxStackView;

/// "remind me": the alerts of a reminder or a reminder list, in a column of sub-rows behind check boxes. "On a Day"
/// shows a date and time; "At a Location" a field that suggests places and, for a reminder, the car, and for an alert
/// when getting into or out of the car, what detects it.
/// A person row is built and kept up to date, but has no place in the column.
class PnUIRemindGadget : public PnUILabeledGadget,
                         public VqDatePickerWithMiniVozDelegate,
                         public DlmSuggestionsFieldDelegate,
                         public MapDragRadiusDelegate,
                         public RemindMePeopleDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override { return true; }
    std::optional<std::string> labelString() const override;
    double pixelsBetweenLabelAndControl() const override { return 8; }
    Ref<UxView> control() const override;
    Ref<UxView> viewForBaselineAlignment() const override;

    void setObject(const Ref<PnObject>& object) override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    /// Shows the sub-rows that the alerts call for, and links the visible ones in the key-view loop.
    void updateStackView();

    // What the check boxes do, and what the strip does with them.

    void onDayChecked();
    void atALocationChecked();
    void personChecked();
    /// The arriving button chooses arriving, the leaving one leaving, and turns the other off.
    void proximityToggled(const UxButton& sender);
    void setDateAlarmEnabled(bool enabled);
    void setLocationAlarmEnabled(bool enabled);

    /// The alert is when getting into or out of the car.
    bool isCarProximity() const;
    /// Whether the user may change the alerts: never in a read-only inspector, nor of an item or list that is not
    /// editable.
    bool isEditable() const override;

    static UxFont datePickerFontWithMonoSpacedNumerals();
    static std::string onADayString();
    static std::string atALocationString();
    static std::string arrivingString();
    static std::string leavingString();
    static std::string personString();
    static std::string carLabelString();
    static std::string connectingToCarString();
    static std::string disconnectingFromCarString();

    bool datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz& control) override;
    bool datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz&) override { return false; }
    void datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control) override;
    void datePickerDidResignFirstResponder(VqDatePickerWithMiniVoz&) override { saveCompleteChange(); }
    double additionalVerticalOffsetForPickerPopover() override { return 0; }
    std::optional<UxDate> startDate() override { return std::nullopt; }

    /// Places for a reminder, and the car; a list is offered places only, since its car alert would have no alarm.
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override;
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override;
    std::optional<std::string> subtitleForSuggestion(const DlmSuggestion& suggestion) override;
    Ref<UxView> viewForSuggestion(const DlmSuggestion& suggestion) override;
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override;
    void controlTextDidChange(const UxTextNotification&) override { savePartialChange(); }
    std::optional<double> suggestionsWindowWidth() override { return 280; }
    UxPoint suggestionsWindowOffset() override { return {-38, -3}; }

    /// The map's circle was dragged to a new radius, in metres.
    void radiusDidChange(double radius) override;
    /// Only while the row is editable.
    bool radiusCanChange() override { return isEditable(); }

    void personSelected(const std::optional<DlmSuggestion>& suggestion) override;

    const Ref<RemindMeCheckbox>& onADay() const { return _onADay; }
    const Ref<RemindMeView>& datePickerView() const { return _datePickerView; }
    const Ref<VqDatePickerWithMiniVoz>& datePicker() const { return _datePicker; }
    const Ref<RemindMeCheckbox>& atALocation() const { return _atALocation; }
    const Ref<RemindMeView>& locationView() const { return _locationView; }
    const Ref<DlmSuggestionsField>& locationField() const { return _locationField; }
    const Ref<RemindMeCheckbox>& personCheckbox() const { return _personCheckbox; }
    const Ref<RemindMeView>& personView() const { return _personView; }
    const Ref<DlmAutoCompleteField>& personField() const { return _personField; }
    const Ref<RemindMePersonController>& personController() const { return _personController; }
    const Ref<RemindMeView>& carLocationView() const { return _carLocationView; }
    /// Arriving or leaving, and the place on a map with its radius.
    const Ref<RemindMeView>& mapLocationView() const { return _mapLocationView; }
    const Ref<PnUIRadialMapController>& mapController() const { return _mapController; }
    const Ref<UxButton>& arriveButton() const { return _arriveButton; }
    const Ref<UxButton>& departButton() const { return _departButton; }
    const Ref<UxStackView>& stackView() const { return _stackView; }
    bool enteringLocation() const { return _enteringLocation; }
    bool enteringPerson() const { return _enteringPerson; }
    bool shouldSuppressMiniVoz() const { return _shouldSuppressMiniVoz; }

private:
    /// The inspected object's alerts; null when it has none.
    std::unique_ptr<PnUIAlertable> _alertableObject() const;
    void _buildDateRow();
    void _buildLocationRow();
    void _updateLocationText(const PnUIAlertable* alerts);
    void _buildPersonRow();
    void _buildCarRow();
    void _buildMapRow();
    Ref<UxButton> _proximityRadioButtonWithTitle(const std::string& title);
    void _buildStack();
    void _updatePersonRow(const PnUIAlertable* alerts);
    void _setBottomPadding(RemindMeCheckbox& row, bool isChecked);
    void _updateKeyViewLoop();

    Ref<RemindMeCheckbox> _onADay;
    Ref<RemindMeView> _datePickerView;
    Ref<VqDatePickerWithMiniVoz> _datePicker;
    Ref<RemindMeCheckbox> _atALocation;
    Ref<RemindMeView> _locationView;
    Ref<DlmSuggestionsField> _locationField;
    Ref<RemindMeCheckbox> _personCheckbox;
    Ref<RemindMeView> _personView;
    Ref<DlmAutoCompleteField> _personField;
    Ref<RemindMePersonController> _personController;
    Ref<RemindMeView> _carLocationView;
    Ref<PnUIResizingTextField> _carLabel;
    Ref<RemindMeView> _mapLocationView;
    Ref<UxButton> _arriveButton;
    Ref<UxButton> _departButton;
    Ref<PnUIRadialMapController> _mapController;
    Ref<UxStackView> _stackView;
    bool _enteringLocation = false;
    bool _enteringPerson = false;
    bool _shouldSuppressMiniVoz = false;
};

}
