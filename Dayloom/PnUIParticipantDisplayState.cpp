/*
 * Turns an invitee's reply, a room's free/busy answer or a sharee's status into a small status
 * icon. The rules mostly yield a `PnUIDisplayState`, and `iconForState` then picks the image for
 * it, plain or selected. All the images sit in one `Icons` object, made at the first request and
 * shared by every caller afterwards. Each is a named shape painted in a colour, so a few shapes
 * serve all the states.
 */
#include "Dayloom/PnUIParticipantDisplayState.h"

#include "Dayloom/PnEventAdditions.h"
#include "basework/UxFormat.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSharee.h"
#include "zebstore/ZebFreeBusyCache.h"

namespace dayloom {
namespace {

using State = PnUIDisplayState;

constexpr std::string_view check = "ParticipantStatus-check";
constexpr std::string_view cross = "ParticipantStatus-x";
constexpr std::string_view questionMark = "ParticipantStatus-?";
constexpr std::string_view exclamationMark = "ParticipantStatus-!";

/// Dark grey would vanish on a dark ground.
constexpr UxColor unknownColor = UxColor::adaptive(RwColor::fromHex(0x555555), RwColor::fromHex(0xaaaaaa));

// The name must belong to an existing image, since the result is used at once. The description
// gives a screen reader what the shape and colour tell the eye.
Ref<UxImage> makeIcon(std::string_view name, const UxColor& color, std::string_view key, std::string_view description)
{
    const auto icon = PnUIParticipantDisplayState::statusImageForName(name, color);
    icon->setAccessibilityDescription(localizedString(key, description));
    return icon;
}

struct Icons {
    Ref<UxImage> free = makeIcon(check, UxColor::grayColor(), textKey("Attendee Status Free"), "Free");
    Ref<UxImage> freeSelected = makeIcon(check, UxColor::whiteColor(), textKey("Attendee Status Free"), "Free");
    Ref<UxImage> busy = makeIcon(cross, UxColor::grayColor(), textKey("Attendee Status Busy"), "Busy");
    Ref<UxImage> busySelected = makeIcon(cross, UxColor::whiteColor(), textKey("Attendee Status Busy"), "Busy");
    Ref<UxImage> accepted =
        makeIcon(check, UxColor::systemGreenColor(), textKey("Attendee Status Accepted"), "Accepted");
    Ref<UxImage> declined = makeIcon(cross, UxColor::systemRedColor(), textKey("Attendee Status Declined"), "Declined");
    Ref<UxImage> tentative =
        makeIcon(questionMark, UxColor::systemOrangeColor(), textKey("Attendee Status Maybe"), "Maybe");
    Ref<UxImage> unknown = makeIcon(questionMark, unknownColor, textKey("Attendee Status Unknown"), "Unknown");
    Ref<UxImage> unknownSelected =
        makeIcon(questionMark, UxColor::whiteColor(), textKey("Attendee Status Unknown"), "Unknown");
    Ref<UxImage> malformed =
        makeIcon(exclamationMark, UxColor::systemYellowColor(), textKey("Attendee Status Malformed"), "Malformed");
    Ref<UxImage> malformedSelected =
        makeIcon(exclamationMark, UxColor::whiteColor(), textKey("Attendee Status Malformed"), "Malformed");
};

// A local static is initialized once, even if several threads get here together. The object is
// never destroyed, so the reference stays valid while the process shuts down.
const Icons& icons()
{
    static const auto& instance = *new Icons;
    return instance;
}

// Selected icons are white, so only the shape is left to tell them apart, and a reply borrows the
// selected icon of the same shape. Accepted is a green check normally and the white check of Free
// when selected. NotYetKnown has no icon of its own and takes the question mark of Unknown.
Ref<UxImage> iconForState(State state, bool selected)
{
    const auto& all = icons();
    switch (state) {
    case State::Free: return selected ? all.freeSelected : all.free;
    case State::Busy: return selected ? all.busySelected : all.busy;
    case State::Accepted: return selected ? all.freeSelected : all.accepted;
    case State::Declined: return selected ? all.busySelected : all.declined;
    case State::Tentative: return selected ? all.unknownSelected : all.tentative;
    case State::Malformed: return selected ? all.malformedSelected : all.malformed;
    default: return selected ? all.unknownSelected : all.unknown;
    }
}

// The calendar is reached only after the account test has passed. The answer also needs a
// connected principal and the user as organizer; failing one of these, free/busy data is not used.
bool canAskForFreeBusy(const Ref<PnEvent>& event)
{
    const auto cache = isInSchedulingAccount(event) ? event->calendar()->freeBusyCache() : nullptr;
    return cache && cache->isPrincipalConnected() && event->isOrganizedByCurrentUser();
}

State stateBeforeReply(const PnParticipant& participant, const Ref<PnEvent>& event, ZebFreeBusyType freeBusyType)
{
    if (!canAskForFreeBusy(event))
        return State::Unknown;
    // Depends on the order of the enumeration: each status after Delivered counts as a failure,
    // and it outranks the free/busy answer. Someone known to be free is still Malformed if the
    // invitation did not get through.
    if (participant.participantScheduleStatus() > PnParticipantScheduleStatus::Delivered)
        return State::Malformed;
    switch (freeBusyType) {
    case ZebFreeBusyType::Error: return State::Malformed;
    case ZebFreeBusyType::Busy:
    case ZebFreeBusyType::Unavailable: return State::Busy;
    // A tentative booking settles nothing about an invitee, so it becomes a question mark;
    // `displayImageForFreeBusyType` counts it as busy for a room.
    case ZebFreeBusyType::Tentative:
    case ZebFreeBusyType::Unsupported: return State::Unknown;
    case ZebFreeBusyType::Free: return State::Free;
    default: return State::NotYetKnown;
    }
}

}

Ref<UxImage> PnUIParticipantDisplayState::freeStatusIcon()
{
    return icons().free;
}

Ref<UxImage> PnUIParticipantDisplayState::freeStatusSelectedIcon()
{
    return icons().freeSelected;
}

Ref<UxImage> PnUIParticipantDisplayState::busyStatusIcon()
{
    return icons().busy;
}

Ref<UxImage> PnUIParticipantDisplayState::busyStatusSelectedIcon()
{
    return icons().busySelected;
}

Ref<UxImage> PnUIParticipantDisplayState::acceptedParticipationIcon()
{
    return icons().accepted;
}

Ref<UxImage> PnUIParticipantDisplayState::declinedParticipationIcon()
{
    return icons().declined;
}

Ref<UxImage> PnUIParticipantDisplayState::tentativeParticipationIcon()
{
    return icons().tentative;
}

Ref<UxImage> PnUIParticipantDisplayState::unknownStatusIcon()
{
    return icons().unknown;
}

Ref<UxImage> PnUIParticipantDisplayState::unknownStatusSelectedIcon()
{
    return icons().unknownSelected;
}

Ref<UxImage> PnUIParticipantDisplayState::malformedStatusIcon()
{
    return icons().malformed;
}

Ref<UxImage> PnUIParticipantDisplayState::malformedStatusSelectedIcon()
{
    return icons().malformedSelected;
}

Ref<UxImage> PnUIParticipantDisplayState::statusImageForName(std::string_view name, const UxColor& color)
{
    const auto shape = templateStatusImageForName(name);
    if (!shape)
        return nullptr;
    // The shape and colour are captured by value, because the drawing runs after this call has
    // returned.
    return make<UxImage>(shape->size(),
        [shape, color](UxGraphicsContext& context, UxRect rect) { context.drawImage(*shape, rect, color); });
}

Ref<UxImage> PnUIParticipantDisplayState::templateStatusImageForName(std::string_view name)
{
    return UxImage::imageNamed(name);
}

// The order of the tests matters. A participant without a URL is Malformed even after accepting. A
// group is judged by delivery alone, and there only CannotDeliver counts, while a single invitee
// fails on any status past Delivered. Free/busy data comes in last, when there is no reply: a
// pending invitee who is busy gives Busy, but one who has accepted stays Accepted.
PnUIDisplayState PnUIParticipantDisplayState::displayImageStateForParticipant(
    const PnParticipant& participant, const Ref<PnEvent>& event, ZebFreeBusyType freeBusyType)
{
    if (!participant.URL())
        return State::Malformed;
    if (participant.participantType() == PnParticipantType::Group) {
        const bool hasFailed = participant.participantScheduleStatus() == PnParticipantScheduleStatus::CannotDeliver;
        return hasFailed ? State::Malformed : State::NotYetKnown;
    }
    switch (participant.participantStatus()) {
    case PnParticipantStatus::Unknown:
    case PnParticipantStatus::Pending: return stateBeforeReply(participant, event, freeBusyType);
    case PnParticipantStatus::Accepted: return State::Accepted;
    case PnParticipantStatus::Declined: return State::Declined;
    case PnParticipantStatus::Tentative: return State::Tentative;
    default: return State::Unknown;
    }
}

Ref<UxImage> PnUIParticipantDisplayState::displayImageForParticipant(
    const PnParticipant& participant, const Ref<PnEvent>& event, ZebFreeBusyType freeBusyType, bool selected)
{
    return iconForState(displayImageStateForParticipant(participant, event, freeBusyType), selected);
}

Ref<UxImage> PnUIParticipantDisplayState::displayImageForFreeBusyType(ZebFreeBusyType freeBusyType, bool selected)
{
    switch (freeBusyType) {
    case ZebFreeBusyType::Error: return malformedStatusIcon();
    case ZebFreeBusyType::NoAnswerYet: return unknownStatusIcon();
    case ZebFreeBusyType::Busy:
    case ZebFreeBusyType::Unavailable:
    case ZebFreeBusyType::Tentative: return iconForState(State::Busy, selected);
    case ZebFreeBusyType::Unsupported: return iconForState(State::Unknown, selected);
    case ZebFreeBusyType::Free: return iconForState(State::Free, selected);
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new type is not handled.
    return nullptr;
}

// Sharees have no free/busy stage: any status other than these three gets the question mark.
Ref<UxImage> PnUIParticipantDisplayState::displayImageForSharee(const PnSharee& sharee, bool selected)
{
    switch (sharee.shareeStatus()) {
    case PnShareeStatus::Accepted: return iconForState(State::Accepted, selected);
    case PnShareeStatus::Declined: return iconForState(State::Declined, selected);
    case PnShareeStatus::Malformed: return iconForState(State::Malformed, selected);
    default: return iconForState(State::Unknown, selected);
    }
}

}
