/*
 * Writes a count of minutes as localized text, leaving the wording of non-zero lengths to
 * ZebTimeIntervalLocalization.
 */
#include "zebstore/ZEBDuration.h"

#include "basework/UxFormat.h"
#include "zebcore/ZebTimeIntervalLocalization.h"

#include <cstdlib>

namespace dayloom {

std::string ZEBDuration::humanReadableDescription(bool includeZero, bool abbreviate) const
{
    if (_minutes == 0)
        return includeZero ? stringWithFormat(localizedString("%ld minutes"), 0L) : std::string();
    // The formatter gets the length without its sign, in seconds: -90 minutes is passed as 5400,
    // and the "-" is put in front afterwards.
    const auto text = ZebTimeIntervalLocalization::localizedStringForInterval(
        std::labs(_minutes) * 60.0, abbreviate ? ZebTimeIntervalOptions::Abbreviated : ZebTimeIntervalOptions::None);
    return _minutes < 0 ? "-" + text : text;
}

}
