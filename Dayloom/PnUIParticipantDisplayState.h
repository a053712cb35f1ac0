#pragma once

#include "basework/UxObject.h"
#include "pendra/PnForward.h"
#include "zebstore/ZebFreeBusyType.h"

namespace dayloom {

class UxColor;
class UxImage;

enum class PnUIDisplayState {
    Unknown = 0,
    Free = 1,
    Busy = 2,
    Accepted = 3,
    Declined = 4,
    Tentative = 5,
    NotYetKnown = 6,
    Malformed = 7,
};

/// The small icons in front of the names of invitees, rooms and sharees, and the rules for who gets which. Each icon
/// is one object for the life of the process; the selected ones are white.
class PnUIParticipantDisplayState {
public:
    static Ref<UxImage> freeStatusIcon();
    static Ref<UxImage> freeStatusSelectedIcon();
    static Ref<UxImage> busyStatusIcon();
    static Ref<UxImage> busyStatusSelectedIcon();
    static Ref<UxImage> acceptedParticipationIcon();
    static Ref<UxImage> declinedParticipationIcon();
    static Ref<UxImage> tentativeParticipationIcon();
    static Ref<UxImage> unknownStatusIcon();
    static Ref<UxImage> unknownStatusSelectedIcon();
    static Ref<UxImage> malformedStatusIcon();
    static Ref<UxImage> malformedStatusSelectedIcon();

    /// A new image of the resource's shape in the colour. These two are null for an unknown name.
    static Ref<UxImage> statusImageForName(std::string_view name, const UxColor& color);
    static Ref<UxImage> templateStatusImageForName(std::string_view name);

    /// The participant's reply; before one, what the server knows of their time, if the user is the organizer.
    static PnUIDisplayState displayImageStateForParticipant(
        const PnParticipant& participant, const Ref<PnEvent>& event, ZebFreeBusyType freeBusyType);
    static Ref<UxImage> displayImageForParticipant(
        const PnParticipant& participant, const Ref<PnEvent>& event, ZebFreeBusyType freeBusyType, bool selected);
    /// For a room. Null for a type that is not known.
    static Ref<UxImage> displayImageForFreeBusyType(ZebFreeBusyType freeBusyType, bool selected);
    static Ref<UxImage> displayImageForSharee(const PnSharee& sharee, bool selected);
};

}
