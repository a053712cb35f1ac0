/*
 * Types, drops and clears text in an event's URL and notes fields and compares what the event
 * stores with what the inspector then shows. Each test puts an event or a reminder in the store,
 * opens an inspector on it and works through the fields. The stored value and the shown text may
 * differ on purpose, as with escapes or link titles, so they are checked separately. Account and
 * store settings are changed before the inspector is opened.
 */
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/gadgets/PnUINoteGadget.h"
#include "Dayloom/gadgets/PnUIURLGadget.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct NotesAndURL : testing::Test, InspectorFixture {
    // A missing URL leaves the event without one, while the notes are always set, to nothing by
    // default. An empty string for the notes is therefore a case of its own, which the summary
    // test uses.
    Ref<PnEvent> eventWith(std::optional<std::string> url, std::optional<std::string> notes = {})
    {
        const auto event = newEvent("Review");
        if (url)
            event->setURL(UxURL::withString(*url));
        event->setNotes(notes);
        return stored(event);
    }

    // Replaces the current inspector, so urlField, notesField and storedURL refer to the event
    // shown last. None of them may be used before the first call.
    void show(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(event);
        window->layoutIfNeeded();
    }

    Ref<PnUIResizingTextField> urlField() const { return as<PnUIURLGadget>(inspector->urlGadget())->textField(); }
    Ref<PnUIResizingTextField> notesField() const { return as<PnUINoteGadget>(inspector->notesGadget())->textField(); }
    // Reads the event itself rather than the field. The word "none" stands for no URL, which lets
    // the tables below compare plain strings.
    std::string storedURL() const
    {
        const auto url = inspector->event()->URL();
        return url ? url->absoluteString() : "none";
    }

    // Selects the whole text first so that typing replaces it. Empty text needs Backspace, because
    // typing nothing would leave the selected text in place.
    void retype(const Ref<PnUIResizingTextField>& field, std::string_view text)
    {
        user.click(field);
        user.press('a', Ctrl);
        if (text.empty())
            user.press(Key::Backspace);
        else
            user.type(text);
    }

    Ref<PnEventViewController> inspector;
};

TEST_F(NotesAndURL, ATypedAddressIsStoredWithItsEscapesAndShownWithoutThem)
{
    // The outer spaces are dropped and the inner one becomes %20, while escapes that were typed
    // stay as they are: %2F does not turn into %252F. A phone number becomes a tel address, of
    // which just the scheme is checked. An empty last column means that the shown text is not
    // compared.
    const struct {
        std::string typed;
        std::string stored;
        std::string shownAfterwards;
    } cases[] = {
        {"  example.org/a b  ", "example.org/a%20b", "example.org/a b"},
        {"https://x.example/?next=a%2Fb%26c", "https://x.example/?next=a%2Fb%26c", "https://x.example/?next=a%2Fb%26c"},
        {"https://x.example/a%20b", "https://x.example/a%20b", "https://x.example/a b"},
        {"https://x.example/caf\u00e9#top", "https://x.example/caf%C3%A9#top", "https://x.example/caf\u00e9#top"},
        {"+1 555 010 0199", "tel:+15550100199", ""},
        {"", "none", ""},
    };
    for (const auto& [typed, stored, shown] : cases) {
        SCOPED_TRACE(typed);
        // Starting from an old address makes the empty case a real removal rather than a field
        // that was blank all along.
        show(eventWith("https://old.example/"));
        retype(urlField(), typed);
        if (stored.starts_with("tel:")) {
            EXPECT_EQ(inspector->event()->URL()->scheme(), "tel");
        } else {
            EXPECT_EQ(storedURL(), stored);
        }

        // Ends the editing before the refresh, so that the field shows the stored address in its
        // display form instead of the text being typed.
        window->makeFirstResponder(nullptr);
        inspector->updateAllContainers();
        if (!shown.empty()) {
            EXPECT_EQ(urlField()->stringValue(), shown);
        }
    }
}

// Decoding is for display and must never change the address when the text is read back. Shown as
// %20, the escape %2520 would be stored as a space; a decoded %26 would split the query in two;
// and %E2%80%8B is a zero-width space that nobody could see.
TEST_F(NotesAndURL, AnAddressShowsDecodedOnlyWhereItWouldBeStoredTheSameAgain)
{
    for (const auto address : {"https://x.example/?next=a%2Fb%26c", "https://x.example/a%20b%2520c",
             "https://x.example/%E2%80%8Bhidden", "https://x.example/a%2Bb?q=%3D"}) {
        SCOPED_TRACE(address);
        show(eventWith(address));
        user.click(urlField());
        user.press(Key::End);
        // Adding a letter and deleting it leaves the text as it was but makes the field store what
        // it shows, which is the round trip under test.
        user.type("x");
        user.press(Key::Backspace);
        EXPECT_EQ(storedURL(), address);
    }
}

