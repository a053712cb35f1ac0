/*
 * Exercises the location row of the event inspector: typed places, chosen suggestions, meeting
 * rooms shown as tokens, and the rooms' free or busy state. Much of what the row does ends in an
 * answer that comes later, so the tests change the event or the text while a lookup or request is
 * still open and then check where the answer lands. The fixture sets a recents library and a
 * free/busy server for the whole process and takes them away after each test. Place lookups are
 * awaited with a shared helper, while free/busy requests stay open until a test replies to them.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/locations/PnUILocationTableCellView.h"
#include "Dayloom/people/InviteesFixture.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/KqAutocompleteHeaderView.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxMenuItem.h"
#include "paneforge/text/UxTextView.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnStructuredLocation.h"
#include "places/ZebLocationManager.h"
#include "support/Surroundings.h"
#include "support/library/InspectorFixture.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Answers inside the request itself, so the current location is known without waiting. The
// coordinate lies in Paris.
struct FixedSource : GvLocationSource {
    void requestLocation(Completion completion) override
    {
        completion(GvLocation{.coordinate = {48.86, 2.35}}, std::nullopt);
    }
};

// Holds one inspector for the length of a test. The library and server are installed before any
// row exists and cleared afterwards, so no test sees another's recents or requests.
struct LocationRow : testing::Test, InspectorFixture {
    void SetUp() override
    {
        HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
        ZebFreeBusyCache::setServer(server);
    }
    void TearDown() override
    {
        HjRecentContactsLibrary::setDefaultInstance(nullptr);
        ZebFreeBusyCache::setServer(nullptr);
    }

    // The first call builds the inspector and later ones give it another event. The row is
    // therefore the same object, and answers asked for on behalf of the earlier event can still
    // reach it.
    Ref<PnUILocationGadget> show(const Ref<PnEvent>& event)
    {
        if (!inspector) {
            inspector = showInspector<PnEventViewController>(event, {340, 600});
        } else {
            inspector->setObject(event);
            UxRunLoop::runPending();
        }
        return inspector->locationGadget();
    }

    /// Until every place asked for so far has been looked up and its answer applied: answers keep their order.
    static void settle()
    {
        bool answered = false;
        // This lookup queues behind the open ones, so its answer shows that theirs have been
        // delivered. The idle run afterwards lets the work they set off finish.
        ZebLocationManager::placemarkForAddress("", [&](auto, auto) { answered = true; });
        EXPECT_TRUE(UxRunLoop::runUntil([&] { return answered; }, 120));
        UxRunLoop::runUntilIdle();
    }

    // The address follows from the name, so two calls with the same name give separate attendees
    // that stand for the same room.
    static Ref<PnAttendee> room(const std::string& name)
    {
        const auto room = PnAttendee::attendeeWithNameEmailAddress(name, name + "@rooms.example.org");
        room->setParticipantType(PnParticipantType::Room);
        return room;
    }

    Ref<PnEvent> meetingIn(const std::vector<std::string>& rooms)
    {
        const auto event = newEvent("Planning");
        event->setOrganizer(calendar->defaultOrganizerForNewItems());
        for (const auto& name : rooms)
            event->addConferenceRooms({room(name)});
        return stored(event);
    }

    // Reads the token field and not the event, so it gives the order in which the row shows the
    // rooms.
    std::vector<std::string> tokens() const
    {
        std::vector<std::string> names;
        for (const auto& object : inspector->locationGadget()->roomTokenField()->objectValue())
            names.push_back(as<PnAttendee>(object)->nameUsingAddressAsBackup());
        return names;
    }

    Ref<PnEventViewController> inspector;
    Ref<HeldServer> server = make<HeldServer>();
};

TEST_F(LocationRow, TypedTextIsSavedAtOnceThenPlacedByItsCity)
{
    const auto event = storedEvent("Lunch");
    const auto row = show(event);
    row->addLocationForString("12 rue de Rivoli\n75001 Paris");
    EXPECT_EQ(committed(event)->location(), std::nullopt);
    EXPECT_EQ(event->structuredLocation()->title(), "12 rue de Rivoli\n75001 Paris");
    // The title is there at once, but the coordinate has to wait for the lookup, which is still
    // open here.
    EXPECT_FALSE(event->structuredLocation()->geoLocation());
    settle();
    const auto place = event->structuredLocation()->geoLocation();
    ASSERT_TRUE(place);
    // The place comes from the city named in the text, not from the street, hence the wide
    // tolerance.
    EXPECT_NEAR(place->coordinate.latitude, 48.85, 0.1);
    EXPECT_EQ(event->structuredLocation()->title(), "12 rue de Rivoli\n75001 Paris");
    // The typed place has also gone into the recents, where the start of its text finds it exactly
    // once.
    EXPECT_EQ(HjRecentContactsLibrary::defaultInstance()
                  ->recentsMatching(HjSearchQuery::searchQueryForSearchTerm(
                      "12 rue", {HjAddressKind::MapLocation}, std::nullopt, HjRecentsDomainCalendar))
                  .size(),
        1u);

    // A text without a known town stays text, without a coordinate.
    row->addLocationForString("The big oak");
    settle();
    EXPECT_EQ(event->structuredLocation()->title(), "The big oak");
    EXPECT_FALSE(event->structuredLocation()->geoLocation());
}

TEST_F(LocationRow, APlaceReplacedBeforeItWasLookedUpIsNotWrittenBack)
{
    const auto event = storedEvent("Lunch");
    const auto row = show(event);
    row->addLocationForString("Paris");
    // Paris is still being looked up here. Its answer arrives when the title is already Rome, and
    // must not be applied.
    row->addLocationForString("Rome");
    settle();
    EXPECT_EQ(event->structuredLocation()->title(), "Rome");
    ASSERT_TRUE(event->structuredLocation()->geoLocation());
    // Paris lies near 48.85, so this tolerance tells the two cities apart.
    EXPECT_NEAR(event->structuredLocation()->geoLocation()->coordinate.latitude, 41.9, 0.1);

    // A text that names no known town is never placed, so nothing comes after Paris's answer to hide it.
    row->addLocationForString("Paris");
    row->addLocationForString("Qqqxville");
    settle();
    EXPECT_EQ(event->structuredLocation()->title(), "Qqqxville");
    EXPECT_FALSE(event->structuredLocation()->geoLocation());

    // Nor on another event.
    row->addLocationForString("Paris");
    const auto other = storedEvent("Dinner");
    // The same row now shows another event while the answer for Paris is open. That answer must
    // not give the new event a place.
    show(other);
    settle();
    EXPECT_FALSE(other->structuredLocation());
    // The first event may stay without a coordinate or have received the one for Paris; what it
    // may not have is a coordinate under a different title.
    EXPECT_FALSE(event->structuredLocation()->geoLocation() && event->structuredLocation()->title() != "Paris");
}

TEST_F(LocationRow, AChosenPlaceIsWrittenOnceAndTextTypedAfterARoomIsKept)
{
    const auto event = meetingIn({});
    const auto row = show(event);
    const auto place = make<DlmLocationSuggestionResult>();
    place->setDisplayString("1 Main St");
    place->setAddressStrings(std::vector<std::string>{"1 Main St", "Springfield"});
    place->setLocation(GvLocation{.coordinate = {39.8, -89.64}});
    row->suggestionSelected(DlmSuggestion(place));
    EXPECT_EQ(event->structuredLocation()->title(), "1 Main St\nSpringfield");
    // Ending the edit without a choice must not turn the chosen place back into plain text,
    // although the field still holds its text.
    row->suggestionSelected(std::nullopt);
    EXPECT_EQ(event->structuredLocation()->title(), "1 Main St\nSpringfield");
    settle();
    // Compared exactly, because the suggestion's own coordinate has to survive; one looked up from
    // the address would be the town's.
    EXPECT_EQ(event->structuredLocation()->geoLocation()->coordinate.latitude, 39.8);

    // Choosing a room adds a token, empties the text and removes the structured place, so the
    // earlier address does not remain beside the room.
    row->suggestionSelected(DlmSuggestion(make<KqAutocompleteResult>(
        "Room Ada", KqAutocompleteResultValue{"ada@rooms.example.org", KqAddressType::Email})));
    EXPECT_EQ(row->textField()->stringValue(), "");
    EXPECT_THAT(tokens(), ElementsAre("Room Ada"));
    EXPECT_FALSE(event->structuredLocation());
    row->textField()->setStringValue("Floor 2");
    // With new text in the field, ending the edit without a choice does save it, and the room
    // stays as it was.
    row->suggestionSelected(std::nullopt);
    EXPECT_EQ(event->structuredLocation()->title(), "Floor 2");
    EXPECT_THAT(tokens(), ElementsAre("Room Ada"));

    // The same room is not added twice.
    row->addLocationForResult(make<KqAutocompleteResult>(
        "Room Ada", KqAutocompleteResultValue{"ada@rooms.example.org", KqAddressType::Email}));
    EXPECT_EQ(event->roomAttendees().size(), 1u);
}

TEST_F(LocationRow, ListsTheCurrentLocationForItsPrefixThenTheEnginesGroups)
{
    ZebLocationManager::setLocationSource(std::make_shared<FixedSource>());

    const auto row = show(stored(newEvent("Walk")));
    std::vector<std::string> rows;
    const auto ask = [&](const std::string& text) {
        // Emptied before asking, so that waiting for a title cannot succeed on a row left from the
        // previous query.
        rows.clear();
        row->queryForString(text, [&](DlmSuggestions suggestions, bool) {
            // Each report replaces the list instead of adding to it. Group headers are marked with
            // a hash to tell them from places.
            rows.clear();
            for (const auto& suggestion : suggestions) {
                if (const auto header = suggestion.as<KqAutocompleteHeaderView>())
                    rows.push_back("# " + header->label()->stringValue());
                else
                    rows.push_back(row->titleForSuggestion(suggestion).value_or("?"));
            }
        });
        UxClock::advance(0.3);
        settle();
    };
    const auto shows = [&](const std::string& title) {
        // The groups come from sources that answer at different times, so this waits until the
        // title turns up rather than trusting the first report.
        return UxRunLoop::runUntil([&] { return std::ranges::count(rows, title) > 0; }, 120);
    };
    ask("x");
    // The umlaut and the small letter still match "Current Location", so the prefix is compared
    // without regard to accents or case.
    ask("cü");
    ASSERT_TRUE(shows("Current Location"));
    // The current location comes first, under a header that has no text.
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 2), ElementsAre("# ", "Current Location"));
    ask("Par");
    ASSERT_TRUE(shows("Paris"));
    // "Par" does not begin "Current Location", so the unlabelled group is gone from the top.
    EXPECT_NE(rows.front(), "# ");
    ZebLocationManager::setLocationSource(nullptr);
}

TEST_F(LocationRow, KeystrokesKeepTheRowsOfPlacesStillListedAndAReportOfNothingNewIsNotPassedOn)
{
    const auto recent = make<DlmLocationSuggestionResult>();
    recent->setDisplayString("Qwerty Café");
    recent->setAddressStrings(std::vector<std::string>{"1 Quay Street", "Hull"});
    recent->setLocation(GvLocation{.coordinate = {53.74, -0.33}});
    // Recorded before the row is asked, so the recents have a match for the text typed below.
    DlmLocationSuggestionManager::recordRecentForSuggestion(recent, HjRecentsDomainCalendar);
    const auto row = show(stored(newEvent("Walk")));
    const auto waitForTheList = [] {
        UxClock::advance(0.3);
        settle();
    };

    // The recents report first; the contacts and the map find nothing more.
    int reports = 0;
    row->queryForString("Qwer", [&](DlmSuggestions, bool) { ++reports; });
    waitForTheList();
    EXPECT_EQ(reports, 1);

    user.click(row->textField());
    user.type("Qwer");
    waitForTheList();
    const auto& table = row->textField()->suggestionWindow()->tableView();
    ASSERT_EQ(table->numberOfRows(), 2);
    // The addresses are kept to check that the very same views are still in the table later; equal
    // text alone would not show that.
    const auto* header = table->viewAtColumn(0, 0).get();
    const auto* place = table->viewAtColumn(0, 1).get();
    // "Qwert" and, after the backspace, "Qwer" both still match the recent place, so neither list
    // gives a reason to rebuild its rows.
    user.type("t");
    waitForTheList();
    user.press(Key::Backspace);
    waitForTheList();
    ASSERT_EQ(table->numberOfRows(), 2);
    EXPECT_EQ(table->viewAtColumn(0, 0).get(), header);
    EXPECT_EQ(table->viewAtColumn(0, 1).get(), place);
    EXPECT_TRUE(row->textField()->isSuggestionWindowVisible());
}

TEST_F(LocationRow, RoomsThatCannotBeEditedShowNoEmptyFieldOverTheirTokens)
{
    // Set before the event is shown, so the row is laid out as read-only from the start.
    settings->isReadOnly = true;
    const auto row = show(meetingIn({"A", "B"}));
    UxRunLoop::runUntilIdle();
    EXPECT_THAT(tokens(), ElementsAre("A", "B"));
    const auto shown = visibleViewsIn(window->contentView());
    EXPECT_EQ(std::ranges::count(shown, Ref<UxView>(row->textField())), 0) << "its placeholder lay over the tokens";
    EXPECT_EQ(std::ranges::count(shown, Ref<UxView>(row->roomTokenField())), 1);
}

TEST_F(LocationRow, RoomTokensKeepTheirOrderAndAnswerTheKeysAndTheMenu)
{
    const auto event = meetingIn({"A", "B"});
    const auto row = show(event);
    EXPECT_THAT(tokens(), ElementsAre("A", "B"));
    event->removeConferenceRooms({event->roomAttendees().front()});
    event->addConferenceRooms({room("C")});
    event->addConferenceRooms({room("A")});
    inspector->saveCompleteChange();
    UxRunLoop::runPending();
    // The event now lists B, C, A, but A was shown before and keeps its place. Tokens already
    // there hold their order and new ones go to the end.
    EXPECT_THAT(tokens(), ElementsAre("A", "B", "C"));

    row->textField()->setStringValue("");
    // The first delete in the empty field removes nothing; it selects the last token, C, which is
    // the range of length 1 at 2. The second one, sent to the token editor, removes it.
    EXPECT_TRUE(row->deleteInEmptyField());
    const auto editor = row->roomTokenField()->currentEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->selectedRange(), (UxRange{2, 1}));
    EXPECT_TRUE(row->controlTextViewDoCommand(*row->roomTokenField(), *editor, UxCommand::DeleteBackward));
    EXPECT_THAT(tokens(), ElementsAre("A", "B"));
    // Once the token is gone the keyboard returns to the text field, so typing can go on.
    EXPECT_EQ(window->firstResponder(), row->textField()->currentEditor());

    const auto menu =
        row->tokenFieldMenuForRepresentedObject(*row->roomTokenField(), row->roomTokenField()->objectValue().front());
    std::vector<std::string> titles;
    for (const auto& item : menu->items())
        titles.push_back(item->title());
    EXPECT_THAT(titles, ElementsAre("A", "", "Copy Location", "Optional", "Remove Location"));
    EXPECT_EQ(menu->items().at(2)->toolTip(), "A");
    auto& remove = *menu->items().back();
    // Runs the item's action as a click would, with the item itself as sender. A is removed and B
    // remains.
    remove.action()(remove);
    EXPECT_EQ(event->roomAttendees().size(), 1u);
}

TEST_F(LocationRow, WithoutRoomsADeleteAtTheStartIsTheTexts)
{
    // Home and a forward delete take away the "O". With no tokens before the text, the row must
    // leave the key to the field.
    const auto row = show(stored(newEvent("Walk")));
    user.click(row->textField());
    user.type("Oak");
    user.press(Key::Home);
    user.press(Key::Delete);
    EXPECT_EQ(row->textField()->stringValue(), "ak");
}

TEST_F(LocationRow, AppliesAFreeBusyAnswerOnlyToTheEventAndTimeItAnswers)
{
    const auto first = meetingIn({"Ada"});
    const auto row = show(first);
    ASSERT_FALSE(server->requests.empty());
    // Remembers the latest request made for the first event, and then the index at which those for
    // the second begin.
    const auto askedForFirst = server->requests.size() - 1;
    const auto shownSecond = server->requests.size();
    show(meetingIn({"Ada"}));
    const auto& asked = server->requests.at(askedForFirst);
    // A late answer for the first event. The second has a room with the same address, so matching
    // by address alone would wrongly mark it busy.
    asked.reply({{asked.addresses.front(), {{asked.range, ZebFreeBusyType::Busy}}}});
    UxRunLoop::runPending();
    EXPECT_EQ(row->freeBusyForAttendee(*room("Ada")), ZebFreeBusyType::NoAnswerYet);

    ASSERT_GT(server->requests.size(), shownSecond);
    // The row may have asked more than once for the second event, so each of its requests is
    // answered.
    for (auto index = shownSecond; index < server->requests.size(); ++index) {
        const auto& current = server->requests[index];
        current.reply({{current.addresses.front(), {{current.range, ZebFreeBusyType::Busy}}}});
    }
    UxRunLoop::runPending();
    EXPECT_EQ(row->freeBusyForAttendee(*room("Ada")), ZebFreeBusyType::Busy);
}
}
}
