#include "Dayloom/Pendraview/PnUIIsolateableSingleViewGadget.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "pendra/PnEvent.h"

namespace dayloom {

bool PnUIIsolateableSingleViewGadget::updateIsDoneGroupingForGroup()
{
    if (!isGroupedGadget() || !event())
        return false;
    const auto members = _members();
    const auto countDone = [&] {
        return std::ranges::count_if(members, &PnUIIsolateableSingleViewGadget::isDoneWithGrouping);
    };
    const auto before = countDone();
    for (const auto& member : members) {
        member->_isDoneWithGrouping =
            member->_isDoneWithGrouping || (!member->isExpanded() && member->hasData()) || !member->wantsToDisplay();
    }
    // The last member does not stay alone in the shared section.
    if (countDone() >= std::ssize(members) - 1) {
        for (const auto& member : members)
            member->_isDoneWithGrouping = true;
    }
    if (countDone() == before)
        return false;

    const auto section = enclosingGadgetContainer();
    if (const auto body = section ? section->enclosingGadgetContainer() : nullptr)
        body->updateWithDiff(nullptr);
    return true;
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
    for (const auto& member : _members())
        member->_isDoneWithGrouping = false;
    updateIsDoneGroupingForGroup();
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
