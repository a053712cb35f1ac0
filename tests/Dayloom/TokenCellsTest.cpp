/*
 * Drives a token field with simulated mouse and keyboard input and checks its cells, frames,
 * pixels and object list. The fixture puts the field in a window and gives it a delegate that
 * builds the cells, offers the menu and removes tokens. The list of people lives in the field's
 * object value, which the delegate edits and the tests read back. A test normally sets the objects
 * first, then looks up cells and frames by index, since those exist just for tokens already in the
 * field. The last test needs no token field and checks a row of the autocomplete list.
 */
#include "Dayloom/DlmLabel.h"
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"
#include "Dayloom/PnUIAutocompleteView.h"
#include "Dayloom/PnUIParticipantDisplayState.h"
#include "Dayloom/PnUIShareeTokenAttachmentCell.h"
#include "Dayloom/PnUITokenField.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSharee.h"
#include "support/ui/Menus.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Keeps no list of its own: removal reads the field's objects and writes them back, so the field
// stays the one place that knows who is invited.
struct Invitees : UxObject, PnUIAttendeesTokenFieldDelegate {
    Ref<PnEvent> event() override { return nullptr; }
    // The same answer for everyone, so an expected icon can be worked out with NoAnswerYet as
    // well.
    ZebFreeBusyType freeBusyForAttendee(const PnParticipant&) override { return ZebFreeBusyType::NoAnswerYet; }
    Ref<UxTokenAttachmentCell> tokenFieldSetUpTokenAttachmentCell(
        UxTokenField& field, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object) override
    {
        Ref<PnUITokenAttachmentCell> cell;
        // A sharee gets its own kind of cell and any other object falls to the attendee cell. The
        // casts to PnUITokenField are unchecked, so this delegate must be set on such a field
        // alone.
        if (as<PnSharee>(object))
            cell = make<PnUIShareeTokenAttachmentCell>(std::static_pointer_cast<PnUITokenField>(refTo(&field)));
        else
            cell = make<PnUIAttendeeTokenAttachmentCell>(std::static_pointer_cast<PnUITokenField>(refTo(&field)));
        cell->setRepresentedObject(object);
        // The text comes from the cell the field proposed; the new cell differs in class, not in
        // what it starts out showing.
        cell->setAttributedStringValue(proposed->attributedStringValue());
        return cell;
    }
    bool tokenFieldHasMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>&) override { return true; }
    Ref<UxMenu> tokenFieldMenuForRepresentedObject(UxTokenField& field, const Ref<UxObject>& object) override
    {
        const auto menu = make<UxMenu>();
        // The handler holds the field weakly, so a menu that is still around does not keep the
        // field alive. If the field is gone by the time the item is chosen, lock() gives null and
        // nothing happens. The object is held strongly.
        menu->addItemWithTitle("Remove Invitee", [owner = Weak<UxTokenField>(refTo(&field)), object](UxMenuItem&) {
            if (const auto field = owner.lock())
                remove(*field, {object});
        });
        return menu;
    }
    /// Backspace removes the selected invitees, as the people rows do.
    bool controlTextViewDoCommand(UxControl& control, UxTextView&, UxCommand command) override
    {
        auto& field = static_cast<UxTokenField&>(control);
        const auto range = field.selectedTokenRange();
        // False means the command was not dealt with here: any command but Backspace, or a
        // Backspace with no token selected, leaves the objects alone.
        if (command != UxCommand::DeleteBackward || range.length == 0)
            return false;
        const auto all = field.objectValue();
        // The range counts tokens, and its end is exclusive: {1, 1} of three invitees copies just
        // the one at index 1. The iterators point into the local list, which the removal does not
        // touch.
        remove(field, {all.begin() + range.location, all.begin() + range.end()});
        return true;
    }
    // Works on a copy and hands the whole list back, so the field sees one change however many
    // objects go. Objects are matched by equality, not by position, so one that stood in the field
    // twice would lose both places.
    static void remove(UxTokenField& field, const UxTokenObjects& removed)
    {
        auto objects = field.objectValue();
        std::erase_if(objects, [&](const auto& object) { return std::ranges::find(removed, object) != removed.end(); });
        field.setObjectValue(objects);
    }
    bool doubleClickOnTokenCell(const Ref<PnUITokenAttachmentCell>& cell) override
    {
        // Recorded before the answer is given, so a double click that the delegate then declines
        // is in the list too.
        doubleClicked.push_back(cell->representedObject());
        return takesDoubleClicks;
    }

    std::vector<Ref<UxObject>> doubleClicked;
    bool takesDoubleClicks = true;
};

