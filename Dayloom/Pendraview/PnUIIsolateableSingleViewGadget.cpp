#include "Dayloom/Pendraview/PnUIIsolateableSingleViewGadget.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "pendra/PnEvent.h"

namespace dayloom {

namespace {

std::vector<bool> doneStates(const std::vector<Ref<PnUIIsolateableSingleViewGadget>>& members)
{
    std::vector<bool> states;
    for (const auto& member : members)
        states.push_back(member->isDoneWithGrouping());
    return states;
}

}

bool PnUIIsolateableSingleViewGadget::updateIsDoneGroupingForGroup()
{
    if (!isGroupedGadget() || !event())
        return false;
    const auto members = _members();
    const auto before = doneStates(members);
    _settleGrouping(members);
    if (doneStates(members) == before)
        return false;
    _refreshBody();
    return true;
}

void PnUIIsolateableSingleViewGadget::_settleGrouping(const std::vector<Ref<PnUIIsolateableSingleViewGadget>>& members)
{
    for (const auto& member : members) {
        member->_isDoneWithGrouping =
            member->_isDoneWithGrouping || (!member->isExpanded() && member->hasData()) || !member->wantsToDisplay();
    }
    // The last member does not stay alone in the shared section.
    if (std::ranges::count(doneStates(members), true) >= std::ssize(members) - 1) {
        for (const auto& member : members)
            member->_isDoneWithGrouping = true;
    }
}

void PnUIIsolateableSingleViewGadget::_refreshBody() const
{
    const auto section = enclosingGadgetContainer();
    if (const auto body = section ? section->enclosingGadgetContainer() : nullptr)
        body->updateWithDiff(nullptr);
}

void PnUIIsolateableSingleViewGadget::setExpanded(bool)
{
    updateIsDoneGroupingForGroup();
}

bool PnUIIsolateableSingleViewGadget::updateWithDiff(const PnChangeSummary* changes)
{
    // The refresh that a leaving member sets off sees the rows appear; the running update must hear of it too.
    const bool hasMemberLeft = updateIsDoneGroupingForGroup();
    return PnUISingleViewGadget::updateWithDiff(changes) || hasMemberLeft;
}

void PnUIIsolateableSingleViewGadget::setObject(const Ref<PnObject>& object)
{
    // The group starts afresh with each object. The inspector refreshes every row once all have the new object, and
    // the rows then show the group as it is left here.
    const auto members = _members();
    for (const auto& member : members)
        member->_isDoneWithGrouping = false;
    if (isGroupedGadget() && event())
        _settleGrouping(members);
    PnUISingleViewGadget::setObject(object);
}

bool PnUIIsolateableSingleViewGadget::shouldDisplay() const
{
    const auto event = this->event();
    if (!event)
        return false;
    const bool canEdit = event->isEditable() && !isReadOnly();
    if (const auto twin = linkedGadget())
        return twin->_isDoneWithGrouping && (canEdit || hasData());
    return canEdit && !_isDoneWithGrouping && PnUISingleViewGadget::shouldDisplay();
}

std::vector<Ref<PnUIIsolateableSingleViewGadget>> PnUIIsolateableSingleViewGadget::_members() const
{
    std::vector<Ref<PnUIIsolateableSingleViewGadget>> members;
    for (const auto& entry : _groupedGadgets) {
        if (auto member = entry.lock())
            members.push_back(std::move(member));
    }
    return members;
}

}
