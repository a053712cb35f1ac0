/*
 * Types, clicks and pastes into the two suggestion fields and checks the text, the list window and
 * what the delegate is told. When a key leads to a query, Finder filters its entries and calls the
 * field's handler before it returns, so the tests read the list right after the key. LateFinder
 * calls it from a background thread, and its test has to run the run loop first. Finder reads its
 * entries at query time, so a test fills them before it types. FieldTest makes Finder both
 * delegates and clicks the field, so that typing reaches it.
 */
#include "Dayloom/DlmAutoCompleteField.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/DlmSuggestionsTable.h"
#include "Dayloom/DlmSuggestionsWindow.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxStringComparison.h"
#include "contacts/KqAutocompleteResultWindow.h"
#include "contacts/KqAutocompleteRowView.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxPopover.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>
#include <map>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Answers every query at once with the entries that begin with the text.
struct Finder : UxObject, DlmSuggestionsFieldDelegate, DlmAutocompleteFieldDelegate {
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override
    {
        queries.push_back(text);
        DlmSuggestions found;
        for (const auto& entry : entries) {
            // An entry holds either plain text or a person. The pointer is null for a person, and
            // then the display name is compared instead.
            const auto* name = entry.string();
            const auto person = entry.as<KqAutocompleteResult>();
            // A person also matches by address, so typing jul finds the one whose name is empty.
            if (rangeOfPrefix(name ? *name : person->displayName(), text)
                || (person && rangeOfPrefix(person->value().address, text)))
                found.push_back(entry);
        }
        handler(found, true);
    }
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override
    {
        return suggestion.string() ? *suggestion.string() : suggestion.as<KqAutocompleteResult>()->displayName();
    }
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override
    {
        const auto* text = suggestion ? suggestion->string() : nullptr;
        const auto person = suggestion ? suggestion->as<KqAutocompleteResult>() : nullptr;
        // The word person in front tells a chosen person from chosen text of the same name, and
        // none records that the field reported no suggestion.
        chosen.push_back(text ? *text : person ? "person " + person->displayName() : "none");
    }
    /// Where rows are kept, each text has one view for good.
    Ref<UxView> viewForSuggestion(const DlmSuggestion& suggestion) override
    {
        if (tallRows && suggestion.string())
            return UxTextField::labelWithString(*suggestion.string(), UxFont::systemFontOfSize(30));
        if (!keepsRows || !suggestion.string())
            return nullptr;
        // The lookup adds an empty reference for a text seen for the first time, and the lines
        // below fill it. Later calls return that same view, so tests can compare rows by identity.
        auto& view = views[*suggestion.string()];
        if (!view)
            view = UxTextField::labelWithString(*suggestion.string());
        return view;
    }
    bool viewShowsSuggestion(const UxView& view, const DlmSuggestion& suggestion) override
    {
        // A text without a view gets an empty map entry here. It compares unequal to the view's
        // address, so the answer is false, and viewForSuggestion can fill the entry later.
        return keepsRows && suggestion.string() && views[*suggestion.string()].get() == &view;
    }
    bool moveUp() override { return ++movesUp > 0; }
    bool deleteInEmptyField() override { return ++deletionsInEmptyField > 0; }
    bool readPasteboard(UxPasteboard&) override
    {
        ++pastes;
        return takesPastes;
    }

    DlmSuggestions entries;
    bool keepsRows = false;
    bool tallRows = false;
    std::map<std::string, Ref<UxView>> views;
    std::vector<std::string> queries;
    std::vector<std::string> chosen;
    int movesUp = 0;
    int deletionsInEmptyField = 0;
    int pastes = 0;
    bool takesPastes = false;
};

template<class Field>
struct FieldTest : testing::Test, WindowFixture {
    FieldTest()
    {
        field->setSuggestionsDelegate(finder);
        field->setAutoCompleteDelegate(finder);
        field->setFrame({20, 200, 240, 22});
        const auto content = make<UxView>();
        content->addSubview(field);
        showInWindow(content);
        // Comes last because the field must be in a window to be clicked, and the helpers below
        // dereference the current editor, which exists only while the field is being edited.
        user.click(field);
    }

    std::string text() const { return field->currentEditor()->string(); }
    std::string selectedText() const { return substring(text(), field->currentEditor()->selectedRange()); }
    bool isListVisible() const { return field->isSuggestionWindowVisible(); }

    Ref<Field> field = make<Field>();
    Ref<Finder> finder = make<Finder>();
};

