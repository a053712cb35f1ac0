/*
 * Feeds an event inspector with very long, odd, invalid and malformed input, the way a user would
 * paste, type or drop it, and checks what ends up in the field and in the store. A test stores an
 * event, opens it with show, works on the fields through simulated input, calls commitObject and
 * reads the stored event back. Large notes are also timed for each keystroke.
 */
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/gadgets/PnUINoteGadget.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "basework/UxRunLoop.h"
#include "basework/UxString.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"

#include <ctime>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

// Repeats whole pieces until the text has at least the given number of bytes, so a character of
// several bytes is never cut, but the result may be longer. The 17 bytes of "Quarterly review "
// reach 10013 for 10000, which is why the caller trims that title. The piece must not be empty, or
// the loop would not end.
std::string repeated(std::string_view piece, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

// Invalid bytes do not survive the way to UTF-16 and back unchanged, so a text that returns
// identical was valid.
bool isValidUTF8(std::string_view text)
{
    return toUTF8(toUTF16(text)) == text;
}

struct HostileContent : testing::Test, InspectorFixture {
    /// With notes, so that they have a field of their own.
    Ref<PnEvent> eventWithNotes()
    {
        const auto event = newEvent("Plain");
        event->setNotes("Notes");
        return stored(event);
    }
    // Replaces the inspector, so fields have to be fetched again after this call. The layout gives
    // them their frames before the user clicks on them.
    void show(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(event, {320, 600});
        window->layoutIfNeeded();
    }
    Ref<DlmSuggestionsField> titleField() const { return inspector->titleGadget()->titleGadget()->textField(); }
    Ref<PnUIResizingTextField> notesField() const { return as<PnUINoteGadget>(inspector->notesGadget())->textField(); }

    /// Replaces what the field holds by the text, as a user who pastes it would.
    void paste(const Ref<UxView>& field, std::string_view text)
    {
        UxPasteboard::generalPasteboard()->clearContents();
        UxPasteboard::generalPasteboard()->setString(text);
        // The click gives the field the keyboard. Selecting everything first makes the paste
        // replace the old text instead of adding to it.
        user.click(field);
        user.press('a', Ctrl);
        user.press('v', Ctrl);
    }

    /// How long one character typed at the end of the field, or in its middle, takes, with its save, report, draft
    /// and repaint.
    double secondsPerKeystroke(const Ref<UxTextField>& field, bool inTheMiddle = false)
    {
        // The click also starts the editing that currentEditor depends on below.
        user.click(field);
        user.press(Key::End, Ctrl);
        // Laid out to its end, the text has its true height, and the field follows it at once.
        window->layoutIfNeeded();
        EXPECT_NEAR(
            field->frame().height, field->currentEditor()->usedSize().height, field->font().defaultLineHeight());
        // The range has no length, so it only places the cursor and the typed characters replace
        // nothing.
        if (inTheMiddle)
            field->currentEditor()->setSelectedRange({field->currentEditor()->attributedString().length() / 2, 0});
        // The clock starts after the layout above, so the first pass over a large text is not
        // charged to the keystrokes.
        const auto start = processorSeconds();
        constexpr int strokes = 5;
        for (int i = 0; i < strokes; ++i) {
            user.type("x");
            // Repainting after every character keeps several strokes from sharing one repaint,
            // which would make the average too low.
            window->displayIfNeeded();
        }
        return (processorSeconds() - start) / strokes;
    }

    /// The processor time that this process has used, in all its threads. Unlike the time on the wall, it does not
    /// grow while other programs have the processor.
    static double processorSeconds()
    {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    }

    Ref<PnEventViewController> inspector;
};

// A keystroke should feel immediate even in the largest texts. What it costs is counted, not how long a busy machine
// took to get round to it. The sanitizers slow everything down many times over, so only an optimised build is held to
// it, and they get smaller texts of the same shape.
constexpr double keystrokeBudget = 0.2;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool underSanitizers = true;
#else
constexpr bool underSanitizers = false;
#endif
// 65536 bytes under the sanitizers and 1048576 otherwise.
constexpr std::size_t largeText = underSanitizers ? 1 << 16 : 1 << 20;

TEST_F(HostileContent, PastedTextIsStoredUnchangedAndTypingStaysQuick)
{
    // The texts hold what a careless step would alter: markup and format directives that must stay
    // plain characters, marks that change the writing direction, and emoji or accents made of
    // several code points, which normalizing or cutting would change. The emoji notes use a
    // quarter of the size, 262144 bytes in a build without sanitizers.
    const struct {
        const char* name;
        std::string title;
        std::string notes;
    } cases[] = {
        {"long", repeated("Quarterly review ", 10000).substr(0, 10000),
            repeated("A line of the notes, with a few words in it.\n", largeText)},
        {"one paragraph", "Review", repeated("One paragraph of the notes that never ends, right ", largeText)},
        {"markup", "<b>Review</b> &amp; <script>alert(1)</script> %s %n {}",
            "<html><body>&lt;x&gt;</body></html>\n"
            "[link](https://example.org) **bold**"},
        {"right to left", "\u05e4\u05d2\u05d9\u05e9\u05d4 \u05e2\u05dd \u0633\u0627\u0631\u0627 10:30",
            "\u202e\u05e9\u05dc\u05d5\u05dd\u202c\n\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644"
            "\u0645"},
        {"emoji", "\U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA \u270B\U0001F3FD e\u0301",
            repeated("\U0001F600\U0001F680\u2764\uFE0F and a few words\n", largeText / 4)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto event = eventWithNotes();
        show(event);
        paste(titleField(), test.title);
        paste(notesField(), test.notes);
        for (const bool inTheMiddle : {true, false}) {
            const double keystroke = secondsPerKeystroke(notesField(), inTheMiddle);
            std::printf("A keystroke in the notes (%s, %s) takes %.1f ms\n", test.name, inTheMiddle ? "middle" : "end",
                keystroke * 1000);
            // The time is printed in any build but held to the budget only without the sanitizers.
            if (!underSanitizers) {
                EXPECT_LT(keystroke, keystrokeBudget) << "a keystroke in the notes takes " << keystroke * 1000 << " ms";
            }
            // Removes the five characters that secondsPerKeystroke typed, at the same place. The
            // two counts must agree, or the stored notes would differ from the pasted ones.
            for (int stroke = 0; stroke < 5; ++stroke)
                user.press(Key::Backspace);
        }

        inspector->commitObject();
        const auto read = committed(event);
        ASSERT_TRUE(read);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print the texts on failure, up to a
        // megabyte of them.
        EXPECT_TRUE(read->title() == test.title) << "the title changed on its way to the file";
        EXPECT_TRUE(read->notes() == test.notes) << "the notes changed on their way to the file";
        EXPECT_TRUE(titleField()->stringValue() == test.title);
    }
}

TEST_F(HostileContent, InvalidTextFromOutsideIsStoredAsValidText)
{
    // A sequence that breaks off, bytes that UTF-8 never uses, an encoded surrogate and an
    // overlong form. The last text needs its length of 10 spelled out, since a plain literal would
    // end at the zero byte after three characters.
    for (const std::string& bytes : {std::string("Caf\xc3"), std::string("\xff\xfe Review \xed\xa0\x80 \xc0\xaf"),
             std::string("Nul\0inside", 10)}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const auto event = eventWithNotes();
        show(event);
        paste(titleField(), bytes);
        paste(notesField(), bytes);
        inspector->commitObject();
        const auto read = committed(event);
        ASSERT_TRUE(read);
        // A title that is missing altogether counts as valid here. The last check asks more: the
        // field must show exactly what was stored.
        EXPECT_TRUE(isValidUTF8(read->title().value_or("")));
        EXPECT_TRUE(isValidUTF8(read->notes().value_or("")));
        EXPECT_EQ(read->title().value_or(""), titleField()->stringValue());
    }
}

TEST_F(HostileContent, TheFirstAndLastYearsAreShownAndStored)
{
    for (const auto& [start, end] :
        {std::pair{"0001-01-01 10:00", "0001-01-01 11:00"}, std::pair{"9999-12-31 22:00", "9999-12-31 23:00"}}) {
        SCOPED_TRACE(start);
        const auto event = storedEvent("Far away", start, end);
        show(event);
        user.click(titleField());
        user.press(Key::End);
        // Changes the title so that there is something to save. The tabs then move the focus on
        // through the inspector, and the dates must come out as they went in, at both ends of the
        // four-digit years.
        user.type(" still");
        for (int i = 0; i < 12; ++i)
            user.press(Key::Tab);
        window->displayIfNeeded();
        inspector->commitObject();
        const auto read = committed(event);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->title(), "Far away still");
        EXPECT_EQ(read->startDate(), dateAt(start));
        EXPECT_EQ(read->endDate(), dateAt(end));
    }
}

TEST_F(HostileContent, MalformedDropsChangeNothingAndBreakNothing)
{
    // Each load has a known type but broken contents: cards that never end or nest, text that is
    // no address, paths to nothing, and lists with the wrong kind of values in them.
    const std::pair<std::string_view, std::string> loads[] = {
        {UxVCardPboardType, "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL;TYPE=:\r\nFN:\xff\r\n"},
        {UxVCardPboardType, "BEGIN:VCARD\r\n" + repeated(" folded", 100000)},
        {UxVCardPboardType, "END:VCARD\r\nBEGIN:VCARD\r\nBEGIN:VCARD\r\nEMAIL:;;;\\\r\n"},
        {UxURLPboardType, "\x01\x02 not a url\n::::\n"},
        {UxFilenamesPboardType, "file:///nonexistent/\xff\n\n/../../etc/passwd"},
        {ZEBGroupPboardType, "[{\"GroupIdentifier\": 5, \"DisplayName\": []}, 7, null]"},
        {ZEBLocationPboardType, "{\"not\": \"an array\"}"},
        {ZEBResourcePboardType, "[\"\\u0000\", {\"TYPE\": \"room\"}]"},
        {DlmPasteboardTypeEvent, "\xde\xad\xbe\xef"},
    };
    const auto event = storedEvent("Review");
    show(event);
    for (const auto& [type, data] : loads) {
        SCOPED_TRACE(type);
        // The views are counted anew in each round, because a drop may add or remove some.
        for (std::size_t i = 0; i < visibleViewsIn(window->contentView()).size(); ++i) {
            // Lets work that the previous drop put off finish first. It may take views away, so
            // the list is fetched again afterwards and the index checked once more before use.
            UxRunLoop::runUntilIdle();
            const auto views = visibleViewsIn(window->contentView());
            if (i >= views.size())
                break;
            const auto view = views[i];
            // A fresh pasteboard for each view, so that nothing one target does to it reaches the
            // next.
            const auto load = make<UxPasteboard>();
            load->setData(data, type);
            user.drop(view, load);
        }
        EXPECT_TRUE(event->attendees().empty());
        EXPECT_TRUE(event->attachments().empty());
        EXPECT_EQ(event->title(), "Review");
    }
    // Saving at the end would also bring out a change that a drop had left waiting in the
    // inspector.
    inspector->commitObject();
    EXPECT_EQ(committed(event)->title(), "Review");
}

}
}
