/*
 * Builds the rows that stand for location suggestions and rooms, puts them in a loose window and
 * checks the texts, icons, colours and heights they end up with. Suggestions come from one small
 * factory and are passed to the row's constructor, so a flag that shapes the row has to be set
 * before the row is made. The room test also turns the run loop, because its spinner gives way to
 * an icon in a later turn.
 */
#include "Dayloom/DlmLabel.h"
#include "Dayloom/locations/DlmLocationSuggestionResultView.h"
#include "Dayloom/locations/PnUILocationTableCellView.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/drawing/UxImage.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct SuggestionRows : testing::Test, WindowFixture {
    static Ref<DlmLocationSuggestionResult> place(DlmLocationSuggestionType type, std::optional<std::string> title,
        std::optional<std::vector<std::string>> lines = std::nullopt)
    {
        const auto result = make<DlmLocationSuggestionResult>();
        result->setType(type);
        result->setDisplayString(std::move(title));
        result->setAddressStrings(std::move(lines));
        return result;
    }

    void show(const Ref<UxView>& row)
    {
        // The width is fixed at 320 and the height is the row's own fitting height, so the frame
        // checks measure the row at its natural size.
        row->setFrameSize({320, row->fittingSize().height});
        showLoose(row);
    }
};

TEST_F(SuggestionRows, ShowTheirKindTitleAndAddress)
{
    using enum DlmLocationSuggestionType;
    const auto current =
        place(CurrentLocation, "12 Rue de Rivoli", std::vector<std::string>{"12 Rue de Rivoli", "Paris"});
    const auto row = make<DlmLocationSuggestionResultView>(current);
    show(row);
    // For the current location the kind supplies the title, not the display string given above.
    // The address lines are joined with a space, so "12 Rue de Rivoli" and "Paris" become one
    // text.
    EXPECT_EQ(row->titleField()->stringValue(), "Current Location");
    EXPECT_EQ(row->addressField()->stringValue(), "12 Rue de Rivoli Paris");
    EXPECT_EQ(DlmLocationSuggestionResultView::iconForSuggestion(*current)->name(), "suggestions-current-location");
    EXPECT_EQ(DlmLocationSuggestionResultView::iconForSuggestion(*place(Work, "W"))->name(), "suggestions-work");
    EXPECT_EQ(DlmLocationSuggestionResultView::iconForSuggestion(*place(Pin, "P"))->name(), "suggestions-pin");

    // A missing display string gives an empty title, while missing address lines leave out the
    // address field altogether, so the height is the title's plus 21.
    const auto empty = make<DlmLocationSuggestionResultView>(place(Pin, std::nullopt));
    show(empty);
    EXPECT_EQ(empty->titleField()->stringValue(), "");
    EXPECT_FALSE(empty->addressField());
    EXPECT_EQ(empty->frame().height, empty->titleField()->frame().height + 21);

    const auto car = place(Car, "Getting in Car", std::vector<std::string>{"When connecting to any paired car"});
    const auto carRow = make<DlmLocationSuggestionResultView>(car);
    show(carRow);
    EXPECT_LE(carRow->addressField()->frame().width, 232);

    // Both directions are checked, since a row that loses its emphasis must get its secondary
    // colour back.
    carRow->setBackgroundStyle(UxBackgroundStyle::Emphasized);
    EXPECT_EQ(carRow->addressField()->textColor(), UxColor::whiteColor());
    carRow->setBackgroundStyle(UxBackgroundStyle::Normal);
    EXPECT_EQ(carRow->addressField()->textColor(), UxColor::secondaryLabelColor());
}

TEST_F(SuggestionRows, TheCurrentLocationDrawsItsDividerOnlyWhenAsked)
{
    const auto current = place(DlmLocationSuggestionType::CurrentLocation, "Here");
    current->setDrawDivider(true);
    // Both rows share one suggestion whose flag is flipped between the two constructions. The
    // first keeps its divider afterwards, one more subview and one more unit of height, so the
    // flag counts when the row is built.
    const auto withDivider = make<DlmLocationSuggestionResultView>(current);
    current->setDrawDivider(false);
    const auto without = make<DlmLocationSuggestionResultView>(current);
    EXPECT_EQ(withDivider->subviews().size(), without->subviews().size() + 1);
    EXPECT_EQ(withDivider->fittingSize().height, without->fittingSize().height + 1);
}

TEST_F(SuggestionRows, ARoomTurnsItsSpinnerIntoAnIconOnceAStatusHasOne)
{
    const auto room = make<PnUILocationTableCellView>(
        make<KqAutocompleteResult>("Room 4", KqAutocompleteResultValue{"room4@example.org", KqAddressType::Email}));
    show(room);
    ASSERT_TRUE(room->spinner());
    EXPECT_TRUE(room->spinner()->isAnimating());
    // This status has no icon, so updating leaves the spinner in place.
    room->setFreeBusyStatus(ZebFreeBusyType(7));
    room->updateFreeBusyStatusIcon();
    EXPECT_TRUE(room->spinner());
    room->setFreeBusyStatus(ZebFreeBusyType::Free);
    // This variant only queues the change: the spinner is still there right after the call and
    // goes once the run loop has drained.
    room->updateFreeBusyStatusIconOnMainThread();
    EXPECT_TRUE(room->spinner());
    UxRunLoop::runUntilIdle();
    EXPECT_FALSE(room->spinner());
    room->layoutSubtreeIfNeeded();
    EXPECT_EQ(room->iconView()->frame().x, 23);
    const auto plain = room->iconView()->image();
    room->setBackgroundStyle(UxBackgroundStyle::Emphasized);
    EXPECT_NE(room->iconView()->image(), plain);
    EXPECT_EQ(room->titleField()->textColor(), UxColor::whiteColor());

    // The same cell also takes a place, which has no status to wait for: no spinner is made and
    // the icon view exists but stays hidden.
    const auto placeRow = make<PnUILocationTableCellView>(place(DlmLocationSuggestionType::Pin, "Café"));
    show(placeRow);
    EXPECT_TRUE(placeRow->iconView()->isHidden());
    EXPECT_FALSE(placeRow->spinner());
}

}
}
