/*
 * Checks how gadget rows behave inside small inspectors made for the purpose: rows that move from
 * a shared group to a section of their own, labelled rows lined up in a column, and a row composed
 * of two parts. The inspectors defined here build their rows in init(), so a test can adjust a row
 * between making the inspector and showing an object in it. Changes then come from typing, from a
 * second copy of the event saved to the store, or from a diff passed in by hand. The last tests
 * look at a single row's frame, its response to the pointer and the time zone it uses.
 */
#include "Dayloom/Pendraview/PnUICompositeGadget.h"
#include "Dayloom/Pendraview/PnUIIsolateableSingleViewGadget.h"
#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "Dayloom/UxDrawingAdditions.h"
#include "SectionedInspector.h"
#include "basework/UxRunLoop.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "zebcore/ZebLog.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using Text = std::function<std::optional<std::string>(const PnCalendarItem&)>;

/// One member of a group of twins, holding one text of the item.
struct TwinRow : PnUIIsolateableSingleViewGadget, DlmResizingTextFieldDelegate {
    void init(const Ref<PnViewController>& controller, PnChangeKey key, Text read)
    {
        PnUIIsolateableSingleViewGadget::init(controller);
        _key = key;
        _read = std::move(read);
        field = make<PnUIResizingTextField>(controller);
        // As the field's delegate, the row hears of each edit through controlTextDidChange().
        field->setUnownedZebDelegate(refTo(this));
        // The field is the row's only stop for the Tab key, so it is both the first and the last.
        setFirstKeyView(field);
        setLastKeyView(field);
    }

    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{_key}; }
    Ref<UxView> control() const override { return field; }
    // Without an item there is no data, and an absent text counts the same as an empty one. This
    // decides whether a twin shows in a read-only inspector.
    bool hasData() const override { return item() && !_read(*item()).value_or("").empty(); }
    bool wantsToDisplay() const override { return wants; }
    // Reads the item without testing for it, so it must run only while the row has one.
    void updateWithChanges(const PnChangeSummary*) override { field->setStringValue(_read(*item()).value_or("")); }
    void controlTextDidChange(const UxTextNotification&) override
    {
        // Typed text goes into the notes whatever text the row reads, so only the notes row is
        // meant to be typed into. The change is saved as partial, because the user may still be
        // typing.
        item()->setNotes(field->stringValue());
        savePartialChange();
    }

    Ref<PnUIResizingTextField> field;
    // Tests clear this before the inspector is shown, to make a member that asks for no place in
    // the group.
    bool wants = true;

private:
    PnChangeKey _key{};
    Text _read;
};

/// Notes, location and title in one section while they are empty, each in a section of its own once it holds text.
struct GroupedInspector : PnViewController {
    void init(Ref<PnViewControllerSettings> settings)
    {
        PnViewController::init(std::move(settings));
        const auto self = refTo(this);
        const std::vector<std::pair<PnChangeKey, Text>> texts{
            {PnChangedNotes, [](const auto& item) { return item.notes(); }},
            {PnChangedLocation, [](const auto& item) { return item.location(); }},
            {PnChangedTitle, [](const auto& item) { return item.title(); }},
        };
        group = make<PnUIGadgetContainer>(self);
        group->setCanBecomeKey(true);
        group->addSubitem(make<SummaryRow>(self, "Add Notes, Location or Title", std::nullopt));
        PnUIIsolateableSingleViewGadget::Group members;
        // Each text gets two rows, one in the group and one alone in its own section. The link
        // runs from the isolated row to the grouped one. The three vectors grow in step, so one
        // index stands for the same text in all of them.
        for (const auto& [key, read] : texts) {
            const auto grouped = make<TwinRow>(self, key, read);
            const auto isolated = make<TwinRow>(self, key, read);
            isolated->setLinkedGadget(grouped);
            const auto section = make<PnUIGadgetContainer>(self);
            section->addSubitem(isolated);
            group->addSubitem(grouped);
            groupedRows.push_back(grouped);
            isolatedRows.push_back(isolated);
            sections.push_back(section);
            members.push_back(grouped);
        }
        // This waits until every member exists, since each one is given the full list, itself
        // included.
        for (const auto& member : groupedRows)
            member->setGroupedGadgets(members);
        // The group goes in first, so the separate sections come after it in the body.
        bodyContainer()->addSubitem(group);
        for (const auto& section : sections)
            bodyContainer()->addSubitem(section);
    }

