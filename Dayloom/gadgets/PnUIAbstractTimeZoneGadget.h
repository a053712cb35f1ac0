#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "Dayloom/gadgets/DlmTimeZonePicker.h"

namespace dayloom {

/// Posted by a host when the user turns time-zone support on or off.
inline constexpr std::string_view ZEBPreferencesEnableTimeZoneSupportChangedNotification =
    "ZEBPreferences_enableTimeZoneSupportChangedNotification";

/// A row that chooses one of an event's time zones. It shows only while the host supports time zones and the event
/// is not all-day.
class PnUIAbstractTimeZoneGadget : public PnUILabeledGadget, public DlmTimeZonePickerDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<DlmTimeZonePicker>& timeZonePicker() const { return _timeZonePicker; }
    /// Whether the event has separate start and end zones that are not both the default one.
    bool shouldShowBothTimeZones() const;

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    double pixelsBetweenLabelAndControl() const override { return 4; }
    bool shouldDisplay() const override;
    bool shouldDisplayWhenNotEditable() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

    void timeZoneSelected(const std::optional<UxTimeZone>& zone) override;
    void otherSelected(std::function<void(const std::optional<UxTimeZone>&)> completion) override;

protected:
    /// The picker is enabled only for an editable event in a writable inspector.
    void updatePickerEnabledState();

private:
    bool _abstractShouldDisplay() const;
    void _timeZoneEnabledPrefChanged();

    Ref<DlmTimeZonePicker> _timeZonePicker;
};

/// The zone of the whole event.
class PnUITimeZoneGadget : public PnUIAbstractTimeZoneGadget {
public:
    std::optional<std::string> labelString() const override;
    bool shouldDisplay() const override;
};

/// The zone of the start, beside that of the end. Only a host makes this row.
class PnUIStartTimeZoneGadget : public PnUIAbstractTimeZoneGadget {
public:
    std::optional<std::string> labelString() const override;
    bool shouldDisplay() const override;
};

/// The zone of the end, which is never floating. Only a host makes this row.
class PnUIEndTimeZoneGadget : public PnUIAbstractTimeZoneGadget {
public:
    std::optional<std::string> labelString() const override;
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void timeZoneSelected(const std::optional<UxTimeZone>& zone) override;
};

}
