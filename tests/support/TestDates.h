#pragma once

#include "basework/dates/UxTimeZone.h"

#include <iosfwd>

namespace dayloom {

/// A zone that is known to exist.
UxTimeZone zoneNamed(std::string_view name);
/// The moment at which clocks in the zone read "2026-06-10", "2026-06-10 12:30" or "2026-06-10 12:30:15".
UxDate dateAt(std::string_view text, const UxTimeZone& zone = UxTimeZone::defaultTimeZone());
/// The reverse, as "2026-06-10 12:30".
std::string clockText(UxDate date, const UxTimeZone& zone = UxTimeZone::defaultTimeZone());

void PrintTo(const UxDate& date, std::ostream* stream);
void PrintTo(const UxTimeZone& zone, std::ostream* stream);

}