    bool isShown(std::size_t index) const
    {
        // A section must be listed exactly once among the displayed items and its view must not be
        // hidden; either condition alone is not enough.
        const auto& displayed = bodyContainer()->currentlyDisplayedItems();
        return std::ranges::count(displayed, sections[index]) == 1 && !sections[index]->view()->isHidden();
    }

    Ref<PnUIGadgetContainer> group;
    std::vector<Ref<TwinRow>> groupedRows;
    std::vector<Ref<TwinRow>> isolatedRows;
    std::vector<Ref<PnUIGadgetContainer>> sections;
};

// Indexes into groupedRows, isolatedRows and sections. They follow the order of the texts in
// GroupedInspector::init() and must change along with it.
constexpr std::size_t notes = 0, place = 1, title = 2;

struct GadgetKinds : testing::Test, InspectorFixture {
    template<class Inspector>
    Ref<Inspector> show(const Ref<PnObject>& object)
    {
        const auto inspector = make<Inspector>(settings);
        showInspector(inspector, object);
        return inspector;
    }

    void changeElsewhere(const Ref<PnEvent>& event, const std::function<void(PnEvent&)>& change)
    {
        // The change is made to a copy, not to the object the inspector holds, so the inspector
        // can learn of it only through the store. Running the loop until idle lets that news
        // arrive before the test goes on.
        const auto copy = committed(event);
        change(*copy);
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(copy->eventStore()->saveObject(copy));
        UxRunLoop::runUntilIdle();
    }
};

TEST_F(GadgetKinds, NotesFromElsewhereLeaveTheGroupForTheirOwnSection)
{
    // The title is empty too, so all three members start out in the group.
    const auto event = storedEvent("");
    const auto inspector = show<GroupedInspector>(event);
    EXPECT_FALSE(inspector->isShown(notes));
    EXPECT_FALSE(inspector->isShown(place));

    changeElsewhere(event, [](PnEvent& copy) { copy.setNotes("Bring the slides"); });
    EXPECT_TRUE(inspector->groupedRows[notes]->isDoneWithGrouping());
    EXPECT_FALSE(inspector->groupedRows[place]->isDoneWithGrouping());
    // The member leaving the group and its twin's section appearing are two sides of one step, and
    // the twin already holds the new text.
    EXPECT_TRUE(inspector->isShown(notes));
    EXPECT_EQ(inspector->isolatedRows[notes]->field->stringValue(), "Bring the slides");
    EXPECT_FALSE(inspector->isShown(place));

    // With two of three gone, the last does not stay alone.
    changeElsewhere(event, [](PnEvent& copy) { copy.setLocation("Atrium"); });
    for (const auto& member : inspector->groupedRows)
        EXPECT_TRUE(member->isDoneWithGrouping());
    EXPECT_TRUE(inspector->isShown(place));
    // The title is still empty, yet its section shows, because its member was released from the
    // group along with the others.
    EXPECT_TRUE(inspector->isShown(title));

    // A new object starts in the group again.
    inspector->setObject(storedEvent(""));
    for (const auto& member : inspector->groupedRows)
        EXPECT_FALSE(member->isDoneWithGrouping());
    EXPECT_FALSE(inspector->isShown(notes));
}

TEST_F(GadgetKinds, MemberLeavesOnlyOnceItsSectionCloses)
{
    const auto inspector = show<GroupedInspector>(storedEvent(""));
    // A click on the closed group opens it, and the wait gives it time to finish before the fields
    // are used.
    user.click(inspector->group->view());
    user.wait(0.3);
    ASSERT_TRUE(inspector->group->isExpanded());
    user.click(inspector->groupedRows[notes]->field);
    user.type("Agenda");
    // The row now holds text but stays where it is, so the field does not vanish while the user is
    // typing in it.
    EXPECT_FALSE(inspector->groupedRows[notes]->isDoneWithGrouping());
    EXPECT_FALSE(inspector->isShown(notes));

    // Closing the group is what releases the member. Its twin reads the same item and so shows the
    // typed text.
    inspector->group->setExpanded(false);
    user.wait(0.3);
    EXPECT_TRUE(inspector->groupedRows[notes]->isDoneWithGrouping());
    EXPECT_TRUE(inspector->isShown(notes));
    EXPECT_EQ(inspector->isolatedRows[notes]->field->stringValue(), "Agenda");
}

TEST_F(GadgetKinds, MemberThatWantsNoPlaceIsDoneAtOnce)
{
    auto inspector = make<GroupedInspector>(settings);
    // The rows exist as soon as the inspector is made, and the flag has to be cleared before the
    // event is shown, when the grouping is worked out.
    inspector->groupedRows[title]->wants = false;
    showInspector(inspector, storedEvent(""));
    EXPECT_TRUE(inspector->groupedRows[title]->isDoneWithGrouping());
    EXPECT_FALSE(inspector->groupedRows[notes]->isDoneWithGrouping());
    // Its twin, editable, follows the isolated rule and shows.
    EXPECT_TRUE(inspector->isShown(title));
}