// Without an address the attendee is made with neither address nor URL, which is how the tests get
// a token that is not completed. The status is Accepted in both cases, and the tests that look for
// a green icon depend on that.
Ref<PnAttendee> invitee(std::string name, std::optional<std::string> address = {})
{
    auto attendee = address ? PnAttendee::attendeeWithNameEmailAddress(name, address)
                            : PnAttendee::attendeeWithNameURL(name, std::nullopt);
    attendee->setParticipantStatus(PnParticipantStatus::Accepted);
    return attendee;
}

/// Keeps the rectangles it is asked to draw.
struct DrawnTokenField : PnUITokenField {
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override
    {
        // Rectangles pile up over all drawing since the field was made, so a test that wants those
        // of one change must clear the list first.
        drawn.push_back(dirtyRect);
        PnUITokenField::drawRect(context, dirtyRect);
    }

    std::vector<UxRect> drawn;
};

// The members are declared below the constructor but are initialised before its body runs, so
// field and delegate exist when they are joined. The delegate is set before any test calls show(),
// so that the cells come from it.
struct TokenCells : testing::Test, WindowFixture {
    TokenCells()
    {
        field->setFrame({10, 60, 260, 200});
        field->setBezeled(false);
        field->setDelegate(invitees);
        const auto content = make<UxView>();
        content->addSubview(field);
        showInWindow(content);
    }

    void show(const UxTokenObjects& objects) { field->setObjectValue(objects); }
    Ref<PnUITokenAttachmentCell> cell(std::size_t index) const
    {
        // at() throws for an index without a token. The unchecked cast holds because both kinds of
        // cell that the delegate makes are PnUITokenAttachmentCell.
        return std::static_pointer_cast<PnUITokenAttachmentCell>(field->tokenCells().at(index));
    }
    // Dereferences the optional unchecked, so the index must be that of a token in the field.
    UxRect frame(std::size_t index) const { return *field->frameOfTokenAtIndex(index); }

    Ref<DrawnTokenField> field = make<DrawnTokenField>();
    Ref<Invitees> invitees = make<Invitees>();
};

TEST_F(TokenCells, EachTokenHasALineOfItsOwnAndKeepsItsWidth)
{
    show({invitee("Ann", "ann@example.org"), invitee("Bo", "bo@example.org"),
        invitee("Someone with a name far longer than the field is wide", "long@example.org")});
    EXPECT_GT(frame(1).y, frame(0).y);
    EXPECT_EQ(frame(1).x, frame(0).x);
    EXPECT_GT(frame(2).y, frame(1).y);
    // A token is not squeezed to fit: the long name runs past the field's 260 points.
    EXPECT_GT(frame(2).width, field->bounds().width);
    EXPECT_EQ(frame(0).width, cell(0)->cellSize().width);

    UxApplication::setRightToLeft(true);
    // The direction changes after the tokens were laid out, so the field is told to update before
    // the frames are read again.
    field->updateCellInside(nullptr);
    // Right to left the tokens share their right edge instead of the left; half a point is allowed
    // for rounding.
    EXPECT_NEAR(frame(0).maxX(), frame(1).maxX(), 0.5);
    EXPECT_GT(frame(1).y, frame(0).y);
}