using SuggestionsField = FieldTest<DlmSuggestionsField>;

TEST_F(SuggestionsField, AListHiddenForShortTextComesBackWithTheSameBatch)
{
    finder->entries = {"New York", "Newark", "Nice"};
    field->setMinimumQueryLength(2);
    user.type("n");
    EXPECT_TRUE(finder->queries.empty());
    user.type("e");
    EXPECT_THAT(finder->queries, ElementsAre("ne"));
    EXPECT_TRUE(isListVisible());
    EXPECT_THAT(field->suggestions(), ElementsAre("New York", "Newark"));

    // Takes the text below the minimum of two again, which hides the list; the next e reaches it
    // and brings the list back.
    user.press(Key::Backspace);
    EXPECT_FALSE(isListVisible());
    user.type("e");
    EXPECT_TRUE(isListVisible());
}

TEST_F(SuggestionsField, KeysMoveThroughTheListAndChoose)
{
    finder->entries = {"New York", "Newark", "Nice"};
    field->setUpdateTextWithSelectedSuggestion(true);
    user.type("n");
    // The suggestion's own capital replaces the typed n here, while DlmAutoCompleteField keeps the
    // letters as typed.
    EXPECT_EQ(text(), "New York");
    EXPECT_EQ(selectedText(), "ew York");
    // The letter replaces the selected ending ew York, so the query is for two letters and the
    // selection now starts after the second.
    user.type("e");
    EXPECT_EQ(text(), "New York");
    EXPECT_EQ(selectedText(), "w York");
    user.press(Key::Down);
    EXPECT_EQ(text(), "Newark");
    user.press(Key::Up);
    user.press(Key::Down);
    EXPECT_EQ(selectedText(), "wark");

    user.press(Key::Return);
    EXPECT_EQ(field->stringValue(), "Newark");
    EXPECT_FALSE(isListVisible());
    EXPECT_THAT(finder->chosen, ElementsAre("Newark", "none"));

    user.type("x");
    user.press(Key::Escape);
    EXPECT_FALSE(isListVisible());
}

TEST_F(SuggestionsField, RowsAfterTheFirstHaveADividerThatGivesWayToTheHighlight)
{
    finder->entries = {"New York", "Newark", "Newcastle"};
    user.type("new");
    const auto& table = field->suggestionWindow()->tableView();
    const auto divider = [&](int row) {
        const auto view = std::static_pointer_cast<DlmVibrantDividerRowView>(table->rowViewAtRow(row))->dividerView();
        return view->isHidden() ? std::string("hidden") : std::to_string(int(view->frame().height));
    };
    EXPECT_EQ(field->selectedSuggestion(), DlmSuggestion("New York"));
    // A divider stands between its row and the one above and is hidden when either is highlighted.
    // With row 0 selected, rows 0 and 1 show none and row 2 has one of height 2; with row 1
    // selected, rows 1 and 2 show none; with row 2 selected, row 1 gets its own back.
    EXPECT_EQ(divider(0), "hidden");
    EXPECT_EQ(divider(1), "hidden");
    EXPECT_EQ(divider(2), "2");
    user.press(Key::Down);
    EXPECT_EQ(divider(1), "hidden");
    EXPECT_EQ(divider(2), "hidden");
    user.press(Key::Down);
    EXPECT_EQ(divider(1), "2");
}

TEST_F(SuggestionsField, ARowKeptForTheNextTextHasADividerOnlyBelowTheTop)
{
    finder->keepsRows = true;
    finder->entries = {"New York", "Newark", "Newcastle"};
    user.type("new");
    const auto& table = field->suggestionWindow()->tableView();
    const auto kept = table->rowViewAtRow(2);
    const auto dividerHeight = [&] {
        // The divider's height is settled by layout, so a pending one must run before it is read.
        field->suggestionWindow()->layoutIfNeeded();
        return std::static_pointer_cast<DlmVibrantDividerRowView>(kept)->dividerView()->frame().height;
    };
    EXPECT_EQ(dividerHeight(), 2);
    // Newcastle alone matches newc, so its kept view moves from row 2 to row 0, where a divider
    // has no row above it to part from.
    user.type("c");
    ASSERT_EQ(table->rowViewAtRow(0), kept);
    EXPECT_EQ(dividerHeight(), 0);
    user.press(Key::Backspace);
    ASSERT_EQ(table->rowViewAtRow(2), kept);
    EXPECT_EQ(dividerHeight(), 2);
}

