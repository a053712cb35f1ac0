#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

namespace dayloom {

/// A row that comes as twins. While its field is empty, the grouped twin is edited in a section it shares with others;
/// once it has data and that section is closed, the isolated twin shows in a section of its own.
class PnUIIsolateableSingleViewGadget : public PnUISingleViewGadget {
public:
    using Group = std::vector<Weak<PnUIIsolateableSingleViewGadget>>;

    virtual bool hasData() const { return false; }
    /// Whether the row wants a place in the shared section at all.
    virtual bool wantsToDisplay() const { return true; }

    /// All members of the group, this one included.
    const Group& groupedGadgets() const { return _groupedGadgets; }
    void setGroupedGadgets(Group gadgets) { _groupedGadgets = std::move(gadgets); }
    bool isGroupedGadget() const { return !_groupedGadgets.empty(); }

    /// The grouped twin of an isolated row.
    Ref<PnUIIsolateableSingleViewGadget> linkedGadget() const { return _linkedGadget.lock(); }
    void setLinkedGadget(const Ref<PnUIIsolateableSingleViewGadget>& gadget) { _linkedGadget = gadget; }
    bool isIsolated() const { return !_linkedGadget.expired(); }

    /// Whether the row has left the shared section, which it does for good until the next object.
    bool isDoneWithGrouping() const { return _isDoneWithGrouping; }
    void setIsDoneWithGrouping(bool isDone) { _isDoneWithGrouping = isDone; }
    /// Answers whether a member has left.
    bool updateIsDoneGroupingForGroup();

    void setExpanded(bool expanded) override;
    bool updateWithDiff(const PnChangeSummary* changes) override;
    void setObject(const Ref<PnObject>& object) override;
    bool shouldDisplay() const override;
    bool needsExpansion() const override { return isGroupedGadget(); }

private:
    std::vector<Ref<PnUIIsolateableSingleViewGadget>> _members() const;
    /// Marks the members that have left the shared section.
    static void _settleGrouping(const std::vector<Ref<PnUIIsolateableSingleViewGadget>>& members);
    void _refreshBody() const;

    Group _groupedGadgets;
    Weak<PnUIIsolateableSingleViewGadget> _linkedGadget;
    bool _isDoneWithGrouping = false;
};

}
