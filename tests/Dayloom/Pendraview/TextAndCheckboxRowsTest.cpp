/*
 * Puts five small rows into the header of one inspector and works them by typing, dropping,
 * hovering and toggling, then compares the control, the event in memory and the committed copy.
 * The rows fill their controls from the event and write each change back to it, and a commit is a
 * separate, later step. Each call of show() builds a new inspector, so a setting changed during a
 * test counts from the next call on. The last test uses the full event inspector instead, to
 * follow its summary line for new events.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUILabeledCheckboxGadget.h"
#include "Dayloom/Pendraview/PnUILabledTextFieldGadget.h"
#include "Dayloom/Pendraview/PnUISingleTextFieldGadget.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "basework/UxRunLoop.h"
#include "paneforge/accessibility/UxAccessibilityElement.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// The event's location, as nothing but a field; Return commits.
struct LocationLine : PnUISingleTextFieldGadget {
    std::string placeholderText() const override { return "Where"; }
    // Plain text is the one type the row claims, which is what lets it take the text drops in the
    // tests below.
    std::vector<std::string> claimedPboardTypes() const override { return {std::string(UxStringPboardType)}; }
    bool shouldDisplay() const override { return true; }
    // Changes the event in memory only; the store has the new location after Return.
    void updateEvent() override { event()->setLocation(textField()->stringValue()); }
    void updateWithChanges(const PnChangeSummary* changes) override
    {
        // The base class goes first, so that the location set below is what the field ends up
        // showing.
        PnUISingleTextFieldGadget::updateWithChanges(changes);
        if (event())
            textField()->setStringValue(event()->location().value_or(""));
    }
};

/// The event's notes in a labeled row, where Return starts a new line.
struct NotesRow : PnUILabledTextFieldGadget {
    std::optional<std::string> labelString() const override { return "note"; }
    std::optional<std::string> placeholderString() const override { return "Notes"; }
    bool shouldDisplay() const override { return true; }
    void updateWithChanges(const PnChangeSummary*) override
    {
        if (event())
            textField()->setStringValue(event()->notes().value_or(""));
    }
    void controlTextDidChange(const UxTextNotification&) override
    {
        // The text has to be in the event before the partial change is saved, or the save would
        // miss the latest keystroke.
        event()->setNotes(textField()->stringValue());
        savePartialChange();
    }
};

/// Whether the event lasts all day.
struct AllDayBox : PnUILabeledCheckboxGadget {
    std::optional<std::string> labelString() const override { return "all-day"; }
    bool shouldDisplay() const override { return true; }
    // Without an event the box is neither checked nor open to a click, and the null test comes
    // first so that nothing is read through it.
    bool isChecked() const override { return event() && event()->isAllDay(); }
    bool canBeChecked() const override { return event() && event()->isEditable(); }
    // Reads the box after the click has switched it, so the event takes over the new state.
    void updateEvent() override { event()->setAllDay(checkbox()->isOn()); }
};

/// The kind itself, which has nothing to say.
struct BareBox : PnUILabeledCheckboxGadget {
    bool shouldDisplay() const override { return true; }
};

/// A summary in two colours, with a plain form beside it.
struct TwoColourLine : PnUISummaryGadget {
    bool shouldDisplay() const override { return true; }
    // Differs from the coloured text on purpose, so that a test can tell which of the two forms is
    // shown. The coloured one wins.
    std::optional<std::string> summaryString() const override { return "plain"; }
    std::optional<UxAttributedString> attributedSummaryString() const override
    {
        UxAttributedString text("Every day at 9");
        // The range starts at 6 and is 3 long, which covers "day" in "Every day at 9".
        text.addAttributes({.foregroundColor = UxColor::systemRedColor()}, {6, 3});
        return text;
    }
};

struct RowsInspector : PnViewController {
    void init(Ref<PnViewControllerSettings> settings)
    {
        // The base class has to be set up before the rows are made with this controller and added
        // to its header.
        PnViewController::init(std::move(settings));
        location = make<LocationLine>(refTo(this));
        notes = make<NotesRow>(refTo(this));
        // Otherwise the row takes its whole height and the body scrolls instead.
        notes->setGadgetScrollsOutsideMainScrollArea(true);
        allDay = make<AllDayBox>(refTo(this));
        bare = make<BareBox>(refTo(this));
        summary = make<TwoColourLine>(refTo(this));
        headerContainer()->addSubitems({location, notes, allDay, bare, summary});
    }

    Ref<LocationLine> location;
    Ref<NotesRow> notes;
    Ref<AllDayBox> allDay;
    Ref<BareBox> bare;
    Ref<TwoColourLine> summary;
};

struct TextAndCheckboxRows : testing::Test, InspectorFixture {
    // Replaces the inspector, so rows fetched from an earlier one no longer belong to what is
    // shown. The layout at the end makes the frames fit to be measured.
    void show(const Ref<PnEvent>& event)
    {
        inspector = showInspector<RowsInspector>(event);
        window->layoutIfNeeded();
    }

    Ref<RowsInspector> inspector;
};

TEST_F(TextAndCheckboxRows, ASingleFieldSavesEachKeystrokeAndReturnCommits)
{
    const auto event = storedEvent("Lunch");
    show(event);
    const auto field = inspector->location->textField();
    EXPECT_EQ(field->cell()->placeholderAttributedString().string(), "Where");
    user.click(field);
    user.type("Rosa's");
    EXPECT_EQ(event->location(), "Rosa's");
    // The keystrokes have reached the event, yet the store still has no location until Return is
    // pressed.
    EXPECT_EQ(committed(event)->location(), std::nullopt);

    user.press(Key::Return);
    EXPECT_FALSE(field->currentEditor()) << "editing has ended";
    EXPECT_EQ(committed(event)->location(), "Rosa's");
}

TEST_F(TextAndCheckboxRows, ALabeledFieldTakesNewLinesGrowsToTenAndAHalfLinesAndThenScrolls)
{
    const auto event = storedEvent("Lunch");
    show(event);
    const auto row = inspector->notes;
    EXPECT_EQ(row->textField()->cell()->placeholderAttributedString().string(), "Notes");
    // The limit is ten and a half of these lines plus 2. With a default line height of 16, that is
    // 17 * 10.5 + 2 = 180.5.
    const double lineHeight = inspector->gadgetFont().defaultLineHeight() + 1;
    EXPECT_NEAR(row->maxHeight(), lineHeight * 10.5 + 2, 0.01);

    user.click(row->textField());
    user.type("one");
    // The top of the label is taken in window coordinates, because the row itself grows and its
    // own coordinates would hide a shift.
    const auto labelTop = row->label()->convertRectToView(row->label()->bounds(), nullptr).maxY();
    // Measured while the notes have a single line, as the height that the second line must exceed.
    const double oneLine = row->view()->frame().height;
    user.press(Key::Return);
    user.type("two");
    window->layoutIfNeeded();
    EXPECT_EQ(event->notes(), "one\ntwo");
    EXPECT_EQ(committed(event)->notes(), std::nullopt) << "Return did not commit";
    EXPECT_GT(row->view()->frame().height, oneLine);

    // Together with "one" and "two" this makes 22 lines, well over the ten and a half that fit.
    for (int line = 0; line < 20; ++line) {
        user.press(Key::Return);
        user.type("more");
    }
    window->layoutIfNeeded();
    EXPECT_LE(row->view()->frame().height, row->maxHeight() + 0.5);
    // The field is taller than the limit while its row is not, so the rest of the text can only be
    // reached by scrolling.
    EXPECT_GT(row->textField()->frame().height, row->maxHeight());
    EXPECT_NEAR(row->label()->convertRectToView(row->label()->bounds(), nullptr).maxY(), labelTop, 0.5)
        << "the label stays beside the first line";
}

TEST_F(TextAndCheckboxRows, DroppedTextReplacesTheFieldOnlyWhereItCanBeEdited)
{
    const auto event = storedEvent("Lunch");
    event->setLocation("Rosa's");
    stored(event);
    show(event);
    const auto row = inspector->location;
    // Each drop gets a fresh pasteboard, so no text is left over from the one before.
    const auto load = [](std::string text) {
        const auto pasteboard = make<UxPasteboard>();
        pasteboard->setString(text);
        return pasteboard;
    };
    // An empty text is refused and does not clear the field.
    EXPECT_FALSE(user.drop(row->view(), load("")));
    EXPECT_EQ(row->textField()->stringValue(), "Rosa's");

    EXPECT_TRUE(user.drop(row->view(), load("Harbour Café")));
    // The dropped text takes the place of "Rosa's" and is not added to it.
    EXPECT_EQ(row->textField()->stringValue(), "Harbour Café");
    EXPECT_EQ(event->location(), "Harbour Café");
    EXPECT_THAT(host->calls, testing::Contains("didSaveItem"));

    // The setting is read by the inspector built on the next line; the one already on show is not
    // used again.
    settings->isReadOnly = true;
    show(storedEvent("Dinner"));
    EXPECT_FALSE(user.drop(inspector->location->view(), load("Harbour Café")));
    EXPECT_EQ(inspector->location->textField()->stringValue(), "");
    EXPECT_FALSE(inspector->location->textField()->isEditable());
}

TEST_F(TextAndCheckboxRows, AShownObjectIsForgottenAtOnceWhenAnotherComes)
{
    const auto event = storedEvent("Lunch");
    event->setLocation("Rosa's");
    stored(event);
    show(event);
    // Only this row gets the other event, and no update is asked for. "Dinner" has no location, so
    // any text left in the field would be that of "Lunch".
    inspector->location->setObject(storedEvent("Dinner"));
    EXPECT_EQ(inspector->location->textField()->stringValue(), "");
}

TEST_F(TextAndCheckboxRows, ACheckboxSavesEachToggleAndIsLockedWhenReadOnlyOrWithoutARule)
{
    const auto event = storedEvent("Lunch");
    show(event);
    const auto box = inspector->allDay->checkbox();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(inspector->bare->checkbox()->isEnabled());
    user.click(box);
    EXPECT_TRUE(event->isAllDay());
    EXPECT_THAT(host->calls, testing::Contains("didSaveItem"));
    // The toggle is saved to the event and told to the host, but not committed.
    EXPECT_FALSE(committed(event)->isAllDay());

    settings->isReadOnly = true;
    const auto allDay = newEvent("Holiday");
    allDay->setAllDay(true);
    show(stored(allDay));
    // Read-only locks the box but must not hide its state, hence an event that lasts all day from
    // the start.
    EXPECT_TRUE(inspector->allDay->checkbox()->isOn());
    EXPECT_FALSE(inspector->allDay->checkbox()->isEnabled());
}

TEST_F(TextAndCheckboxRows, AHoverGivesBackTheColourThatTheFieldHadBefore)
{
    show(storedEvent("Lunch"));
    const auto field = inspector->location->textField();
    const auto own = UxColor::systemRedColor();
    field->setTextColor(own);
    inspector->location->setActiveKeyboardHover(true);
    EXPECT_EQ(field->textColor(), PnViewController::hyperlinkBlue());
    // The second call comes while the field is already blue. If it noted the current colour as the
    // one to restore, the field would stay blue after the hover.
    inspector->location->setActiveKeyboardHover(true);
    inspector->location->setActiveKeyboardHover(false);
    EXPECT_EQ(field->textColor(), own);
}

TEST_F(TextAndCheckboxRows, ASummaryShowsItsColoursExceptWhileHoveredWhenItIsAllLinkColoured)
{
    show(storedEvent("Lunch"));
    const auto field = inspector->summary->textField();
    // Index 7 is the "a" of "day", inside the red range.
    const auto colourOfDay = [&] { return field->attributedStringValue().attributesAtIndex(7).foregroundColor; };
    EXPECT_EQ(field->stringValue(), "Every day at 9");
    EXPECT_EQ(colourOfDay(), UxColor::systemRedColor());
    EXPECT_EQ(field->accessibilityAttributeValue(UxAccessibilityAttribute::Description),
        UxAccessibilityValue(std::string("Every day at 9")));

    inspector->summary->setActiveKeyboardHover(true);
    EXPECT_EQ(field->stringValue(), "Every day at 9");
    // The red of the range would cover the field's link colour, so it has to be gone during the
    // hover and back afterwards.
    EXPECT_NE(colourOfDay(), UxColor::systemRedColor());
    EXPECT_EQ(field->textColor(), PnViewController::hyperlinkBlue());
    inspector->summary->setActiveKeyboardHover(false);
    EXPECT_EQ(colourOfDay(), UxColor::systemRedColor());
}

struct SummaryLines : testing::Test, InspectorFixture {
    // Searches the direct items of the date and time section without asking whether they are
    // shown, since the test also needs the line while it is hidden. Null means that there is none.
    Ref<PnUINewEventSummaryGadget> newEventLine() const
    {
        for (const auto& item : inspector->dateTimeContainer()->subItems()) {
            if (auto line = as<PnUINewEventSummaryGadget>(item))
                return line;
        }
        return nullptr;
    }

    Ref<PnEventViewController> inspector;
};

TEST_F(SummaryLines, ANewEventIsOfferedWhatItLacksUntilItOpensIsSavedOrIsReadOnly)
{
    const auto fresh = newEvent("Lunch");
    inspector = showInspector<PnEventViewController>(fresh);
    const auto line = newEventLine();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->shouldDisplay());
    EXPECT_EQ(line->textField()->stringValue(), "Add Alert, Repeat, or Travel Time");
    EXPECT_EQ(line->textField()->textColor(), PnViewController::placeholderTextColor());
    EXPECT_FALSE(line->textField()->isEditable() || line->textField()->isSelectable());

    // The text field itself plays the button for accessibility, so the press is sent to it.
    const auto button = line->textField();
    EXPECT_FALSE(button->accessibilityIsIgnored());
    EXPECT_EQ(button->accessibilityAttributeValue(UxAccessibilityAttribute::Description),
        UxAccessibilityValue(std::string("Add Alert, Repeat, or Travel Time")));
    EXPECT_TRUE(button->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_TRUE(inspector->dateTimeContainer()->isExpanded());
    EXPECT_FALSE(line->shouldDisplay());
    EXPECT_TRUE(button->accessibilityIsIgnored()) << "not announced in an open section";
    // The press still reports success in an open section, but it only ever opens, so the section
    // does not close again.
    EXPECT_TRUE(button->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_TRUE(inspector->dateTimeContainer()->isExpanded()) << "a second press changes nothing";

    inspector->dateTimeContainer()->setExpanded(false);
    // Gives the collapse time to finish before the line is asked whether it shows again.
    user.wait(1);
    EXPECT_TRUE(line->shouldDisplay());
    // The section is still collapsed here, so it is the commit alone that hides the line.
    inspector->commitObject();
    EXPECT_FALSE(line->shouldDisplay()) << "no longer new";

    settings->isReadOnly = true;
    inspector = showInspector<PnEventViewController>(newEvent("Dinner"));
    // This event is new and its section has not been opened, which leaves read-only as the reason
    // for hiding the line.
    EXPECT_FALSE(newEventLine()->shouldDisplay());
}

}
}