TEST_F(SuggestionsField, TheListIsAsTallAsItsRowsHoweverFewItShowedBefore)
{
    finder->tallRows = true;
    finder->entries = {"Paris", "Pau", "Perth", "Pisa", "Porto", "Prague", "Pula"};
    user.type("pa");
    const auto list = field->suggestionWindow();
    const auto& table = list->tableView();
    ASSERT_EQ(table->numberOfRows(), 2);
    // Widens the match from Paris and Pau to all seven entries while the list is already open at
    // the height of two rows.
    user.press(Key::Backspace);
    ASSERT_EQ(table->numberOfRows(), 7);
    const double rows = table->rectOfRow(6).maxY();
    // Rows are as high as their label, rounded up, with no gaps between them. A label that fits in
    // 35.2 would give rows of 36, seven of which take 252, and a list of 260.
    EXPECT_EQ(rows, 7 * std::ceil(table->viewAtColumn(0, 6)->fittingSize().height));
    EXPECT_EQ(list->contentView()->frame().height, rows + 8);
}

/// Takes the action that a field sends up the responder chain.
struct PopoverHolder : UxView {
    bool tryToPerform(std::string_view action, UxObject* sender) override
    {
        // Other actions go on to the base class, so the holder counts this one and swallows no
        // other itself.
        if (action != DlmHidePopoverAction)
            return UxView::tryToPerform(action, sender);
        ++hidings;
        return true;
    }

    int hidings = 0;
};

TEST_F(SuggestionsField, TheListHangsBelowTheFieldFollowsItAndNeverTakesTheKeyboard)
{
    finder->entries = {"Oslo", "Osaka"};
    user.type("os");
    ASSERT_TRUE(isListVisible());
    const auto list = field->suggestionWindow();
    const auto below = [&] {
        const auto fieldOnScreen = field->convertRectToScreen(field->bounds());
        // Screen y grows upwards, so the list's top edge is maxY and is measured against the
        // field's bottom edge: -3 puts the list 3 below the field, and x = 0 lines up their left
        // edges.
        return UxPoint{list->frame().x - fieldOnScreen.x, list->frame().maxY() - fieldOnScreen.y};
    };
    EXPECT_EQ(list->parentWindow(), window);
    EXPECT_EQ(below(), (UxPoint{0, -3}));
    EXPECT_GE(list->frame().width, field->bounds().width);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_FALSE(list->isKeyWindow());
    EXPECT_EQ(window->firstResponder(), field->currentEditor());

    field->setFrameOrigin({60, 120});
    EXPECT_EQ(below(), (UxPoint{0, -3}));
    window->setFrameOrigin(window->frame().origin() + UxPoint{30, -20});
    user.wait(0);
    EXPECT_EQ(below(), (UxPoint{0, -3})) << "it moves with its window";
    user.click(list->tableView(), UxPoint{20, 8});
    EXPECT_EQ(field->stringValue(), "Oslo");
    EXPECT_EQ(window->firstResponder(), field->currentEditor());
}

TEST_F(SuggestionsField, ClosingThePopoverThatHoldsTheFieldClosesTheList)
{
    const auto controller = make<UxViewController>();
    const auto content = make<UxView>(UxRect{0, 0, 260, 60});
    const auto inner = make<DlmSuggestionsField>();
    inner->setSuggestionsDelegate(finder);
    inner->setFrame({10, 20, 240, 22});
    content->addSubview(inner);
    controller->setView(content);
    const auto popover = make<UxPopover>();
    // Without animation the popover is shown and closed by the time each call returns, so the
    // checks needn't wait.
    popover->setAnimates(false);
    popover->setContentViewController(controller);
    popover->showRelativeToRect({}, field, UxRectEdge::MinY);
    ASSERT_TRUE(popover->isShown());

    finder->entries = {"Oslo"};
    user.click(inner);
    user.type("o");
    ASSERT_TRUE(inner->isSuggestionWindowVisible());
    popover->close();
    EXPECT_FALSE(inner->isSuggestionWindowVisible());
    EXPECT_EQ(inner->suggestionWindow()->parentWindow(), nullptr);
}

