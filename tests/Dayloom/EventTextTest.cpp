/*
 * Turns an event into text in the different formats and compares the result, or parts of it, with
 * what is expected. Plain text and HTML come back as a string, the mail body and rich text as an
 * attributed string, and the fixture's two helpers unpack the one or the other. They read the
 * fixture's event, so a test changes or replaces that member before it calls them.
 */
#include "Dayloom/PnEventText.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Format = DlmEventTextFormat;

class EventText : public testing::Test, public StoreFixture {
protected:
    std::string text(Format format, bool showURI = false) const
    {
        // std::get throws if the format gives the other kind of text, so a wrong kind fails the
        // test too.
        return std::get<std::string>(textRepresentationWithFormat(*event, format, showURI));
    }

    UxAttributedString attributedText(Format format) const
    {
        return std::get<UxAttributedString>(textRepresentationWithFormat(*event, format));
    }

    Ref<PnEvent> event = newEvent("Lunch");
};

TEST_F(EventText, TheScheduleEndsOnTheLastDayAndNamesItOnlyWhenItIsAnother)
{
    UxTimeZone::setDefaultTimeZone(zoneNamed("Europe/Berlin"));
    // An all-day event ends at the midnight after its last day, so 30 December to 1 January reads
    // as ending on 31 December. In Berlin, 29 March 2026 has 23 hours: going back 24 hours from
    // its end would arrive at 23:00 on the 28th and name the wrong day.
    const struct {
        const char* start;
        const char* end;
        bool isAllDay;
        std::string schedule;
    } cases[] = {
        {"2026-06-10 12:00", "2026-06-10 13:00", false, "Jun 10, 2026, 12:00 PM to 1:00 PM"},
        {"2026-06-10 22:00", "2026-06-11 01:00", false, "Jun 10, 2026, 10:00 PM to Jun 11, 2026, 1:00 AM"},
        {"2026-01-31", "2026-02-01", true, "Jan 31, 2026"},
        {"2026-03-29", "2026-03-30", true, "Mar 29, 2026"},
        {"2026-12-30", "2027-01-01", true, "Dec 30, 2026 to Dec 31, 2026"},
    };
    for (const auto& [start, end, isAllDay, schedule] : cases) {
        event = newEvent("Lunch", start, end);
        event->setAllDay(isAllDay);
        EXPECT_EQ(text(Format::PlainText), "Lunch\nScheduled: " + schedule + '\n');
    }
}

TEST_F(EventText, EachFormatHoldsItsOwnParts)
{
    // Without an end there is no line for the schedule, which keeps dates out of the expected
    // texts.
    event->setEndDate(std::nullopt);
    event->setLocation("Atrium, floor 2");
    event->setURL(UxURL::withString("https://a.org"));
    event->setNotes("Bring soup");
    // Two of the four are missing from the list of invitees: the one named like the start of the
    // location and the one without a name. Cy has no mail address, so rich text shows the bare
    // name.
    for (const auto& attendee :
        {person("Ben"), person("Atrium"), PnAttendee::attendeeWithNameEmailAddress({}, "x@a.org"),
            PnAttendee::attendeeWithNamePhoneNumber("Cy", "2025550143")})
        event->addAttendee(attendee);

    const std::string head = "Lunch\nLocation: Atrium, floor 2\n";
    EXPECT_EQ(text(Format::PlainText), head);
    EXPECT_EQ(
        attributedText(Format::EmailBody).string(), "\n\n\n" + head + "https://a.org\nInvitees: Ben, Cy\nBring soup");
    // A number without a format of its own gives an empty result instead of an error.
    EXPECT_EQ(textRepresentationWithFormat(*event, Format{4}), DlmEventText());

    const auto rich = attributedText(Format::RichText);
    EXPECT_EQ(rich.string(), head + "https://a.org\nInvitees: Ben <ben@example.org>, Cy\nBring soup");
    const auto lookOf = [&](const char* part) { return rich.attributesAtIndex(rich.string().find(part)); };
    EXPECT_EQ(lookOf("Lunch").font, UxFont::boldSystemFontOfSize(12));
    EXPECT_EQ(lookOf("https").link, "https://a.org");
    EXPECT_TRUE(lookOf("ben@").isUnderlined);
    // The bracket directly follows the address, so the underline and the link must have ended
    // there.
    EXPECT_EQ(lookOf(">"), UxTextAttributes{.font = UxFont::systemFontOfSize(12)});
}

TEST_F(EventText, NothingInAnInvitationBecomesMarkupOrARunnableLink)
{
    event->setEndDate(std::nullopt);
    // The space and line break around the title are dropped, and its brackets are escaped.
    event->setTitle(" <img src=x>\n");
    event->setLocation("<i>R&D");
    event->setNotes("\"</b>");
    // The address stands both in a quoted attribute and as visible text, so its quotes and
    // ampersand have to be escaped in both places.
    event->setURL(UxURL::withString("https://a.org/?a='1'&b"));
    EXPECT_EQ(text(Format::HTML, true),
        "<b><a href = \"tempix://occurrence/" + event->eventOccurrenceID()
            + "?method=show&amp;options=more\">&lt;img src=x&gt;</a></b><br />Location: &lt;i&gt;R&amp;D<br />"
              "<a href=\"https://a.org/?a=&#39;1&#39;&amp;b\">https://a.org/?a=&#39;1&#39;&amp;b</a><br />"
              "&quot;&lt;/b&gt;<br />");

    // Schemes ignore case, so the mixed spelling must be recognized as well. The title is no link
    // without showURI, so an "<a" could come only from this address, which stays in the text
    // unlinked.
    event->setURL(UxURL::withString("JavaScript:alert(1)"));
    EXPECT_EQ(text(Format::HTML).find("<a"), std::string::npos);
    const auto rich = attributedText(Format::RichText);
    EXPECT_FALSE(rich.attributesAtIndex(rich.string().find("JavaScript")).link);
}

}
}
