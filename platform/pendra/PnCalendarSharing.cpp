/*
 * Posts a notification with the addresses of the sharees to invite again, one to a line. Sharees
 * that are null or have no URL are skipped, and without any address nothing is posted.
 */
#include "basework/UxNotificationCenter.h"
#include "basework/UxString.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnSharee.h"

namespace dayloom {

void PnCalendar::reinviteSharees(const std::vector<Ref<PnSharee>>& sharees)
{
    std::vector<std::string> addresses;
    for (const auto& sharee : sharees) {
        if (const auto URL = sharee ? sharee->URL() : std::nullopt)
            addresses.push_back(URL->absoluteString());
    }
    if (addresses.empty())
        return;
    UxNotificationCenter::defaultCenter().post(
        {PnCalendarReinviteShareesNotification, refTo(this), {{"addresses", joined(addresses, "\n")}}});
}

}