/// Answers each query twice from a background thread: first a part, then everything.
struct LateFinder : Finder {
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override
    {
        // The capture copies the text and the handler, since the caller's string may be gone by
        // the time this runs. It holds this as a bare pointer, so the finder must live until the
        // block is done; the test keeps it in a local and waits for the count.
        UxQueue::global().async([=, this] {
            handler({DlmSuggestion(text + " 1")}, false);
            handler({DlmSuggestion(text + " 1"), DlmSuggestion(text + " 2")}, true);
            // Raised after both calls, so whoever sees the new count knows that both batches have
            // been handed over. It is atomic because the main thread reads it meanwhile.
            ++answered;
        });
    }

    std::atomic<int> answered = 0;
};

TEST_F(SuggestionsField, BatchesFromOtherThreadsAreShownInTheirOrderOnTheMainThread)
{
    const auto late = make<LateFinder>();
    field->setSuggestionsDelegate(late);
    field->initiateQuery();
    EXPECT_TRUE(field->isDirectRequest());
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return late->answered == 1; }, 10));
    // The count can change before the main thread has taken in the batches, so what is pending has
    // to run first.
    UxRunLoop::runPending();
    // The field is empty, so the texts are a space and a number. The second batch replaces the
    // first; were it added, 1 would be there twice.
    EXPECT_THAT(field->suggestions(), ElementsAre(" 1", " 2"));
    EXPECT_FALSE(field->isDirectRequest());

    user.type("a");
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return late->answered == 2; }, 10));
    UxRunLoop::runPending();
    EXPECT_THAT(field->suggestions(), ElementsAre("a 1", "a 2"));
    EXPECT_TRUE(isListVisible());
}

TEST_F(SuggestionsField, ReturnOnAClosedListHidesThePopoverAndStillEndsEditing)
{
    const auto holder = make<PopoverHolder>();
    // The holder has to be above the field in the view tree, as the action travels up the
    // responder chain from the field.
    field->removeFromSuperview();
    holder->addSubview(field);
    showInWindow(holder);
    user.click(field);
    user.type("zz");
    ASSERT_FALSE(isListVisible());
    // Drops reports from before, so the check below sees what Return alone caused.
    finder->chosen.clear();
    user.press(Key::Return);
    EXPECT_EQ(holder->hidings, 1);
    EXPECT_THAT(finder->chosen, ElementsAre("none"));
}

struct Rows : UxObject, UxTableViewDataSource {
    int numberOfRowsInTableView(UxTableView&) override { return count; }
    int count = 3;
};

TEST_F(SuggestionsField, APointerFollowingTableStopsAtItsEnds)
{
    const auto rows = make<Rows>();
    const auto table = make<DlmSuggestionsTable>(UxRect{0, 0, 200, 80});
    table->setDataSource(rows);
    table->reloadData();
    // Nothing is selected yet, so there's no row to go up to, while Down enters the table at row
    // 0.
    EXPECT_FALSE(table->moveUp());
    EXPECT_TRUE(table->moveDown());
    EXPECT_EQ(table->selectedRow(), 0);
    EXPECT_FALSE(table->moveUp());
    table->selectRow(2);
    EXPECT_FALSE(table->moveDown());
    EXPECT_TRUE(table->moveUp());
    EXPECT_EQ(table->selectedRow(), 1);

    // The table learns of the new count through reloadData. Without rows, even the step that
    // enters the table must fail.
    rows->count = 0;
    table->reloadData();
    EXPECT_FALSE(table->moveDown());
}

