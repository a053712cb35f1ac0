#pragma once

#include "Dayloom/Pendraview/PnUICompositeGadget.h"

namespace dayloom {

class PnUIAlarmGadget;
class UxLayoutConstraint;

/// An event's alerts, one row each: the time-to-leave alert, then the others, and an empty row when there is
/// nothing else or the user asked for a further alert. Every change of the alerts rebuilds all rows.
class PnUIAlarmCompositeGadget : public PnUICompositeGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const std::vector<Ref<PnUIAlarmGadget>>& alarmGadgets() const { return _alarmGadgets; }
    const std::vector<Ref<UxLayoutConstraint>>& existingConstraints() const { return _existingConstraints; }
    /// Whether an empty row shows although the event has alarms.
    bool showingNewAlarm() const { return _showingNewAlarm; }
    void setShowingNewAlarm(bool showing) { _showingNewAlarm = showing; }

    Ref<PnUIAlarmGadget> addAlarmGadget();
    void addNoneAlarmGadget();
    /// The action of the "+" buttons.
    void addNewAlarmGadget();
    /// "+" is offered while no row is empty and the account keeps several alarms.
    void updateGadgetsAddButton();

    /// Also when the event becomes all-day or moves to another calendar, which change the menu and the "+".
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override;
    /// The event's `allowsAlarmModifications`.
    bool isEditable() const override;
    /// Forgets the request for a further alert; the rows read the event through the controller.
    void setObject(const Ref<PnObject>& object) override;
    std::vector<Ref<PnUIGadget>> subgadgets() const override;
    double preferredWidth() const override;
    /// Answers whether the rows were rebuilt or the composite came or went.
    bool updateWithDiff(const PnChangeSummary* changes) override;
    void updateConstraints() override;

private:
    void _sortRows();

    std::vector<Ref<PnUIAlarmGadget>> _alarmGadgets;
    std::vector<Ref<UxLayoutConstraint>> _existingConstraints;
    bool _showingNewAlarm = false;
    std::vector<Ref<PnUIAlarmGadget>> _constrainedRows;
    bool _wasDisplaying = false;
};

}
