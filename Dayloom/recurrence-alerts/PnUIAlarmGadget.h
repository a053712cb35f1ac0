#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmTrigger.h"

namespace dayloom {

class PnAlarm;
class PnUIAlarmButton;
class PnUIAlarmCompositeGadget;
class PnUIAlarmContainerView;
class PnUIPopUpButton;
class UxLayoutConstraint;
class UxMenuItem;

/// One alert of an event: a menu of triggers and, while the pointer is over the row, a "+" that adds a row for a
/// further alert. A row lives for one rebuild of its composite.
class PnUIAlarmGadget : public PnUILabeledGadget {
public:
    /// Works for the composite's controller.
    void init(const Ref<PnUIAlarmCompositeGadget>& composite);

    /// Shows the alarm; null shows "None".
    void updateWithAlarm(const Ref<PnAlarm>& alarm);
    void updateMenu();
    Ref<UxMenuItem> addMenuItemForTrigger(PnUIAlarmTrigger trigger);
    void setMenuItem(UxMenuItem& item, const std::string& title, const std::optional<std::string>& abbreviatedTitle);
    /// None for a code outside the menu's.
    static std::optional<std::string> titleForTrigger(PnUIAlarmTrigger trigger, bool abbreviated, bool hasTravelTime);
    static UxTimeInterval relativeOffsetForTrigger(PnUIAlarmTrigger trigger);
    /// `Other` for an offset that no item of the event's kind has.
    PnUIAlarmTrigger triggerForRelativeOffset(UxTimeInterval offset) const;
    std::optional<std::string> alarmDescriptionWithAbbreviation(bool abbreviated) const;
    /// Of the event's default alarm; none when the calendar has none.
    std::optional<std::string> defaultAlarmDescriptionWithAbbreviation(bool abbreviated) const;
    /// The action of every item.
    void alarmTriggerSelected(UxMenuItem& sender);
    /// Writes a choice into the event, leaving the save to the caller.
    void updateAlarmWithTrigger(PnUIAlarmTrigger trigger);
    /// Each answers whether the button's visibility changed.
    bool showAddAlarmView();
    bool hideAddAlarmView();

    bool addButtonAvailible() const { return _addButtonAvailible; }
    void setAddButtonAvailible(bool available) { _addButtonAvailible = available; }
    const Ref<PnAlarm>& alarm() const { return _alarm; }
    const Ref<PnUIAlarmContainerView>& container() const { return _container; }
    const Ref<PnUIPopUpButton>& alarmPicker() const { return _alarmPicker; }
    const Ref<PnUIAlarmButton>& addButton() const { return _addButton; }
    PnUIAlarmTrigger currentTrigger() const { return _currentTrigger; }
    Ref<PnUIAlarmCompositeGadget> alarmsContainer() const { return _alarmsContainer.lock(); }

    /// The event lets its alarms change and the inspector is not read-only.
    bool isEditable() const override;
    bool shouldDisplay() const override;
    std::optional<std::string> labelString() const override;
    double pixelsBetweenLabelAndControl() const override { return 4; }
    Ref<UxView> control() const override;
    Ref<UxView> viewForBaselineAlignment() const override;
    double baselineOffset() const override;
    /// Wide enough for the longest short title with the default marker.
    double preferredControlWidth() const override;
    void mouseEnteredGadgetView() override { showAddAlarmView(); }
    void mouseExitedGadgetView() override { hideAddAlarmView(); }
    void updateConstraints() override;

private:
    /// What the menu is made from.
    struct MenuKey {
        std::optional<std::string> defaultDescription;
        bool hasTravelTime = false;
        bool isAllDay = false;
        bool isEligibleForTravelAdvisories = false;

        bool operator==(const MenuKey&) const = default;
    };

    /// What the selection is made from.
    struct ShownKey {
        const PnAlarm* alarm = nullptr;
        UxTimeInterval offset = 0;
        std::optional<UxDate> absoluteDate;
        int type = -1;
        bool isDefault = false;
        bool isDetachable = false;
        bool isEditable = false;

        bool operator==(const ShownKey&) const = default;
    };

    bool _setAddButtonHidden(bool hidden);
    bool _hasTravelTime() const;

    bool _addButtonAvailible = false;
    Ref<PnAlarm> _alarm;
    Ref<PnUIAlarmContainerView> _container;
    Ref<PnUIPopUpButton> _alarmPicker;
    Ref<PnUIAlarmButton> _addButton;
    PnUIAlarmTrigger _currentTrigger = PnUIAlarmTrigger::None;
    Weak<PnUIAlarmCompositeGadget> _alarmsContainer;
    std::vector<Ref<UxLayoutConstraint>> _alarmConstraints;
    bool _constrainedWithButtonHidden = true;
    std::optional<MenuKey> _menuKey;
    std::optional<ShownKey> _shownKey;
};

}