TEST_F(GadgetKinds, ReadOnlyInspectorShowsOnlyTwinsWithData)
{
    settings->isReadOnly = true;
    const auto event = storedEvent("");
    event->setNotes("Bring the slides");
    // Stored a second time, so that the notes are part of what the store holds.
    stored(event);
    const auto inspector = show<GroupedInspector>(event);
    // Nothing can be added in a read-only inspector, so no grouped row shows, whether or not its
    // text is empty. The sections go by their data alone: only the notes have any.
    for (const auto& member : inspector->groupedRows)
        EXPECT_FALSE(member->shouldDisplay());
    EXPECT_TRUE(inspector->isShown(notes));
    EXPECT_FALSE(inspector->isShown(place));
    EXPECT_FALSE(inspector->isShown(title));
}

/// A row with a label and a field.
struct LabeledRow : PnUILabeledGadget {
    void init(const Ref<PnViewController>& controller, std::optional<std::string> name, bool showsWhenNotEditable)
    {
        // Both values are set before the base init() runs, so that labelString() and
        // shouldDisplayWhenNotEditable() already give the right answers to anything that asks
        // during it.
        _name = std::move(name);
        _showsWhenNotEditable = showsWhenNotEditable;
        PnUILabeledGadget::init(controller);
        field = UxTextField::labelWithString("value", controller->gadgetFont(), UxColor::labelColor());
        setFirstKeyView(field);
        setLastKeyView(field);
    }

    std::optional<std::string> labelString() const override { return _name; }
    Ref<UxView> control() const override { return field; }
    bool shouldDisplayWhenNotEditable() const override { return _showsWhenNotEditable; }
    // These two fixed widths, 5 and 100, come back as the last terms of the preferred width that
    // the label test expects.
    double pixelsBetweenLabelAndControl() const override { return 5; }
    double preferredControlWidth() const override { return 100; }

    Ref<UxTextField> field;

private:
    std::optional<std::string> _name;
    bool _showsWhenNotEditable = false;
};

struct LabeledInspector : PnViewController {
    void init(Ref<PnViewControllerSettings> settings, bool colons = true)
    {
        // Set ahead of the base init() and the rows, whose labels depend on it.
        _colons = colons;
        PnViewController::init(std::move(settings));
        const auto self = refTo(this);
        starts = make<LabeledRow>(self, "starts", false);
        zone = make<LabeledRow>(self, "time zone", true);
        nameless = make<LabeledRow>(self, std::nullopt, false);
        bodyContainer()->addSubitems({starts, zone, nameless});
    }
    bool labelWithColons() const override { return _colons; }
    std::optional<std::string> newPlaceholderTitleString() const override { return "New"; }

    Ref<LabeledRow> starts;
    Ref<LabeledRow> zone;
    Ref<LabeledRow> nameless;

private:
    bool _colons = true;
};

TEST_F(GadgetKinds, LabelsLineUpInOneColumnAsWideAsTheLongest)
{
    // The inspector is never shown: label texts and the longest label are settled while the rows
    // are being built.
    const auto inspector = make<LabeledInspector>(settings);
    EXPECT_EQ(inspector->starts->label()->stringValue(), "starts:");
    // A row without a name gets an empty label, not a lone colon.
    EXPECT_EQ(inspector->nameless->label()->stringValue(), "");
    EXPECT_EQ(inspector->longestLabel(), "time zone:");
    const auto colonless = make<LabeledInspector>(settings, false);
    EXPECT_EQ(colonless->starts->label()->stringValue(), "starts");

    const double width = UxTextWidth("time zone:", inspector->labelFont());
    // The column is never narrower than 72. The offset takes the text width as it is, while the
    // preferred width rounds it up and adds 8 before applying that minimum. A text 60.2 wide gives
    // 61 + 8 = 69, raised to 72, and 177 in all; one 70.5 wide gives 79 and 184.
    EXPECT_EQ(inspector->starts->rightLabelAlignmentOffset(), std::max(width, 72.0));
    EXPECT_EQ(inspector->starts->preferredWidth(), std::max(std::ceil(width) + 8, 72.0) + 5 + 100);

    // A label no wider than the stored one leaves it in place.
    inspector->updateLongestLabel("zone time:");
    inspector->updateLongestLabel("a");
    EXPECT_EQ(inspector->longestLabel(), "time zone:");
}

