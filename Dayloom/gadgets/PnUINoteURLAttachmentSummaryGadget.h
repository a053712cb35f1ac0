#pragma once

#include "Dayloom/Pendraview/PnUISummaryGadget.h"

namespace dayloom {

/// Stands for the collapsed section of notes, URL and attachments, and names those that can still be added.
class PnUINoteURLAttachmentSummaryGadget : public PnUIHintSummaryGadget {
public:
    /// The text while the event has none of the three.
    std::string addAllString() const;

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    void setObject(const Ref<PnObject>& object) override;
    std::optional<std::string> summaryString() const override;
    bool shouldDisplay() const override;
    double preferredWidth() const override;

private:
    // What has left the section stays out of it until the next object, even when it is emptied again.
    mutable bool _hasEverHadNote = false;
    mutable bool _hasEverHadURL = false;
    mutable bool _hasEverHadAttachment = false;
};

}
