/*
 * Puts a row of name tokens above an editing field into a collapsible section, and checks how the
 * row looks when closed and what opens it. PeopleInspector sets up the row, and showInspector puts
 * it in a window with a stored event. The section tells the row about its expansion, the row hands
 * that on to the token field, and the token cells change their look with it.
 */
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/PnUITokenField.h"
#include "PlainInspector.h"
#include "pendra/PnParticipant.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// Tokens above an editing field, as the invitees row has them.
struct PeopleRow : PnUISingleViewGadget, PnUIAttendeesTokenFieldDelegate {
    // The base is initialised first, then both fields are made with this row as their gadget and
    // stacked in one box, which control() hands out as the row's single view.
    void init(const Ref<PnViewController>& controller)
    {
        PnUISingleViewGadget::init(controller);
        tokens = make<PnUITokenField>();
        tokens->setBezeled(false);
        tokens->setGadget(std::static_pointer_cast<PnUIGadget>(refTo(this)));
        tokens->setIsInsideExpandableContainer(true);
        tokens->setDelegate(std::static_pointer_cast<PnUITokenFieldDelegate>(refTo(this)));
        editing = make<PnUIEditingField>(std::static_pointer_cast<PnUIGadget>(refTo(this)));
        box = make<UxView>();
        for (const auto& view : std::vector<Ref<UxView>>{tokens, editing}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            box->addSubview(view);
        }
        // The tokens keep a height of 60 and the editing field gets what remains below a gap of 4:
        // a box 100 high leaves it 36.
        box->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
            "V:|[tokens(60)]-(4)-[editing]|", {}, {}, {{"tokens", tokens}, {"editing", editing}}));
        for (const auto& view : std::vector<Ref<UxView>>{tokens, editing})
            box->addConstraints(
                UxLayoutConstraint::constraintsWithVisualFormat("H:|[view]|", {}, {}, {{"view", view}}));
        // The key loop enters the row at the tokens and leaves it from the editing field. The link
        // between the two is set here by hand.
        setFirstKeyView(tokens);
        tokens->setNextKeyView(editing);
        setLastKeyView(editing);
    }

    Ref<UxView> control() const override { return box; }
    bool shouldDisplay() const override { return item() != nullptr; }
    // The token is the same for whatever event is shown, so the tests can rely on exactly one name
    // at index 0. The expansion is set again because an update may come without a call of
    // setExpanded.
    void updateWithChanges(const PnChangeSummary*) override
    {
        tokens->setIsExpanded(isExpanded());
        tokens->setObjectValue({PnAttendee::attendeeWithNameEmailAddress("Ann Lee", "ann@example.org")});
    }
    void setExpanded(bool expanded) override { tokens->setIsExpanded(expanded); }

    Ref<PnEvent> event() override { return as<PnEvent>(item()); }
    ZebFreeBusyType freeBusyForAttendee(const PnParticipant&) override { return ZebFreeBusyType::NoAnswerYet; }
    // Makes a new attendee cell for the object and does not use the cell that is offered.
    Ref<UxTokenAttachmentCell> tokenFieldSetUpTokenAttachmentCell(
        UxTokenField&, const Ref<UxTokenAttachmentCell>&, const Ref<UxObject>& object) override
    {
        const auto cell = make<PnUIAttendeeTokenAttachmentCell>(tokens);
        cell->setRepresentedObject(object);
        return cell;
    }

    Ref<PnUITokenField> tokens;
    Ref<PnUIEditingField> editing;
    Ref<UxView> box;
};

struct PeopleInspector : PnViewController {
    // The title goes into the header and the section into the body, so the section can collapse
    // while the title stays outside it.
    void init(Ref<PnViewControllerSettings> settings)
    {
        PnViewController::init(std::move(settings));
        title = make<PlainTitleRow>(refTo(this));
        headerContainer()->addSubitem(title);
        section = make<PnUIGadgetContainer>(refTo(this));
        people = make<PeopleRow>(refTo(this));
        section->addSubitem(people);
        bodyContainer()->addSubitem(section);
    }

    Ref<PlainTitleRow> title;
    Ref<PnUIGadgetContainer> section;
    Ref<PeopleRow> people;
};

struct PeopleRows : testing::Test, InspectorFixture {};

TEST_F(PeopleRows, AClosedSectionShowsPlainNamesAndOpensOnAClickOrTheKeyboard)
{
    const auto inspector = showInspector<PeopleInspector>(storedEvent("Lunch"));
    const auto& row = *inspector->people;
    ASSERT_FALSE(inspector->section->isExpanded());
    // The same cell is kept across the opening: it shows a plain name with a clear tint while the
    // section is closed, and a token once it is open.
    const auto token = std::static_pointer_cast<PnUITokenAttachmentCell>(row.tokens->tokenCells().at(0));
    EXPECT_FALSE(token->shouldShowToken());
    EXPECT_EQ(token->tokenTintColor(), UxColor::clearColor());

    // The click is aimed at the middle of the first token, not at the empty part of the field. It
    // opens the section but starts no editing in the token field.
    user.click(row.tokens, row.tokens->frameOfTokenAtIndex(0)->center());
    EXPECT_TRUE(inspector->section->isExpanded());
    EXPECT_TRUE(token->shouldShowToken());
    EXPECT_FALSE(row.tokens->currentEditor());

    // Closed again, to show that focus alone, without a click, opens the section as well.
    inspector->section->setExpanded(false);
    window->makeFirstResponder(row.tokens);
    EXPECT_TRUE(inspector->section->isExpanded());
}

TEST_F(PeopleRows, TheEditingFieldTakesPartInTheKeyLoopOnlyWhileTheRowCanBeEdited)
{
    const auto inspector = showInspector<PeopleInspector>(storedEvent("Lunch"));
    const auto& row = *inspector->people;
    EXPECT_TRUE(row.editing->canBecomeKeyView());
    window->makeFirstResponder(row.editing);
    EXPECT_TRUE(inspector->section->isExpanded());
    EXPECT_TRUE(row.editing->currentEditor());

    // Set on the inspector while it is shown: the field must leave the key loop at once, without a
    // new inspector.
    inspector->setIsReadOnly(true);
    EXPECT_FALSE(row.editing->canBecomeKeyView());
}

}
}
