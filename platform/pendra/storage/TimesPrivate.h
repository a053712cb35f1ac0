#pragma once

#include "pendra/storage/FieldsPrivate.h"

// The dates of an item's record, and their two ways of being counted: as instants, or as readings of the clock.
namespace dayloom::pendra {

inline constexpr double secondsPerDay = 86400;
/// Days count from 1 January 1970, and stay within the years 1 to 9999.
inline constexpr int firstPossibleDay = -719162;
inline constexpr int lastPossibleDay = 2932896;

int dayOf(double seconds);

bool isFloating(const Record& item);
/// The zone on whose clocks the item's days begin: its own, or the default one when it floats.
UxTimeZone clockZone(const Record& item);
std::optional<UxDate> dateOf(const Record& item, field::Number time);
std::optional<double> clockReadingOf(const Record& item, field::Number time);

bool areDatesInverted(const Record& item);
/// These two cover the times, the zones and the all-day flag.
bool haveSameDates(const Record& a, const Record& b);
void takeDates(Record& item, const Record& other);

}
