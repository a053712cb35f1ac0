#include "SamplePeople.h"

#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxURL.h"
#include "basework/dates/UxCalendar.h"
#include "contacts/WqBookAccess.h"
#include "contacts/WqDivivuvOdor.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "paneforge/windows/UxWorkspace.h"
#include "preview/PvPreviewBubble.h"
#include "zeblink/ZebAgentLink.h"
#include "zeblink/ZebLocalDirectory.h"

namespace dayloom::demo {
namespace {

// The user's own address book: colleagues and friends, and one group of its own.
constexpr const char* bookCards = R"(BEGIN:VCARD
VERSION:3.0
UID:book-mira
FN:Mira Okafor
N:Okafor;Mira;;;
EMAIL;TYPE=work,pref:mira@example.org
EMAIL;TYPE=home:mira.okafor@example.net
TEL;TYPE=cell:+1 202 555 0117
END:VCARD
BEGIN:VCARD
VERSION:3.0
UID:book-jonas
FN:Jonas Weber
N:Weber;Jonas;;;
EMAIL;TYPE=work:jonas@example.org
END:VCARD
BEGIN:VCARD
VERSION:3.0
UID:book-lena
FN:Lena Park
N:Park;Lena;;;
EMAIL;TYPE=work:lena@example.org
END:VCARD
BEGIN:VCARD
VERSION:3.0
UID:book-tomas
FN:Tomas Silva
N:Silva;Tomas;;;
EMAIL;TYPE=work:tomas@example.org
END:VCARD
BEGIN:VCARD
VERSION:3.0
UID:book-sam
FN:Sam Rivera
N:Rivera;Sam;;;
EMAIL;TYPE=home:sam.rivera@example.net
TEL;TYPE=cell:+1 202 555 0188
END:VCARD
BEGIN:VCARD
VERSION:3.0
UID:book-noor
FN:Noor Haddad
N:Haddad;Noor;;;
TEL;TYPE=cell:+1 202 555 0164
END:VCARD
BEGIN:VCARD
VERSION:3.0
UID:book-amara
FN:Amara Cole
N:Cole;Amara;;;
EMAIL;TYPE=home:amara.cole@example.net
END:VCARD
BEGIN:VCARD
VERSION:4.0
UID:book-design
KIND:group
FN:Design Team
MEMBER:urn:uuid:book-mira
MEMBER:urn:uuid:book-lena
END:VCARD
)";

// What the work account's server knows beside the book: more colleagues, a team, rooms and a projector.
constexpr const char* directoryCards = R"(BEGIN:VCARD
VERSION:4.0
UID:dir-ada
FN:Ada Brennan
EMAIL:ada.brennan@example.org
END:VCARD
BEGIN:VCARD
VERSION:4.0
UID:dir-anil
FN:Anil Mehta
EMAIL:anil@example.org
END:VCARD
BEGIN:VCARD
VERSION:4.0
UID:dir-priya
FN:Priya Nair
EMAIL:priya@example.org
END:VCARD
BEGIN:VCARD
VERSION:4.0
UID:dir-council
KIND:group
FN:All Hands
EMAIL:all-hands@example.org
MEMBER:urn:uuid:dir-ada
MEMBER:urn:uuid:dir-anil
MEMBER:mailto:mira@example.org
END:VCARD
BEGIN:VCARD
VERSION:4.0
UID:dir-atrium
KIND:location
FN:Atrium
EMAIL:atrium@rooms.example.org
END:VCARD
BEGIN:VCARD
VERSION:4.0
UID:dir-studio
KIND:location
FN:Studio 2
EMAIL:studio2@rooms.example.org
END:VCARD
BEGIN:VCARD
VERSION:4.0
UID:dir-projector
KIND:device
FN:Projector (Boardroom)
EMAIL:projector@rooms.example.org
END:VCARD
)";

struct Busy {
    const char* address;
    double from;
    double to;
    ZebFreeBusyType type;
};

// Hours from the start of today; the events of the sample store lie around the same hours.
constexpr Busy busyTimes[] = {
    {"lena@example.org", 10.5, 12, ZebFreeBusyType::Busy},
    {"jonas@example.org", 9, 10, ZebFreeBusyType::Busy},
    {"tomas@example.org", 14, 18, ZebFreeBusyType::Unavailable},
    {"mira@example.org", 15, 16, ZebFreeBusyType::Tentative},
    {"priya@example.org", 10, 11, ZebFreeBusyType::Busy},
    {"atrium@rooms.example.org", 10, 12, ZebFreeBusyType::Busy},
    // The coming days, where other times for today's meetings are looked for.
    {"mira@example.org", 24 + 9, 24 + 12, ZebFreeBusyType::Busy},
    {"jonas@example.org", 24 + 14, 24 + 16, ZebFreeBusyType::Busy},
    {"mira@example.org", 48 + 13, 48 + 17, ZebFreeBusyType::Unavailable},
};

}

void feedSamplePeople(const std::string& bookFolder)
{
    // The samples' own file; cards the user adds go to files of their own beside it.
    writeToFileAtomically(bookCards, bookFolder + "/sample.vcf");
    WqDivivuvOdor::setSharedWqbook(make<WqDivivuvOdor>(bookFolder));

    const auto directory = make<ZebLocalDirectory>();
    directory->addContentsOfData(bookCards);
    directory->addContentsOfData(directoryCards);
    const auto today = UxCalendar::currentCalendar().startOfDayForDate(UxClock::now());
    for (const auto& [address, from, to, type] : busyTimes)
        directory->addBusySpans(address, {{{today + from * 3600, today + to * 3600}, type}});
    ZebAgentLink::agent()->setDirectory(directory);

    // A card that the library opens shows in a bubble over the window, in place of an address book application.
    UxWorkspace::setHandlerForScheme("wqbook", [](const UxURL& URL) {
        const auto book = WqDivivuvOdor::sharedWqbook();
        const auto identifier =
            removingPercentEncoding(URL.absoluteString().substr(std::string_view("wqbook://").size()));
        const auto person = identifier ? as<WqPerson>(book->recordForUniqueId(*identifier)) : nullptr;
        const auto card = person ? glancerURL(*book, *person) : std::nullopt;
        const auto window = UxApplication::keyWindow();
        if (!card || !window)
            return false;
        const auto bounds = window->contentView()->bounds();
        return PvPreviewBubble::presentBubbleForItem(
            *card, window, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 1, 1}, {}, UxRectEdge::MaxX);
    });
}

}
