#include "Dayloom/keystrip/DlmDayClock.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

/// A day's pieces must end within this of a plain day's end to be read by its clock.
constexpr double tolerance = 1;

}

DlmDayClock::DlmDayClock(const UxCalendar& calendar, UxDate dayStart)
    : _start(dayStart)
{
    // A day lasts from 23 to 25 hours, so a day and a half on lies within the next one.
    const auto next = calendar.startOfDayForDate(dayStart + 36 * 3600);
    _length = std::max(next - dayStart, 1.0);
    const auto zone = calendar.timeZone();
    _pieces = {{0, 0, 1}};
    double shift = 0;
    bool isRegular = true;
    for (auto change = zone.nextDaylightSavingTimeTransitionAfterDate(dayStart); change && *change < next && isRegular;
         change = zone.nextDaylightSavingTimeTransitionAfterDate(*change)) {
        const double elapsed = *change - dayStart;
        const double delta = zone.secondsFromGMTForDate(*change) - zone.secondsFromGMTForDate(*change - 1);
        if (delta > 0) {
            _pieces.push_back({elapsed, elapsed + shift + delta, 1});
        } else if (delta < 0) {
            // The hour before the change and the one after it read as the one hour that the clock shows twice.
            const double repeated = -delta;
            const double from = elapsed - repeated;
            const double to = elapsed + repeated;
            isRegular = from >= _pieces.back().elapsed && to <= _length;
            _pieces.push_back({from, from + shift, 0.5});
            _pieces.push_back({to, to + shift - repeated, 1});
        }
        shift += delta;
    }
    if (!isRegular || std::abs(_length + shift - nominalDayLength) > tolerance)
        _pieces = {{0, 0, nominalDayLength / _length}};
}

double DlmDayClock::nominalSecondsAt(UxDate date) const
{
    const double elapsed = std::clamp(date - _start, 0.0, _length);
    const auto piece = std::prev(std::upper_bound(_pieces.begin(), _pieces.end(), elapsed,
        [](double value, const Piece& candidate) { return value < candidate.elapsed; }));
    return piece->nominal + (elapsed - piece->elapsed) * piece->rate;
}

UxDate DlmDayClock::dateAtNominalSeconds(double seconds) const
{
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        const auto& piece = _pieces[index];
        const double end = index + 1 < _pieces.size() ? _pieces[index + 1].elapsed : _length;
        const double reached = piece.nominal + (end - piece.elapsed) * piece.rate;
        // Within the piece, or in the hour that was skipped after it.
        if (seconds < reached || index + 1 == _pieces.size() || seconds < _pieces[index + 1].nominal) {
            const double elapsed = piece.elapsed + std::max(seconds - piece.nominal, 0.0) / piece.rate;
            return _start + std::min(elapsed, end);
        }
    }
    return _start + _length;
}

}
