/*
 * Draws the state of an event as a tile and icons, and puts the same state into words for
 * accessibility. `tileOptions` gathers the state, `updateLayer` fetches the cached picture for it,
 * and the picture is kept in `_backgroundImage`, from which the travel band takes its colours. The
 * icons are tinted separately, with the text colour that the string rebuild passes on. The
 * accessibility overrides first ask `speaksForItself` and leave the answer to the base class when
 * it is false.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentViewLayout.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTravelTimeView.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "basework/UxBundle.h"
#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebChronometry.h"
#include "zebdraw/ZebDrawImageRendering.h"
#include "zebstore/ZebManagedAttendee.h"

#include <map>

namespace dayloom {
namespace {

constexpr std::string_view paperclipName = "Paperclip";
constexpr std::string_view declinedIconName = "wr_eventico_guest_att_cancelled";

const Ref<UxImage>& paperclip()
{
    // The result of the first load is kept whatever it was, unlike in `attendeesIcon`, which
    // stores only pictures it has found.
    static const auto image = UxImage::imageNamed(paperclipName);
    return image;
}

/// The reply icon of an organiser's event; none for codes without one.
std::optional<std::string_view> attendeesIconName(int attendeesStatus)
{
    // Several codes share the tentative icon. Code 13 has none, although
    // `accessibilityLabelForAttendeesStatus` has words for it.
    switch (attendeesStatus) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7: return "event_guest_tentative";
    case 4: return "event_guest_accepted";
    case 5: return "event_guest_declined";
    case 11: return "wr_eventico_guest_att_accepted";
    case 12: return declinedIconName;
    default: return std::nullopt;
    }
}

/// Loaded once a name; a name that gives nothing is tried again.
Ref<UxImage> attendeesIcon(std::string_view name)
{
    // The map is allocated once and not destroyed at exit, so no order of destruction has to be
    // minded. Its transparent comparison finds a `string_view` without building a string.
    static auto& icons = *new std::map<std::string, Ref<UxImage>, std::less<>>;
    if (const auto known = icons.find(name); known != icons.end())
        return known->second;
    auto image = UxImage::imageNamed(name);
    if (image)
        icons.emplace(name, image);
    return image;
}

// An event without a calendar is drawn in grey.
RwColor calendarColorOf(const PnEvent& event)
{
    const auto calendar = event.calendar();
    return calendar ? calendar->color() : UxColor::grayColor().rwColor();
}

// The time is in short style throughout; passing `None` as the date style leaves the time alone.
std::string formatted(UxDate date, UxDateFormatterStyle dateStyle)
{
    return UxDateFormatter::localizedStringFromDate(date, dateStyle, UxDateFormatterStyle::Short);
}

}

ZebDrawTileOptions DlmBoxOccurrenceContentView::tileOptions() const
{
    const auto status = myParticipantStatus();
    const auto calendar = _event ? _event->calendar() : nullptr;
    const bool isSelected = this->isSelected();
    // The reply look also covers events of a suggested calendar. The colour bar is there for a
    // timed event that is not selected; an all-day or selected one has it only when
    // `shouldAlwaysShowColorBar` says so.
    return {
        .selected = isSelected,
        .dimmed = isDimmed(),
        .declined = status == PnParticipantStatus::Declined,
        .maybe = status == PnParticipantStatus::Tentative,
        .needsReply = wantsTentativeAppearance() || (calendar && calendar->isSuggestedEventCalendar()),
        .canceled = _event && _event->status() == PnEventStatus::Canceled,
        .colorBar = shouldAlwaysShowColorBar() || !((_event && _event->isAllDay()) || isSelected),
        .darkBackground = backgroundStyle() == DlmBoxBackgroundStyle::Dark,
        .flippedForRTL = !ZebTextDirectionIsLeftToRight(),
    };
}

void DlmBoxOccurrenceContentView::updateLayer()
{
    // Without a colour or an event the layer keeps the contents it has.
    if (!_color || !_event)
        return;
    const auto options = tileOptions();
    const auto image = ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(calendarColorOf(*_event), options);
    // The same picture as before needs no new scaling or contents, so the rest is skipped.
    if (image == layer()->contents())
        return;
    const double width = image->size().width;
    const double bar = ZebDrawOccurrenceColorImage::colorBarWidth;
    // The centre, in fractions of the picture, is all but the colour bar, which so keeps its width
    // when the tile grows. For a picture 10 wide with a bar of 4, it starts at 0.4 and is 0.6
    // wide; flipped for right-to-left, it starts at 0 with the same width, leaving the bar on the
    // right.
    const UxRect center{options.flippedForRTL ? 0 : bar / width, 0, (width - bar) / width, 1};
    // Hatching is repeated, since stretching would change the width and slope of its stripes.
    layer()->setContentsScaling(options.isHatched() ? LxContentsScaling::Repeat : LxContentsScaling::Stretch);
    setContentsImage(image, center);
    // The picture has to be stored before the next call, which reads the band's colours from it.
    _backgroundImage = image;
    updateTravelTimeColors();
}

void DlmBoxOccurrenceContentView::updateTravelTimeColors()
{
    // Until `updateLayer` has stored a first picture there are no colours to take, and it calls
    // here again once it has.
    if (!_showsTravelTime || !_backgroundImage || !_event)
        return;
    // On a selected tile the divider is white; otherwise it has the calendar's colour. The other
    // two colours come from the tile, so that the band matches it.
    const UxColor divider = isSelected() ? UxColor::whiteColor() : UxColor(calendarColorOf(*_event));
    _travelTimeView->setDividerColorBackgroundColorStripeColor(
        divider, _backgroundImage->mainColor(), _backgroundImage->stripeColor());
}

void DlmBoxOccurrenceContentView::_updateIconPictures(const UxColor& textColor)
{
    // The birthday dot has a ready picture for each selection state and is not tinted with the
    // text colour.
    if (_showsBirthdayIcon) {
        accountView()->setContentsImage(isSelected() ? ZebDrawImageRendering::birthdaySmallSelectedDotImage()
                                                     : ZebDrawImageRendering::birthdaySmallDotImage());
    }
    const auto iconColor = ZebDrawOccurrenceColor::colorForRwColor(textColor);
    if (_showsAttachmentIcon)
        attachmentView()->setContentsImage(ZebDrawImageRendering::eventIcon(paperclip(), paperclipName, iconColor));
    if (_showsAttendeesIcon) {
        // When the status has no icon, the view keeps the picture it had.
        if (const auto icon = _attendeesIconForCurrentStatus(iconColor))
            attendeeView()->setContentsImage(icon);
    }
    _updateAccountIconVerticalPositionConstraint();
}

Ref<UxImage> DlmBoxOccurrenceContentView::_attendeesIconForCurrentStatus(
    const std::optional<ZebDrawOccurrenceColor>& color) const
{
    std::optional<std::string_view> name;
    // The user's own refusal comes first, even for an organiser. Otherwise only the organiser gets
    // an icon, for the replies of the attendees; for anyone else the result is null.
    if (myParticipantStatus() == PnParticipantStatus::Declined)
        name = declinedIconName;
    else if (_event && _event->currentUserGeneralizedParticipantRole() == PnGeneralizedParticipantRole::Organizer)
        name = attendeesIconName(_attendeesStatus);
    if (!name)
        return nullptr;
    const auto image = attendeesIcon(*name);
    // Without a colour the plain picture is returned.
    return color && image ? ZebDrawImageRendering::eventIcon(image, *name, *color) : image;
}

// Accessibility, which speaks for the box inside a widget; in the calendar the grid speaks for it, or lets it.

bool DlmBoxOccurrenceContentView::speaksForItself() const
{
    return _speaksForItself || DlmIsRunningInWidgetApplication();
}

bool DlmBoxOccurrenceContentView::accessibilityIsIgnored() const
{
    return speaksForItself() ? false : DlmLayerBackedView::accessibilityIsIgnored();
}

std::vector<UxAccessibilityAttribute> DlmBoxOccurrenceContentView::accessibilityAttributeNames() const
{
    auto names = DlmLayerBackedView::accessibilityAttributeNames();
    // The base class may list the description already, and it must not appear twice.
    if (speaksForItself() && std::ranges::find(names, UxAccessibilityAttribute::Description) == names.end())
        names.push_back(UxAccessibilityAttribute::Description);
    return names;
}

UxAccessibilityValue DlmBoxOccurrenceContentView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (!speaksForItself())
        return DlmLayerBackedView::accessibilityAttributeValue(attribute);
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Group;
    case UxAccessibilityAttribute::RoleDescription: return localizedString("Event group");
    case UxAccessibilityAttribute::Description: return accessibilityLabelForBoxOccurrence();
    case UxAccessibilityAttribute::Help: {
        const auto calendar = _event ? _event->calendar() : nullptr;
        // Without a calendar, or with an untitled one, the quotes stay empty.
        return stringWithFormat(
            localizedString("This event belongs to calendar \"%@\"."), calendar ? calendar->title().value_or("") : "");
    }
    default: return DlmLayerBackedView::accessibilityAttributeValue(attribute);
    }
}

std::optional<std::string> DlmBoxOccurrenceContentView::accessibilityLabelForAttendeesStatus(int attendeesStatus)
{
    // Only these codes are spoken; others, such as 1, 2 and 7, have an icon but no words here.
    switch (attendeesStatus) {
    case 3: return localizedString("All attendees replied tentative.");
    case 4: return localizedString("All attendees accepted.");
    case 5: return localizedString("All attendees declined.");
    case 6: return localizedString("Attendees with mixed response.");
    case 13: return localizedString("Event undeliverable.");
    default: return std::nullopt;
    }
}

namespace {

/// The host words these, so that a language can treat one o'clock apart.
std::string dateRangeFormat(std::string_view stem, std::string_view fallback, int startHour, int endHour)
{
    // The variant is 1 when both hours are one, 2 for the start alone, 3 for the end alone and 4
    // for neither. An event from 1:00 to 2:00 thus looks up the stem with "-XX02", and one from
    // 9:00 to 10:00 with "-XX04".
    const int variant = startHour == 1 ? (endHour == 1 ? 1 : 2) : (endHour == 1 ? 3 : 4);
    return UxBundle::mainBundleLocalizedString(stringWithFormat("%@-XX0%@", stem, variant), fallback);
}

}

// Puts together one sentence for the subject and one for the dates, then adds each state that
// applies after a comma. Without an event the label is empty.
std::string DlmBoxOccurrenceContentView::accessibilityLabelForBoxOccurrence() const
{
    if (!_event)
        return {};
    const auto title = _event->title().value_or("");
    const auto location = _event->location().value_or("");
    // The suffix belongs to the lookup key only; the second argument is the wording without it.
    const auto subject =
        location.empty() ? title : stringWithFormat(localizedString("%@ at %@-XX01", "%@ at %@"), title, location);
    auto label = stringWithFormat("%@. ", subject);

    const auto start = startDate();
    const auto end = endDate();
    const auto calendar = ZebChronometry::activeCalendar();
    if (_event->isAllDay()) {
        const int days = _event->daysSpannedInCalendar(calendar);
        // The last day is counted from the start, and the start is itself one of the days: an
        // event spanning 3 days from 1 June ends on 3 June, which is the start plus 2.
        if (days > 1) {
            const auto format =
                UxBundle::mainBundleLocalizedString("Starts on %@ and ends on %@-XX05", "Starts on %@ and ends on %@");
            label += stringWithFormat(
                format, localizedShortDate(start), localizedShortDate(dateByAddingDays(start, days - 1, calendar)));
        } else {
            label += localizedLongDate(start);
        }
    } else {
        // The hours serve only to choose the wording; the spoken times are formatted from the
        // dates themselves.
        const int startHour = hourInCalendar(start, calendar);
        const int endHour = hourInCalendar(end, calendar);
        // Within one day the date is said once, with the start, and the end is a time alone;
        // across days both carry their date.
        if (isSameDayAsDate(start, end, calendar)) {
            const auto format =
                dateRangeFormat("Starts on %@ and ends at %@.", "Starts on %@ and ends at %@.", startHour, endHour);
            label += stringWithFormat(
                format, formatted(start, UxDateFormatterStyle::Long), formatted(end, UxDateFormatterStyle::None));
        } else {
            const auto format =
                dateRangeFormat("Starts on %@ and ends on %@", "Starts on %@ and ends on %@", startHour, endHour);
            label += stringWithFormat(
                format, formatted(start, UxDateFormatterStyle::Long), formatted(end, UxDateFormatterStyle::Long));
        }
    }

    const auto append = [&](std::string_view text) { label += stringWithFormat(", %@", text); };
    if (const auto replies = accessibilityLabelForAttendeesStatus(_attendeesStatus); replies && !replies->empty())
        append(*replies);
    if (_event->status() == PnEventStatus::Canceled)
        append(localizedString("Canceled"));
    // The status is converted first because the constants below are of the protocol's kind. At
    // most one of the two phrases is added.
    const auto ownStatus = PnParticipant::protocolParticipantStatusFromPnParticipantStatus(myParticipantStatus());
    if (ownStatus == ZebManagedAttendeeStatusDeclined)
        append(localizedString("Declined"));
    else if (ownStatus == ZebManagedAttendeeStatusNeedsAction)
        append(localizedString("Needs action"));
    if (_event->isAllDay())
        append(localizedString("All-Day"));
    if (_event->hasAttachment())
        append(localizedString("Attachment available"));
    return label;
}

}
