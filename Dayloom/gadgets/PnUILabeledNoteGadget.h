/*
 * Declares a labeled text row for a reminder's notes, which reloads when the notes change and
 * saves as the user types.
 */
#pragma once

#include "Dayloom/Pendraview/PnUILabledTextFieldGadget.h"

namespace dayloom {

/// A reminder's notes.
class PnUILabeledNoteGadget : public PnUILabledTextFieldGadget {
public:
    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{PnChangedNotes}; }
    std::optional<std::string> labelString() const override;
    std::optional<std::string> placeholderString() const override;
    double pixelsBetweenLabelAndControl() const override { return 11; }
    bool shouldDisplay() const override { return true; }
    // Only the inspector's read-only state is consulted, and a read-only row still lets its text
    // be selected.
    bool isEditable() const override { return !isReadOnly(); }
    void updateWithChanges(const PnChangeSummary* changes) override;
    void controlTextDidChange(const UxTextNotification&) override;
};

}
