#pragma once

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"

namespace dayloom {

/// What the rules for dividers and spacing refer to, while the tree is being built.
struct PnEventViewController::Sections {
    Ref<PnUIGadgetContainer> conference;
    Ref<PnUIGadgetContainer> suggestedTimes;
    Ref<PnUIGadgetContainer> notes;
    Ref<PnUIGadgetContainer> url;
    Ref<PnUIGadgetContainer> attachment;
    Ref<PnUIGadgetContainer> grouped;
    Ref<PnUIGadgetContainer> inviteeComments;
    Ref<PnUIGadgetContainer> map;
    Ref<PnUIGadgetContainer> comments;
    Ref<PnUIGadgetContainer> buttons;

    /// To the rules, a row that is null never shows.
    Ref<PnUILayoutItem> junkRow;
    Ref<PnUILayoutItem> groupedNoteRow;
    Ref<PnUILayoutItem> groupedURLRow;
    Ref<PnUILayoutItem> groupedAttachmentRow;
    Ref<PnUILayoutItem> flexibleRow;
    Ref<PnUILayoutItem> commentRow;
};

}