struct ColumnClicks : UxObject, UxTableViewDelegate {
    void tableViewDidClickTableColumn(UxTableView&, UxTableColumn&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(SuggestionsField, APointerFollowingTablesSelectionIsThePointersRowAndAClickOnlyReportsIt)
{
    const auto rows = make<Rows>();
    const auto clicks = make<ColumnClicks>();
    const auto table = make<DlmSuggestionsTable>(UxRect{0, 0, 200, 120});
    table->setDataSource(rows);
    table->setDelegate(clicks);
    showLoose(table);
    table->reloadData();
    const auto middleOf = [&](int row) { return table->rectOfRow(row).center(); };

    user.moveMouse(table, middleOf(1));
    EXPECT_EQ(table->selectedRow(), 1);
    user.moveMouse(table, middleOf(2));
    EXPECT_EQ(table->selectedRow(), 2);
    // The pointer has already selected row 2, so the click leaves the selection alone and just
    // reaches the delegate.
    user.click(table, middleOf(2));
    EXPECT_EQ(table->selectedRow(), 2);
    EXPECT_EQ(clicks->clicks, 1);
    user.moveMouseAway();
    EXPECT_EQ(table->selectedRow(), -1);
}

TEST_F(SuggestionsField, AMatchThatIsLongerOrShorterThanTheTypedTextIsReplacedWhole)
{
    // A decomposed accent matches one precomposed character.
    EXPECT_EQ(DlmSuggestionsField::suggestionStringPreservingPrefix("\u00e9cole", "E\u0301"), "E\u0301cole");
    // The reverse case: two code points at the start of the suggestion give way to the single
    // typed one. If the typed text isn't a prefix, as Paris isn't of Nice, the suggestion comes
    // back unchanged.
    EXPECT_EQ(DlmSuggestionsField::suggestionStringPreservingPrefix("e\u0301cole", "\u00c9"), "\u00c9cole");
    EXPECT_EQ(DlmSuggestionsField::suggestionStringPreservingPrefix("Nice", "Paris"), "Nice");
}

using AutoCompleteField = FieldTest<DlmAutoCompleteField>;

Ref<KqAutocompleteResult> person(std::string name, std::string address)
{
    return make<KqAutocompleteResult>(
        std::move(name), KqAutocompleteResultValue{std::move(address), KqAddressType::Email});
}

TEST_F(AutoCompleteField, TheHighlightedPersonIsCompletedAfterTheTypedLetters)
{
    finder->entries = {person("John Smith", "john@example.org"), person("", "jules@example.org")};
    user.type("JO");
    EXPECT_EQ(text(), "JOhn Smith");
    EXPECT_EQ(selectedText(), "hn Smith");
    // The people list hangs further out, where its rows' text lines up with the field's, on either side.
    const auto list = field->suggestionWindow();
    const auto hang = [&] {
        const auto fieldOnScreen = field->convertRectToScreen(field->bounds());
        // Packs the offsets of the left and top edges and the difference in width into one value
        // to compare; the height is unused and stays 0.
        return UxRect{list->frame().x - fieldOnScreen.x, list->frame().maxY() - fieldOnScreen.y,
            list->frame().width - fieldOnScreen.width, 0};
    };
    EXPECT_EQ(hang(), (UxRect{-18, -4, 0, 0}));
    UxApplication::setRightToLeft(true);
    // Moving the field places its list anew, now 18 to the right of it rather than 18 to the left.
    field->setFrameOrigin(field->frame().origin() + UxPoint{10, 0});
    EXPECT_EQ(hang(), (UxRect{18, -4, 0, 0}));

    field->setStringValue("");
    user.type("jul");
    EXPECT_EQ(text(), "jules@example.org");
    EXPECT_EQ(selectedText(), "es@example.org");
}

TEST_F(AutoCompleteField, RowsAreKeptFromKeyToKeyAndShowEveryNameAndAddressWhole)
{
    finder->entries = {person("Jo Lee", "jo@example.org"),
        person("Joanna Featherstone-Whitmore", "joanna.featherstone@example.org"), person("John Smith", "js@x.org")};
    const auto list = field->autocompleteWindow();
    const auto row = [&](int index) {
        list->layoutIfNeeded();
        return as<KqAutocompleteRowView>(list->tableView()->viewAtColumn(0, index));
    };
    const auto expectWhole = [&](int index) {
        const auto view = row(index);
        ASSERT_TRUE(view);
        // The margins lie between the labels' alignment rectangles, as constraints would place them.
        const auto name = view->nameField()->alignmentRectForFrame(view->nameField()->frame());
        const auto detail = view->detailField()->alignmentRectForFrame(view->detailField()->frame());
        const bool mirrored = UxApplication::isRightToLeft();
        // Margins count from the leading side: 14 before the name, at least 8 between name and
        // address, at least 10 after the address. Mirrored, the leading edge is the right one, so
        // the name's distance is the width minus its maxX.
        EXPECT_EQ(mirrored ? view->bounds().width - name.maxX() : name.x, 14);
        EXPECT_GE(mirrored ? name.x - detail.maxX() : detail.x - name.maxX(), 8);
        EXPECT_GE(mirrored ? detail.x : view->bounds().width - detail.maxX(), 10);
        EXPECT_GE(name.width, std::ceil(view->nameField()->intrinsicContentSize().width));
        EXPECT_GE(detail.width, std::ceil(view->detailField()->intrinsicContentSize().width));
        EXPECT_EQ(name.y + view->nameField()->firstBaselineOffsetFromTop(),
            detail.y + view->detailField()->firstBaselineOffsetFromTop());
        EXPECT_EQ(list->tableView()->rectOfRow(index).height, name.height + 8);
    };
    user.type("jo");
    ASSERT_EQ(list->tableView()->numberOfRows(), 3);
    for (int index = 0; index < 3; ++index)
        expectWhole(index);
    const auto first = row(0);
    const auto johns = row(2);

    // The row of the same person is kept, its bold part moved; those typed away come back as they were.
    user.type("h");
    ASSERT_EQ(list->tableView()->numberOfRows(), 1);
    EXPECT_EQ(row(0), johns);
    EXPECT_EQ(row(0)->nameField()->stringValue(), "John Smith");
    EXPECT_EQ(row(0)->detailField()->stringValue(), "js@x.org");
    // Three letters are typed, so the characters at 0 to 2 are bold and the n at 3 isn't.
    EXPECT_EQ(row(0)->nameField()->attributedStringValue().attributesAtIndex(2).font, UxFont::boldSystemFontOfSize(13));
    EXPECT_NE(row(0)->nameField()->attributedStringValue().attributesAtIndex(3).font, UxFont::boldSystemFontOfSize(13));

    UxApplication::setRightToLeft(true);
    // Two presses lead from joh to j, which all three names begin with; the rows are then checked
    // mirrored.
    user.press(Key::Backspace);
    user.press(Key::Backspace);
    ASSERT_EQ(list->tableView()->numberOfRows(), 3);
    EXPECT_EQ(row(0), first);
    for (int index = 0; index < 3; ++index)
        expectWhole(index);
}

TEST_F(AutoCompleteField, BackspaceTakesTheCompletionAndTheWholeLastCharacter)
{
    finder->entries = {person("John Smith", "john@example.org"), person("\U0001F600 Smiley", "smiley@example.org")};
    user.type("jo");
    EXPECT_EQ(text(), "john Smith");
    // Deleting just the selected ending would leave jo. One press has to take the o as well, which
    // the query for j shows.
    user.press(Key::Backspace);
    EXPECT_EQ(finder->queries.back(), "j");
    EXPECT_EQ(field->currentPrefix(), "j");
    EXPECT_TRUE(isListVisible());

    user.press(Key::Backspace);
    field->setStringValue("");
    user.type("\U0001F600");
    EXPECT_EQ(text(), "\U0001F600 Smiley");
    // The typed character is one code point but four bytes in UTF-8, and the press must take all
    // of them, along with the completion.
    user.press(Key::Backspace);
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(isListVisible());
}

TEST_F(AutoCompleteField, ReturnTurnsTypedTextIntoAResultAndUpLeavesTheClosedList)
{
    finder->entries = {person("John Smith", "john@example.org")};
    user.press(Key::Return);
    EXPECT_THAT(finder->chosen, ElementsAre("none"));
    user.press(Key::Backspace);
    EXPECT_EQ(finder->deletionsInEmptyField, 1);

    user.type("jo");
    EXPECT_TRUE(isListVisible());
    // While the list is open, Up belongs to it; after Escape closes it, the key goes to the
    // delegate.
    user.press(Key::Up);
    EXPECT_EQ(finder->movesUp, 0);
    user.press(Key::Escape);
    user.press(Key::Up);
    EXPECT_EQ(finder->movesUp, 1);

    field->setStringValue("ann@example.org");
    user.press(Key::End);
    user.press(Key::Return);
    EXPECT_EQ(field->stringValue(), "ann@example.org");
    field->setStringValue("bo@example.org");
    user.press(Key::End);
    user.press(Key::Tab);
    // Tab reports typed text as Return does, and neither address has the word person in front, so
    // both arrived as plain text.
    EXPECT_THAT(finder->chosen, ElementsAre("none", "ann@example.org", "bo@example.org"));
}

TEST_F(AutoCompleteField, APasteIsTheDelegatesToTakeOrToLeave)
{
    UxPasteboard::generalPasteboard()->clearContents();
    UxPasteboard::generalPasteboard()->setString("Ann Lee <ann@example.org>");
    finder->takesPastes = true;
    user.press('v', Ctrl);
    EXPECT_EQ(finder->pastes, 1);
    EXPECT_EQ(text(), "");

    finder->takesPastes = false;
    // Asked again, the delegate declines, and the field then inserts the text itself; the first
    // time it accepted the paste and the field stayed empty.
    user.press('v', Ctrl);
    EXPECT_EQ(finder->pastes, 2);
    EXPECT_EQ(text(), "Ann Lee <ann@example.org>");
}

}
}
