#pragma once

#include "Dayloom/PnUITokenAttachmentCell.h"
#include "pendra/PnForward.h"

namespace dayloom {

class PnUIShareesGadget;

/// The token of someone a calendar is shared with: their sharing status and name, marked when they may only look.
class PnUIShareeTokenAttachmentCell : public PnUITokenAttachmentCell {
public:
    Ref<PnSharee> sharee() const;
    /// For the host, which may tie a token to its row; the cell itself does not look at it.
    Ref<PnUIShareesGadget> shareeGadget() const { return _shareeGadget.lock(); }
    void setShareeGadget(Weak<PnUIShareesGadget> gadget) { _shareeGadget = std::move(gadget); }

    /// The library's image for a sharing status; none for a status that has no icon.
    static std::optional<std::string> imageNameForStatus(int status);
    /// The status icon in its selected or dark form where there is one.
    static Ref<UxImage> statusIconForSharee(const PnSharee& sharee, bool isHighlighted, bool isSelected);

    Ref<UxImage> imageForRepresentedObject() const override;
    std::string stringForRepresentedObject() const override;
    bool shouldShowToken() const override;

private:
    Weak<PnUIShareesGadget> _shareeGadget;
};

}