TEST_F(GadgetKinds, LabeledRowsShowInAnOpenSectionAndWhenReadOnlyOnlyIfTheyAskTo)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        // Set before the inspector is made, so each pass builds its rows under the setting it
        // tests.
        settings->isReadOnly = readOnly;
        const auto inspector = make<LabeledInspector>(settings);
        // The body never opens; a section does.
        const auto section = make<PnUIGadgetContainer>(inspector);
        for (const auto& row : inspector->bodyContainer()->subItems()) {
            // Each row leaves the body before it joins the section, so it is never in two
            // containers at once.
            inspector->bodyContainer()->removeSubitem(row);
            section->addSubitem(row);
        }
        inspector->bodyContainer()->addSubitem(section);
        showInspector(inspector, storedEvent("Lunch"));
        // In a closed section the row stays hidden even when the inspector is editable.
        EXPECT_FALSE(inspector->starts->shouldDisplay());
        section->setExpanded(true);
        user.wait(0.3);
        EXPECT_EQ(inspector->starts->shouldDisplay(), !readOnly);
        // This row was built to show when not editable, so it appears on both passes.
        EXPECT_TRUE(inspector->zone->shouldDisplay());
        window->layoutIfNeeded();

        // The fields sit in different row views, so their left edges are converted to one common
        // space before they are compared.
        const auto start = [&](const Ref<UxView>& view) { return view->convertRectToView(view->bounds(), nullptr).x; };
        // When read-only, the first row is hidden and its position means nothing.
        if (!readOnly) {
            EXPECT_EQ(start(inspector->starts->field), start(inspector->zone->field));
            EXPECT_EQ(inspector->starts->label()->frame().maxX(), inspector->zone->label()->frame().maxX());
        }
        EXPECT_GE(inspector->zone->view()->frame().height, 23);
    }
}

/// Two parts in one row.
struct PairRow : PnUICompositeGadget {
    void init(const Ref<PnViewController>& controller, bool withKeyViews)
    {
        PnUICompositeGadget::init(controller);
        for (int index = 0; index < 2; ++index) {
            const auto part =
                make<TextRow>(controller, PnChangedTitle, &PnCalendarItem::title, &PnCalendarItem::setTitle);
            // Keeps the part visible whatever its title holds, until a test turns this off.
            part->alwaysShown = true;
            parts.push_back(part);
        }
        // Removing the second part's first key view gives the composite a part it cannot link to.
        if (!withKeyViews)
            parts[1]->setFirstKeyView(nullptr);
        for (const auto& part : parts)
            part->setParentItem(refTo(this));
        // Comes last, because it links the parts as it finds them: both must be in the list, with
        // their key views settled.
        updateKeyViewLoop();
    }
    // The braces take the two iterators as a range, which turns each TextRow reference into a
    // plain gadget reference.
    std::vector<Ref<PnUIGadget>> subgadgets() const override { return {parts.begin(), parts.end()}; }

    std::vector<Ref<TextRow>> parts;
};

TEST_F(GadgetKinds, CompositeLinksItsPartsAndWarnsOfAPartWithoutKeyViews)
{
    std::vector<std::string> warnings;
    // Kept in a variable for the whole test. It is declared after the list it writes to, and so is
    // destroyed before it.
    const auto redirect = ZebLogRedirect([&](const ZebLogEntry& entry) { warnings.push_back(entry.message); });
    const auto inspector = make<SectionedInspector>(settings);
    const auto linked = make<PairRow>(inspector, true);
    EXPECT_EQ(linked->firstKeyView(), linked->parts[0]->field);
    EXPECT_EQ(linked->lastKeyView(), linked->parts[1]->field);
    EXPECT_EQ(linked->parts[0]->field->nextKeyView(), linked->parts[1]->field);
    EXPECT_TRUE(warnings.empty());

    const auto broken = make<PairRow>(inspector, false);
    // The chain stops at the first part, and the composite logs a single warning about the second.
    EXPECT_EQ(broken->parts[0]->field->nextKeyView(), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("doesn't override -[PnUIGadget firstKeyView]"));

    // Every part is asked, and one change is enough.
    linked->parts[1]->alwaysShown = false;
    const PnChangeSummary changes{PnChangedTitle};
    inspector->headerContainer()->addSubitem(linked);
    showInspector(inspector, storedEvent("Lunch"));
    EXPECT_FALSE(linked->parts[1]->isVisible());
    EXPECT_FALSE(linked->updateWithDiff(&changes));
    // Earlier updates may have counted already, so both counters start again from zero.
    linked->parts[0]->refreshes = linked->parts[1]->refreshes = 0;
    linked->parts[1]->alwaysShown = true;
    EXPECT_TRUE(linked->updateWithDiff(&changes));
    EXPECT_EQ(linked->parts[0]->refreshes, 1);
    EXPECT_EQ(linked->parts[1]->refreshes, 1);
    EXPECT_TRUE(linked->shouldDisplay());
}

