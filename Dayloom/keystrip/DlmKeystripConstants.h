/*
 * Holds the identifiers and sizes that the strips share, as compile-time constants. A strip puts
 * the same identifier on an item and in its list of default identifiers, and that is how the two
 * are matched, so both places should take the constant from here. The identifiers are views of
 * literals and are copied into std::string where a strip's list has to own them.
 */
#pragma once

#include <string_view>

namespace dayloom {

// The identifiers by which strips name their items.
inline constexpr std::string_view keystripIdentifierDoneButton = "com.vorlent.calendar.doneButton";
inline constexpr std::string_view keystripIdentifierPopoverCloseButton = "com.vorlent.calendar.popoverCloseButton";
// DlmGadgetViewKeystrip gives this to its Remove item at all times, but lists it among the
// defaults just when it has a remove block.
inline constexpr std::string_view keystripIdentifierRemoveButton = "com.vorlent.calendar.removeButton";
inline constexpr std::string_view keystripIdentifierDateScrubber = "com.vorlent.calendar.dateScrubber";
// Begins with the date scrubber's whole identifier, so compare complete strings: a prefix test for
// the scrubber would match this button too.
inline constexpr std::string_view keystripIdentifierDateScrubberTodayButton =
    "com.vorlent.calendar.dateScrubber.todayButton";
inline constexpr std::string_view keystripIdentifierEventViewEscButton = "com.vorlent.calendar.eventView.escButton";
inline constexpr std::string_view keystripIdentifierEventViewEscSecondaryButton =
    "com.vorlent.calendar.eventView.escSecondaryButton";
inline constexpr std::string_view keystripIdentifierEventViewCalendarPicker =
    "com.vorlent.calendar.eventView.calendarPicker";
inline constexpr std::string_view keystripIdentifierEventViewCalendarPickerPopover =
    "com.vorlent.calendar.eventView.calendarPickerPopover";
inline constexpr std::string_view keystripIdentifierEventViewInspectorToggle =
    "com.vorlent.calendar.eventView.inspectorToggle";
inline constexpr std::string_view keystripIdentifierEventViewInspectorFields =
    "com.vorlent.calendar.eventView.inspectorFields";
inline constexpr std::string_view keystripIdentifierEventViewInspectorLocationPopover =
    "com.vorlent.calendar.eventView.inspectorLocationPopover";
inline constexpr std::string_view keystripIdentifierEventViewInspectorTimePopover =
    "com.vorlent.calendar.eventView.inspectorTimePopover";
inline constexpr std::string_view keystripIdentifierEventViewInspectorInviteesPopover =
    "com.vorlent.calendar.eventView.inspectorInviteesPopover";
// Also the beginning of the three identifiers below, so a prefix test cannot single it out.
inline constexpr std::string_view keystripIdentifierEventViewInvitation = "com.vorlent.calendar.eventView.invitation";
inline constexpr std::string_view keystripIdentifierEventViewInvitationResponse =
    "com.vorlent.calendar.eventView.invitationResponse";
inline constexpr std::string_view keystripIdentifierEventViewInvitationDelete =
    "com.vorlent.calendar.eventView.invitationDelete";
inline constexpr std::string_view keystripIdentifierEventViewInvitationReportJunk =
    "com.vorlent.calendar.eventView.invitationReportJunk";
inline constexpr std::string_view keystripIdentifierDatePicker = "com.vorlent.calendar.datePicker";
inline constexpr std::string_view keystripIdentifierDatePickerAccessoryAllDay =
    "com.vorlent.calendar.datePicker.accessory.allDay";
inline constexpr std::string_view keystripIdentifierDatePickerAccessoryDateScrubber =
    "com.vorlent.calendar.datePicker.accessory.dateScrubber";
// The reminder date picker's identifiers carry the calendar prefix, unlike those of the reminder
// view further down. The prefix therefore does not tell a reminder's items from an event's.
inline constexpr std::string_view keystripIdentifierReminderDatePicker = "com.vorlent.calendar.reminderDatePicker";
inline constexpr std::string_view keystripIdentifierReminderDatePickerDayScrubber =
    "com.vorlent.calendar.reminderDatePicker.dayScrubber";
inline constexpr std::string_view keystripIdentifierReminderDatePickerTimeWheel =
    "com.vorlent.calendar.reminderDatePicker.timeWheel";
inline constexpr std::string_view keystripIdentifierCandidate = "com.vorlent.calendar.candidate";
inline constexpr std::string_view keystripIdentifierCustomAlert = "com.vorlent.calendar.customAlert";
// From here on the prefix is nudgelist instead of calendar.
inline constexpr std::string_view keystripIdentifierReminderViewAddButton =
    "com.vorlent.nudgelist.reminderView.addButton";
inline constexpr std::string_view keystripIdentifierReminderViewCompleteToggle =
    "com.vorlent.nudgelist.reminderView.completeToggle";
inline constexpr std::string_view keystripIdentifierReminderViewInspectorToggle =
    "com.vorlent.nudgelist.reminderView.inspectorToggle";
inline constexpr std::string_view keystripIdentifierReminderViewInspectorFields =
    "com.vorlent.nudgelist.reminderView.inspectorFields";
inline constexpr std::string_view keystripIdentifierReminderViewInspectorTimePopover =
    "com.vorlent.nudgelist.reminderView.inspectorTimePopover";
inline constexpr std::string_view keystripIdentifierReminderViewInspectorLocationPopover =
    "com.vorlent.nudgelist.reminderView.inspectorLocationPopover";
inline constexpr std::string_view keystripIdentifierReminderShareExtension =
    "com.vorlent.nudgelist.reminderShareExtension";

// Sizes, in points.
inline constexpr double keystripButtonHeight = 30;
// The same as the button height, so a small button is a square of 30 by 30.
inline constexpr double keystripButtonWidthSmall = 30;
// Serves two ends: it is the width of the Remove button, and the room that the reminder's day
// scrubber adds to its widest title. A change here moves both.
inline constexpr double keystripButtonWidthMedium = 72;
// Twice the medium width, but written out, so it does not follow a change to that one.
inline constexpr double keystripButtonWidthLarge = 144;
// Equal to the Done button's width, which DlmKeystripUtilities.cpp keeps as a constant of its own.
// To keep them equal, change both.
inline constexpr double keystripButtonWidthEscape = 64;
inline constexpr double keystripButtonGroupSpacingSmall = 8;
inline constexpr double keystripStackViewSpacingSmall = 8;
inline constexpr double keystripStackViewSpacingNexword = 2;
// Equals three small buttons with two small gaps: 3 × 30 + 2 × 8 = 106. The sum is not computed
// here, so a new button width or spacing calls for a new number.
inline constexpr double keystripStackViewWidthIcon = 106;
// Equals three medium buttons with two small gaps: 3 × 72 + 2 × 8 = 232.
inline constexpr double keystripStackViewWidthStandard = 232;
// Equals three large buttons with two gaps of the narrower spacing: 3 × 144 + 2 × 2 = 436.
inline constexpr double keystripStackViewWidthNexword = 436;
inline constexpr double DlmReminderTimeTrackHourWidth = 64;
// About 1.07 points, as the hour width is a double and the division keeps its fraction. A quarter
// of an hour thus takes 16 points.
inline constexpr double DlmReminderTimeTrackMinuteWidth = DlmReminderTimeTrackHourWidth / 60;
inline constexpr double DlmReminderTimeTrackDividerWidth = 1;

}
