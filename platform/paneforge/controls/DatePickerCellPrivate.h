/*
 * Gives the date picker the calendar units from era to second as one mask, and tells literal text
 * from the elements that can be edited.
 */
#pragma once

#include "paneforge/controls/UxDatePickerCell.h"

namespace dayloom::datePicker {

using Kind = UxDatePickerCell::Element::Kind;

constexpr auto dateUnits = UxCalendarUnit::Era | UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day
    | UxCalendarUnit::Hour | UxCalendarUnit::Minute | UxCalendarUnit::Second;

/// The elements that typing and the arrows step through.
inline bool isEditableElement(const UxDatePickerCell::Element& element)
{
    return element.kind != Kind::Literal;
}

}