TEST_F(TokenCells, TheUserHoversSelectsOpensTheMenuOfAndDeletesTokens)
{
    const auto ann = invitee("Ann", "ann@example.org");
    const auto bo = invitee("Bo", "bo@example.org");
    const auto cy = invitee("Cy", "cy@example.org");
    show({ann, bo, cy});
    // Samples 3 points in from the left edge at half height, to meet the token's fill rather than
    // its icon or text.
    const auto bezelAt = [&](std::size_t index) { return colorAt(field, {frame(index).x + 3, frame(index).midY()}); };
    // Taken before the mouse moves, as the hover check needs the colour at rest to compare with.
    const auto resting = bezelAt(0);
    user.moveMouse(field, frame(0).center());
    EXPECT_TRUE(cell(0)->isHovered());
    EXPECT_NE(bezelAt(0), resting);

    // The selected token gets the white icon and the selected text colour.
    user.click(field, frame(1).center());
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{1, 1}));
    EXPECT_TRUE(looksLike(bezelAt(1), UxColor::accentColor()));
    EXPECT_TRUE(cell(1)->isSelectedToken());
    EXPECT_FALSE(cell(0)->isSelectedToken());
    const auto selected = cell(1)->attributedStringValue();
    // Character 0 of the token's text is the icon, as an attachment; index 2 already lies in the
    // name, which is why colours are read there.
    EXPECT_EQ(selected.attributesAtIndex(0).attachment,
        PnUIParticipantDisplayState::displayImageForParticipant(*bo, nullptr, ZebFreeBusyType::NoAnswerYet, true));
    EXPECT_EQ(selected.attributesAtIndex(2).foregroundColor, UxColor::selectedControlTextColor());

    // The arrow's rectangle supplies the horizontal position, the token's own frame the vertical
    // one.
    const auto arrow = cell(1)->pullDownRectForBounds(frame(1));
    user.click(field, UxPoint{arrow.midX(), frame(1).midY()});
    EXPECT_THAT(titlesOf(UxMenu::openMenu()), ElementsAre("Remove Invitee"));
    chooseFromOpenMenu("Remove Invitee");
    EXPECT_THAT(field->objectValue(), ElementsAre(ann, cy));

    user.click(field, frame(0).center());
    // The click selected {0, 1}, so Backspace reaches the delegate with a range that holds Ann
    // alone.
    user.press(Key::Backspace);
    EXPECT_THAT(field->objectValue(), ElementsAre(cy));

    // The field editor keeps to the field's size.
    ASSERT_TRUE(field->currentEditor());
    // Read before the resize, so that the check is on the 60 points added and not on the editor's
    // exact width.
    const double width = field->currentEditor()->frame().width;
    field->setFrameSize({field->frame().width + 60, field->frame().height});
    EXPECT_EQ(field->currentEditor()->frame().width, width + 60);
}

TEST_F(TokenCells, TheIconLeadsTheNameInEitherDirection)
{
    show({invitee("Ann Lee", "ann@example.org")});
    // Walks from the left edge in steps of one point and gives the first x where green exceeds
    // both red and blue by more than 0.2. That is the accepted icon, as text and fill are not
    // green. Without a match the result is -1, which fails the check against the token's left
    // edge.
    const auto firstGreenColumn = [&] {
        const auto token = frame(0);
        for (double x = token.x; x < token.maxX(); x += 1) {
            const auto color = colorAt(field, {x, token.midY()});
            if (color.green > color.red + 0.2 && color.green > color.blue + 0.2)
                return x;
        }
        return -1.0;
    };
    EXPECT_GT(firstGreenColumn(), frame(0).x);
    EXPECT_LT(firstGreenColumn(), frame(0).midX());

    UxApplication::setRightToLeft(true);
    field->updateCellInside(nullptr);
    EXPECT_GT(firstGreenColumn(), frame(0).midX());
}

// The address decides three things at once: whether the token counts as completed, its tint, and
// whether it has the usual pull-down image.
TEST_F(TokenCells, AnInviteeWithoutAnAddressIsAGreyTokenWithoutAnArrow)
{
    show({invitee("Typed name"), invitee("Ann", "ann@example.org")});
    EXPECT_FALSE(cell(0)->isCompletedToken());
    EXPECT_TRUE(cell(1)->isCompletedToken());
    EXPECT_EQ(cell(0)->tokenTintColor(), UxColor::clearColor());
    EXPECT_NE(cell(0)->pullDownImage(), UxTokenAttachmentCell::defaultPullDownImage());
    EXPECT_EQ(cell(1)->pullDownImage(), UxTokenAttachmentCell::defaultPullDownImage());

    field->selectTokensInRange({0, 1});
    ASSERT_TRUE(field->currentEditor());
    // The colour is dropped; the call is there to have the field drawn with its new selection
    // before the cell is asked for its tint.
    colorAt(field, frame(0).center());
    EXPECT_EQ(cell(0)->tokenTintColor(), UxColor::withWhite(0.5));
    EXPECT_TRUE(cell(0)->isSelectedToken());
}

