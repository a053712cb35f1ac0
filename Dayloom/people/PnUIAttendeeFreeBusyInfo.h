#pragma once

#include "basework/UxObject.h"
#include "zebstore/ZebFreeBusyType.h"

namespace dayloom {

class PnUILocationTableCellView;
class PnUITokenAttachmentCell;

/// What a row knows of one calendar-user address's time during the event, and where it shows it.
class PnUIAttendeeFreeBusyInfo : public UxObject {
public:
    /// The least available type known; `NoAnswerYet` until a result comes.
    ZebFreeBusyType freeBusyType() const { return _freeBusyType; }
    void setFreeBusyType(ZebFreeBusyType type) { _freeBusyType = type; }

    /// The token cell that shows the address, redrawn when the type changes.
    const Ref<PnUITokenAttachmentCell>& cell() const { return _cell; }
    void setCell(Ref<PnUITokenAttachmentCell> cell) { _cell = std::move(cell); }

    /// The location suggestion that shows the address; only the location row sets it.
    const Ref<PnUILocationTableCellView>& locationView() const { return _locationView; }
    void setLocationView(Ref<PnUILocationTableCellView> view) { _locationView = std::move(view); }

private:
    ZebFreeBusyType _freeBusyType = ZebFreeBusyType::NoAnswerYet;
    Ref<PnUITokenAttachmentCell> _cell;
    Ref<PnUILocationTableCellView> _locationView;
};

}
