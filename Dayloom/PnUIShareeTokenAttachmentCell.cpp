/*
 * Supplies a sharee token with its image, its text and the rule for when it shows. The represented
 * object is cast on each call, so an object of another class gives no image and an empty text
 * instead of failing.
 */
#include "Dayloom/PnUIShareeTokenAttachmentCell.h"

#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/PnUIParticipantDisplayState.h"
#include "basework/UxFormat.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnSharee.h"

namespace dayloom {

Ref<PnSharee> PnUIShareeTokenAttachmentCell::sharee() const
{
    return as<PnSharee>(representedObject());
}

std::optional<std::string> PnUIShareeTokenAttachmentCell::imageNameForStatus(int status)
{
    switch (status) {
    case 1: return "Status_Accepted";
    case 2: return "Status_Declined";
    case 4: return "Status_Malformed";
    case 5: return "Status_Unknown";
    // Status 3, for one, ends here, and `statusIconForSharee` then returns null.
    default: return std::nullopt;
    }
}

Ref<UxImage> PnUIShareeTokenAttachmentCell::statusIconForSharee(
    const PnSharee& sharee, bool isHighlighted, bool isSelected)
{
    const auto name = imageNameForStatus(static_cast<int>(sharee.shareeStatus()));
    if (!name)
        return nullptr;
    const auto plain = UxImage::imageNamed(*name);
    // Selection wins over highlighting. An accepted sharee in a selected token asks for
    // "Status_Accepted_Selected"; if the library has no such image, the plain one is used.
    const auto variant = isSelected ? UxImage::imageNamed(*name + "_Selected")
        : isHighlighted             ? UxImage::imageNamed(*name + "_Dark")
                                    : nullptr;
    return variant ? variant : plain;
}

Ref<UxImage> PnUIShareeTokenAttachmentCell::imageForRepresentedObject() const
{
    const auto sharee = this->sharee();
    return sharee ? PnUIParticipantDisplayState::displayImageForSharee(*sharee, isSelectedToken()) : nullptr;
}

std::string PnUIShareeTokenAttachmentCell::stringForRepresentedObject() const
{
    const auto sharee = this->sharee();
    if (!sharee)
        return {};
    auto name = DlmPnIdentityUtils::displayNameUsingAddressAsBackupForIdentity(*sharee);
    if (sharee->shareeAccessLevel() == PnShareeAccessLevel::ViewOnly)
        return stringWithFormat(localizedString("%@ (View Only)"), name);
    return name;
}

bool PnUIShareeTokenAttachmentCell::shouldShowToken() const
{
    // Both must agree: the section's rule can hide a token that the base would show, even a
    // selected one.
    return PnUITokenAttachmentCell::shouldShowToken() && showsTokensOfItsSection();
}

}