TEST_F(GadgetKinds, SingleViewControlFillsItsRowInsetByAPointRightToLeft)
{
    std::vector<UxRect> fields;
    for (const bool isRightToLeft : {false, true}) {
        // This setting belongs to the whole application, so it is made before the inspector is
        // built and put back after the loop; otherwise later tests would run right to left.
        UxApplication::setRightToLeft(isRightToLeft);
        const auto inspector = make<SectionedInspector>(settings);
        showInspector(inspector, storedEvent("Lunch"));
        window->layoutIfNeeded();
        fields.push_back(inspector->title->field->frame());
    }
    UxApplication::setRightToLeft(false);
    // The first frame is left to right, the second right to left. If the first has x 0 and width
    // 200, the second has x 1 and width 198: one point less on each side.
    EXPECT_EQ(fields[1].x - fields[0].x, 1);
    EXPECT_EQ(fields[0].width - fields[1].width, 2);
}

/// A row that notes the pointer coming and going.
struct HoverRow : TextRow {
    void mouseEnteredGadgetView() override { ++entered; }
    void mouseExitedGadgetView() override { ++exited; }
    int entered = 0;
    int exited = 0;
};

TEST_F(GadgetKinds, PointerInTheGapBetweenRowsHoversOverNeither)
{
    const auto inspector = make<SectionedInspector>(settings);
    const auto upper = make<HoverRow>(inspector, PnChangedTitle, &PnCalendarItem::title, &PnCalendarItem::setTitle);
    const auto lower = make<HoverRow>(inspector, PnChangedTitle, &PnCalendarItem::title, &PnCalendarItem::setTitle);
    // Keeps both rows on display, so that there is a gap between two neighbours to point at.
    upper->alwaysShown = lower->alwaysShown = true;
    const auto section = make<PnUIGadgetContainer>(inspector);
    section->addSubitems({upper, lower});
    section->setSpacing(0, 0, 10);
    inspector->bodyContainer()->addSubitem(section);
    showInspector(inspector, storedEvent("Lunch"));
    window->layoutIfNeeded();

    const auto row = upper->gadgetView();
    // Aims 2 points above the lower edge of the upper row's view, whichever way its y axis runs:
    // in a view 30 high that is y 28 when flipped and y 2 when not. This strip lies within the
    // view but counts as the gap.
    user.moveMouse(row, UxPoint{20, row->isFlipped() ? row->bounds().height - 2 : 2});
    EXPECT_EQ(upper->entered + lower->entered, 0);
    user.moveMouse(row);
    EXPECT_EQ(upper->entered, 1);
    user.moveMouse(lower->gadgetView());
    // Moving straight from one row to the other ends the first hover and starts the second, once
    // each.
    EXPECT_EQ(upper->exited, 1);
    EXPECT_EQ(lower->entered, 1);
}

TEST_F(GadgetKinds, DatesShowInTheEventsZoneOnlyWithTimeZoneSupport)
{
    const auto event = storedEvent("Lunch");
    event->setTimeZone(zoneNamed("Asia/Tokyo"));
    const auto inspector = show<SectionedInspector>(event);
    const auto& row = *inspector->title;
    // The event has a zone of its own, but until the host supports time zones the row keeps to the
    // default one.
    EXPECT_EQ(row.timeZoneToDisplayIn(), UxTimeZone::defaultTimeZone());
    host->supportsTimeZones = true;
    // The row was not refreshed after the host changed its answer, so the zone is worked out at
    // the time of asking.
    EXPECT_EQ(row.timeZoneToDisplayIn(), zoneNamed("Asia/Tokyo"));

    const auto invitation = storedInvitation("Offsite");
    invitation->setTimeZone(UxTimeZone::utc());
    inspector->setObject(invitation);
    // The last check depends on this: the host still supports time zones and the invitation has
    // its own zone, so falling back to the default comes from its not being editable.
    ASSERT_FALSE(invitation->isEditable());
    EXPECT_EQ(row.timeZoneToDisplayIn(), UxTimeZone::defaultTimeZone());
}

}
}
