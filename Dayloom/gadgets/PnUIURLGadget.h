/*
 * Declares the URL row, in which the text field is the working copy and the event holds the stored
 * value. updateEvent carries the field to the event, and updateWithChanges carries the event back
 * to the field.
 */
#pragma once

#include "Dayloom/Pendraview/PnUISingleTextFieldGadget.h"

namespace dayloom {

/// An event's URL, as one link. A telephone number becomes a link that dials it, and Return commits the inspector.
class PnUIURLGadget : public PnUISingleTextFieldGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    bool mouseEntered() const { return _mouseEntered; }

    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{PnChangedURL}; }
    std::vector<std::string> claimedPboardTypes() const override;
    std::string placeholderText() const override;
    double maxHeight() const override { return heightOfLines(viewController(), 4); }
    bool wantsToDisplay() const override;
    // Both tests must pass: the inspector has to want URLs, and the base class has to agree to
    // show the row.
    bool shouldDisplay() const override { return wantsToDisplay() && PnUISingleTextFieldGadget::shouldDisplay(); }
    bool hasData() const override;
    std::optional<UxURL> url() override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void updateEvent() override;
    bool performDragOperation(const UxDraggingInfo& info) override;
    void mouseEnteredGadgetView() override;
    void mouseExitedGadgetView() override;

private:
    // Parses the field's present text, which may differ from the stored value that url() returns.
    std::optional<UxURL> _urlInField() const;

    bool _mouseEntered = false;
};

}
