#pragma once

#include "zebstore/ZebFreeBusyType.h"

#include <map>
#include <string>
#include <string_view>

namespace dayloom::ical {

/// The busy times that the VFREEBUSY components of an iCalendar text give, by the address of whom they describe
/// (the attendee, else the organizer), in lower case and without "mailto:". FREE periods and what cannot be read are
/// left out.
std::map<std::string, ZebFreeBusySpans> busyTimesInCalendarData(std::string_view data);

}