// The cell keeps the text it has built. A different text colour makes it build anew by itself,
// while a change in the attendee shows up after markAsNeedsUpdate().
TEST_F(TokenCells, TheTextIsBuiltAgainForAnotherColourAndWhenMarkedForUpdate)
{
    const auto ann = invitee("Ann", "ann@example.org");
    show({ann});
    const auto first = cell(0)->attributedStringValue();
    EXPECT_EQ(first.attributesAtIndex(0).attachment, PnUIParticipantDisplayState::acceptedParticipationIcon());
    EXPECT_THAT(first.string(), testing::HasSubstr("Ann"));

    // A colour that looks the same is still another colour.
    field->setTokenTextColor(UxColor::adaptive(UxColor::labelColor().rwColor(), UxColor::labelColor().rwColor()));
    EXPECT_EQ(cell(0)->attributedStringValue().attributesAtIndex(2).foregroundColor, field->tokenTextColor());

    ann->setParticipantStatus(PnParticipantStatus::Declined);
    // The status is Declined by now, yet the kept text still carries the accepted icon.
    EXPECT_EQ(cell(0)->attributedStringValue().attributesAtIndex(0).attachment,
        PnUIParticipantDisplayState::acceptedParticipationIcon());
    cell(0)->markAsNeedsUpdate();
    EXPECT_EQ(cell(0)->attributedStringValue().attributesAtIndex(0).attachment,
        PnUIParticipantDisplayState::declinedParticipationIcon());
    EXPECT_EQ(cell(0)->accessibilityText(UxAccessibilityAttribute::Description),
        PnUIParticipantDisplayState::declinedParticipationIcon()->accessibilityDescription());
    // The title stays the bare name; the status is told in the description, with the icon's own
    // words.
    EXPECT_EQ(cell(0)->accessibilityText(UxAccessibilityAttribute::Title), "Ann");
}

TEST_F(TokenCells, ANewIconIsDrawnInPlaceAndOnlyItsTokenIsDrawnAgain)
{
    const auto ann = invitee("Ann", "ann@example.org");
    show({ann, invitee("Bo", "bo@example.org")});
    // Searches the left half of the first token, where the icon stands when text runs left to
    // right, and stops at the first matching colour.
    const auto has = [&](auto isShade) {
        for (double x = frame(0).x; x < frame(0).midX(); x += 1) {
            if (isShade(colorAt(field, {x, frame(0).midY()})))
                return true;
        }
        return false;
    };
    const auto green = [](RwColor color) { return color.green > color.red + 0.2 && color.green > color.blue + 0.2; };
    const auto red = [](RwColor color) { return color.red > color.green + 0.2 && color.red > color.blue + 0.2; };
    EXPECT_TRUE(has(green));
    // Gets outstanding drawing out of the way. Otherwise it would be recorded together with the
    // update and the check on the second token could fail for no fault of the cell.
    window->displayIfNeeded();
    // Cells and frames are kept from before the update, to show afterwards that the same cells are
    // still in the same places.
    const auto cells = field->tokenCells();
    const auto frames = std::vector{frame(0), frame(1)};

    ann->setParticipantStatus(PnParticipantStatus::Declined);
    field->drawn.clear();
    cell(0)->markAsNeedsUpdate();
    window->displayIfNeeded();
    // With no rectangles the loop below would check nothing and pass, so at least one is required.
    ASSERT_FALSE(field->drawn.empty());
    for (const auto& rect : field->drawn) {
        EXPECT_TRUE(rect.contains(frames[0].center()));
        EXPECT_FALSE(rect.contains(frames[1].center())) << "only the changed token is drawn";
    }
    EXPECT_EQ(field->tokenCells(), cells);
    EXPECT_EQ((std::vector{frame(0), frame(1)}), frames);
    EXPECT_TRUE(has(red));
    EXPECT_FALSE(has(green));
}

TEST_F(TokenCells, RightToLeftAClickPicksTheTokenUnderItAndBackspaceRemovesThatOne)
{
    // Set before the tokens are first laid out, so unlike in the tests that switch later no update
    // call is needed.
    UxApplication::setRightToLeft(true);
    const auto mira = invitee("Mira Okafor", "mira@example.org");
    const auto jonas = invitee("Jonas Weber", "jonas@example.org");
    const auto lena = invitee("Lena Park", "lena@example.org");
    show({mira, jonas, lena});
    for (std::size_t index = 0; index < 3; ++index) {
        user.click(field, frame(index).center());
        EXPECT_EQ(field->selectedTokenRange(), (UxRange{index, 1})) << index;
    }
    // The loop left the last token selected, so the middle one is clicked again before Backspace.
    user.click(field, frame(1).center());
    user.press(Key::Backspace);
    EXPECT_THAT(field->objectValue(), ElementsAre(mira, lena));
}