TEST_F(NotesAndURL, ANewURLReplacesTheMailLinkThatTheFieldShows)
{
    const std::string mail = "inkpost://message/%3C1@example.org%3E";
    show(eventWith(mail));
    EXPECT_EQ(urlField()->stringValue(), "Show in Inkpost\u2026");
    // Writes the field back with no edit made. The link must be kept, not replaced by the title
    // displayed in its place.
    as<PnUIURLGadget>(inspector->urlGadget())->updateEvent();
    EXPECT_EQ(storedURL(), mail) << "the title stands for the link it shows";

    const auto load = make<UxPasteboard>();
    load->writeURLs({*UxURL::withString("https://dropped.example/a%2Fb")});
    EXPECT_TRUE(user.drop(urlField(), load));
    EXPECT_EQ(storedURL(), "https://dropped.example/a%2Fb");

    const auto event = inspector->event();
    event->setURL(UxURL::withString(mail));
    inspector->updateAllContainers();
    EXPECT_EQ(urlField()->stringValue(), "Show in Inkpost\u2026");
    // The event changes behind the field's back. After the refresh, the write-back below must
    // store the new address and not the mail link that the title stood for a moment ago.
    event->setURL(UxURL::withString("https://from.elsewhere/"));
    inspector->updateAllContainers();
    EXPECT_EQ(urlField()->stringValue(), "https://from.elsewhere/");
    as<PnUIURLGadget>(inspector->urlGadget())->updateEvent();
    EXPECT_EQ(storedURL(), "https://from.elsewhere/");
}

TEST_F(NotesAndURL, NotesThatAreWhollyAnApplicationLinkAreEditedAsThemselves)
{
    show(eventWith(std::nullopt, "inkpost://message/1"));
    EXPECT_EQ(notesField()->attributedStringValue().string(), "Show in Inkpost\u2026");
    // Clicking swaps the title for the real text, so End and a typed 2 extend message/1 to
    // message/12. An edit of the title itself would have overwritten the link.
    user.click(notesField());
    user.press(Key::End);
    user.type("2");
    EXPECT_EQ(inspector->event()->notes(), "inkpost://message/12");

    retype(notesField(), "");
    EXPECT_FALSE(inspector->event()->notes()) << "the store keeps no empty notes";
}

// With one part present, the summary offers the others. Once there are notes and a URL, no offer
// is left, even though there are still no attachments. A newly opened inspector starts over, and
// empty notes count as missing.
TEST_F(NotesAndURL, TheSummaryOffersWhatIsMissingUntilTwoPartsHaveBeenThere)
{
    show(eventWith(std::nullopt, "Bring the samples"));
    EXPECT_TRUE(viewWithText(inspector->view(), "Add URL or Attachments"));

    inspector->event()->setURL(UxURL::withString("https://example.org/"));
    inspector->saveCompleteChange();
    EXPECT_FALSE(viewWithText(inspector->view(), "Add URL or Attachments"));
    EXPECT_FALSE(viewWithText(inspector->view(), "Add Notes or Attachments"));

    for (const auto& [notes, offer] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", "Add Notes, URL, or Attachments"}, {"x", "Add URL or Attachments"}}) {
        SCOPED_TRACE(notes);
        show(eventWith(std::nullopt, notes));
        EXPECT_TRUE(viewWithText(inspector->view(), offer));
    }
    // Where neither a URL nor attachments can be shown, the notes have a section of their own from the start.
    account->setCapabilities(account->capabilities() & ~PnSourceCapability::URLs);
    settings->disableAttachments = true;
    show(eventWith(std::nullopt));
    for (const auto* offer : {"Add Notes or URL", "Add Notes, URL, or Attachments", "Add Notes or Attachments"})
        EXPECT_FALSE(viewWithText(inspector->view(), offer)) << offer;
    // The absence of an offer is not enough: the notes field must be in the window, with neither
    // itself nor a view above it hidden.
    EXPECT_TRUE(notesField()->window());
    EXPECT_FALSE(notesField()->isHiddenOrHasHiddenAncestor());
}

TEST_F(NotesAndURL, AReadOnlyEventsNotesCanBeSelectedButNotEditedAndNothingIsOffered)
{
    settings->isReadOnly = true;
    show(eventWith(std::nullopt, "Bring the samples"));
    EXPECT_TRUE(notesField()->isSelectable());
    EXPECT_FALSE(notesField()->isEditable());
    EXPECT_FALSE(viewWithText(inspector->view(), "Add URL or Attachments"));
}

TEST_F(NotesAndURL, AReminderNoteRowClearsToNoNotesAndIsLockedWhenReadOnly)
{
    // Calendar, title and notes are filled in before the reminder is stored. Both passes of the
    // loop then use this one reminder.
    const auto reminder = stored([&] {
        const auto made = PnReminder::reminderWithEventStore(store);
        made->setCalendar(list);
        made->setTitle("Renew passport");
        made->setNotes("Photos first");
        return made;
    }());
    for (const bool isReadOnly : {false, true}) {
        SCOPED_TRACE(isReadOnly);
        settings->isReadOnly = isReadOnly;
        const auto inspector = showInspector<PnReminderViewController>(reminder);
        const auto field = as<PnUIResizingTextField>(viewWithText(inspector->view(), "Photos first"));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->isEditable(), !isReadOnly);
        if (!isReadOnly) {
            retype(field, "");
            EXPECT_EQ(reminder->notes(), std::nullopt);
            // Puts the text back because the second, read-only pass finds the row by it.
            retype(field, "Photos first");
        }
    }
}

}
}