TEST_F(TokenCells, ADoubleClickGoesToTheDelegateWhenItTakesIt)
{
    const auto ann = invitee("Ann", "ann@example.org");
    show({ann, invitee("Bo", "bo@example.org")});
    user.click(2, field, frame(1).center());
    // The second token was made inside the call to show(), so its object is fetched from the field
    // for comparison.
    EXPECT_THAT(invitees->doubleClicked, ElementsAre(field->objectValue()[1]));

    // Once the delegate turns the double click down, the field treats it as a click that selects
    // the token.
    invitees->takesDoubleClicks = false;
    user.click(2, field, frame(0).center());
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{0, 1}));
}

TEST_F(TokenCells, AnEmptyFieldIsNoKeyViewAndTheMenuOpensForAssistiveTechnology)
{
    show({});
    EXPECT_FALSE(field->canBecomeKeyView());
    EXPECT_FALSE(field->acceptsFirstResponder());

    show({invitee("Ann", "ann@example.org")});
    EXPECT_TRUE(field->canBecomeKeyView());
    EXPECT_TRUE(cell(0)->accessibilityPerformAction(UxAccessibilityAction::ShowMenu));
    EXPECT_THAT(titlesOf(UxMenu::openMenu()), ElementsAre("Remove Invitee"));
    // The open menu is reached through a static call, so it is closed here rather than left open
    // for the next test.
    UxMenu::openMenu()->cancelTracking();
}

TEST_F(TokenCells, ShareesShowTheirStatusAndWhetherTheyMayOnlyLook)
{
    const auto viewer = PnSharee::shareeWithNameEmailAddress("Kim", "kim@example.org");
    viewer->setShareeAccessLevel(PnShareeAccessLevel::ViewOnly);
    viewer->setShareeStatus(PnShareeStatus::Accepted);
    show({viewer, PnSharee::shareeWithNameEmailAddress("Lee", "lee@example.org")});
    // The casts rely on the delegate having made sharee cells for these objects. Lee was given no
    // access level, and his text has no suffix.
    EXPECT_EQ(static_cast<PnUIShareeTokenAttachmentCell&>(*cell(0)).stringForRepresentedObject(), "Kim (View Only)");
    EXPECT_EQ(static_cast<PnUIShareeTokenAttachmentCell&>(*cell(1)).stringForRepresentedObject(), "Lee");

    // Statuses 3 and 0 have no image name, which is expressed as no value rather than as an empty
    // string.
    const std::vector<std::pair<int, std::optional<std::string>>> names{{1, "Status_Accepted"}, {2, "Status_Declined"},
        {3, std::nullopt}, {4, "Status_Malformed"}, {5, "Status_Unknown"}, {0, std::nullopt}};
    for (const auto& [status, name] : names)
        EXPECT_EQ(PnUIShareeTokenAttachmentCell::imageNameForStatus(status), name) << status;

    // The host's icons: the selected form wins over the dark one, and a status without an icon has none.
    using Cell = PnUIShareeTokenAttachmentCell;
    EXPECT_EQ(Cell::statusIconForSharee(*viewer, false, false), UxImage::imageNamed("Status_Accepted"));
    EXPECT_EQ(Cell::statusIconForSharee(*viewer, true, false), UxImage::imageNamed("Status_Accepted_Dark"));
    EXPECT_EQ(Cell::statusIconForSharee(*viewer, true, true), UxImage::imageNamed("Status_Accepted_Selected"));
    // Two missing images would compare equal above, so the icon's existence is checked separately.
    EXPECT_TRUE(Cell::statusIconForSharee(*viewer, false, false));
    viewer->setShareeStatus(PnShareeStatus::Pending);
    EXPECT_FALSE(Cell::statusIconForSharee(*viewer, false, true));
}
TEST(AutocompleteRow, ItsLabelTurnsWhiteOnTheSelectionAndBack)
{
    const auto row = make<PnUIAutocompleteView>(nullptr);
    row->label()->setStringValue("Ann Lee <ann@example.org>");
    EXPECT_EQ(row->label()->textColor(), UxColor::secondaryLabelColor());
    row->setBackgroundStyle(UxBackgroundStyle::Emphasized);
    EXPECT_EQ(row->label()->textColor(), UxColor::whiteColor());
    row->setBackgroundStyle(UxBackgroundStyle::Normal);
    // Returning to Normal must bring back the colour the row remembered, not some fixed one.
    EXPECT_EQ(row->label()->textColor(), row->originalTextColor());
    // The row adds 4 points to its label: a label 16 high would make a row of 20.
    EXPECT_EQ(row->fittingSize().height, row->label()->intrinsicContentSize().height + 4);
}

}
}
