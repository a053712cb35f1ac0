/*
 * Drives the row that shows and edits the people a calendar is shared with, using typed text,
 * token menus, pasteboards and the Backspace key as input. The fixture tests build a stored
 * calendar, show it in an inspector, dig the row out of that inspector and then compare what the
 * row reports with what the calendar holds. Account capabilities, the read-only setting, the
 * locale and address book access are switched in the middle of some tests, so the order of
 * statements there is part of what is tested. Two further suites work without an inspector: one
 * for the helpers that build sharees, one for the ordering and equality of calendar sharees.
 */
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/people/DlmCalendarSharee.h"
#include "Dayloom/people/PnShareeAdditions.h"
#include "Dayloom/people/PnUIShareesGadget.h"
#include "InviteesFixture.h"
#include "basework/UxFiles.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxRunLoop.h"
#include "basework/dates/UxLocale.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/KqAutocompleteResult.h"
#include "contacts/WqBookAccess.h"
#include "contacts/WqDivivuvOdor.h"
#include "contacts/WqPerson.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnSharee.h"
#include "support/Surroundings.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct ShareesRow : testing::Test, InspectorFixture {
    // Looks exactly two levels down, at the sub-items of the body's items, and gives the last
    // matching row, or null when there is none. The inspector is kept in the member, so a second
    // call replaces the one from the first.
    Ref<PnUIShareesGadget> show(const Ref<PnCalendar>& shown)
    {
        inspector = showInspector<PnCalendarViewController>(shown);
        Ref<PnUIShareesGadget> row;
        for (const auto& item : inspector->bodyContainer()->subItems()) {
            for (const auto& inner : item->subItems()) {
                if (auto found = as<PnUIShareesGadget>(inner))
                    row = found;
            }
        }
        return row;
    }

    Ref<PnCalendar> sharedCalendar(std::vector<std::pair<std::string, PnShareeAccessLevel>> people)
    {
        const auto shared = storedCalendar("Team");
        for (const auto& [name, level] : people) {
            const auto sharee = PnSharee::shareeWithNameEmailAddress(name, lowercased(name) + "@example.org");
            sharee->setShareeAccessLevel(level);
            shared->addSharee(sharee);
        }
        return stored(shared);
    }

    // The email address wins over the phone number. A sharee with neither still adds an empty
    // string, so it can't slip past a check of the whole list.
    std::vector<std::string> shareeAddresses(const Ref<PnCalendar>& shown) const
    {
        std::vector<std::string> addresses;
        for (const auto& sharee : shown->sharees())
            addresses.push_back(sharee->emailAddress().value_or(sharee->phoneNumber().value_or("")));
        return addresses;
    }

    Ref<PnCalendarViewController> inspector;
};

TEST_F(ShareesRow, TheOwnerAddsPeopleOnceEachAndNeverThemselves)
{
    const auto shown = sharedCalendar({{"Ann", PnShareeAccessLevel::ViewOnly}});
    const auto row = show(shown);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleField()->stringValue(), "Shared With:");
    EXPECT_TRUE(row->isEditable());
    EXPECT_TRUE(row->addShareeForEditingString("bob@example.org"));
    EXPECT_FALSE(row->addShareeForEditingString("ANN@example.org"));
    // Neither an email address nor a phone number, so there is nothing to invite.
    EXPECT_FALSE(row->addShareeForEditingString("Jon Smth"));

    // The owner is stored as a mailto URI but typed as a bare address below, so the two forms have
    // to be matched for the owner to be refused.
    shown->setSharedOwner("Me", "mailto:me@example.org");
    EXPECT_FALSE(row->addShareeForEditingString("me@example.org"));
    // The same number is tried without and with the phone capability. The row is not shown again
    // in between, so the capability has to be looked up at the time of adding.
    account->setCapabilities(account->capabilities() & ~PnSourceCapability::PhoneNumbers);
    EXPECT_FALSE(row->addShareeForEditingString("+1 202 555 0143"));
    account->setCapabilities(account->capabilities() | PnSourceCapability::PhoneNumbers);
    EXPECT_TRUE(row->addShareeForEditingString("+1 202 555 0143"));
    // The typed number has lost its spaces here: "+1 202 555 0143" is kept as "+12025550143". The
    // refused entries have left nothing behind.
    EXPECT_THAT(shareeAddresses(shown), UnorderedElementsAre("ann@example.org", "bob@example.org", "+12025550143"));
}

TEST_F(ShareesRow, AccessCanBeChangedFromTheMenuOnlyWhileTheRowCanBeEdited)
{
    const auto shown = sharedCalendar({{"Ann", PnShareeAccessLevel::ViewOnly}});
    auto row = show(shown);
    const auto ann = shown->sharees().front();
    auto menu = row->tokenFieldMenuForRepresentedObject(*row->shareesField(), ann);
    // The checks below go by position: 0 is the address, 2 and 3 are the access levels and 5 sends
    // the invitation again. An item inserted before any of these shifts them, and the count
    // catches that first.
    ASSERT_EQ(menu->numberOfItems(), 6u);
    EXPECT_EQ(menu->itemAtIndex(0)->title(), "ann@example.org");
    EXPECT_TRUE(menu->itemAtIndex(2)->isOn()) << "View Only";
    EXPECT_EQ(menu->itemAtIndex(5)->title(), "Invite Again");

    menu->performActionForItem(menu->itemAtIndex(3));
    EXPECT_EQ(ann->shareeAccessLevel(), PnShareeAccessLevel::ViewAndEdit);
    // The menu is not fetched again, so the check marks must have moved within the menu that is
    // already there.
    EXPECT_TRUE(menu->itemAtIndex(3)->isOn());
    EXPECT_FALSE(menu->itemAtIndex(2)->isOn());

    // Declared before the observer because the callback writes into it by reference, and locals
    // are destroyed in reverse order.
    std::vector<std::string> reinvited;
    const auto observer = UxNotificationCenter::defaultCenter().addObserver(PnCalendarReinviteShareesNotification,
        nullptr, [&](const UxNotification& notice) { reinvited.push_back(notice.userInfo.at("addresses")); });
    menu->performActionForItem(menu->itemAtIndex(5));
    // The notification carries the address as a mailto URI, unlike the bare form that the menu
    // shows.
    EXPECT_THAT(reinvited, ElementsAre("mailto:ann@example.org"));

    // A read-only inspector grants nobody anything.
    settings->isReadOnly = true;
    // The setting was changed after the first inspector came up, so a new one is shown to pick it
    // up.
    row = show(shown);
    EXPECT_FALSE(row->tokenFieldHasMenuForRepresentedObject(*row->shareesField(), ann));
    // A menu can still be asked for directly although the row says that there is none; it then has
    // one item where the editable row gave six.
    menu = row->tokenFieldMenuForRepresentedObject(*row->shareesField(), ann);
    EXPECT_EQ(menu->numberOfItems(), 1u);
}

TEST_F(ShareesRow, ACalendarSharedToTheUserOnlyShowsItsSharees)
{
    const auto shown = sharedCalendar({{"Ann", PnShareeAccessLevel::ViewAndEdit}});
    // Ann's right to edit doesn't matter here. It is the owner being somebody else that turns the
    // title into "Shared By" and closes the row to editing.
    shown->setSharedOwner("Olivia", "mailto:olivia@example.org");
    const auto row = show(stored(shown));
    EXPECT_EQ(row->titleField()->stringValue(), "Shared By Olivia");
    EXPECT_FALSE(row->isEditable());
    EXPECT_TRUE(row->editingField()->superview()->isHidden());
    EXPECT_FALSE(row->tokenFieldHasMenuForRepresentedObject(*row->shareesField(), shown->sharees().front()));
}

TEST_F(ShareesRow, PastedAddressesAndCopiedTokensRoundTrip)
{
    const auto shown = sharedCalendar({});
    const auto row = show(shown);
    // The first text separates by comma yet has a comma inside a quoted name, so a plain split
    // would tear "Ray, Bob" apart. The second separates by line break. Both go into the same
    // calendar, which makes four sharees in the end.
    for (const auto* text : {"ann@x.org, \"Ray, Bob\" <bob@x.org>", "cid@x.org\ndee@x.org"}) {
        const auto pasteboard = make<UxPasteboard>();
        pasteboard->setString(text);
        EXPECT_TRUE(row->updateShareesFromPasteboard(*pasteboard)) << text;
    }
    EXPECT_THAT(shareeAddresses(shown), UnorderedElementsAre("ann@x.org", "bob@x.org", "cid@x.org", "dee@x.org"));

    const auto copied = make<UxPasteboard>();
    // Typed as sharees here and handed over by iterators below, because the call takes a list of
    // general objects.
    const auto two = std::vector<Ref<PnSharee>>{shown->sharees()[0], shown->sharees()[1]};
    ASSERT_TRUE(
        row->tokenFieldWriteRepresentedObjectsToPasteboard(*row->shareesField(), {two.begin(), two.end()}, *copied));
    // The same two tokens are written twice, as cards for programs that read people and as text
    // with one line for each, so both forms must count two.
    EXPECT_EQ(WqPerson::peopleFromVCardData(copied->dataForType(UxVCardPboardType).value_or("")).size(), 2u);
    EXPECT_EQ(componentsSeparatedBy(copied->string().value_or(""), "\n").size(), 2u);
}

TEST_F(ShareesRow, PastedDictionariesGiveShareesOnlyForWhatReadsAsAnAddress)
{
    const auto row = show(sharedCalendar({}));
    using Dictionary = UxPropertyList::Dictionary;
    // Each dictionary is paired with the address expected from it, where an empty string means
    // that no sharee may come out. In the fifth case the email entry is unusable and the URL steps
    // in; in the sixth the good email stands although the phone entry is not a number.
    const std::pair<Dictionary, std::string> cases[] = {
        {{{"email", "not an address"}, {"name", "X"}}, ""},
        {{{"phoneNumber", "call me"}, {"name", "X"}}, ""},
        {{{"URL", "mailto:nobody"}, {"name", "X"}}, ""},
        {{{"URL", "tel:after six"}, {"name", "X"}}, ""},
        {{{"email", "not an address"}, {"URL", "mailto:ann@x.org"}, {"name", "Ann"}}, "ann@x.org"},
        {{{"email", "bob@x.org"}, {"phoneNumber", "later"}, {"name", "Bob"}}, "bob@x.org"},
        {{{"phoneNumber", "+1 202 555 0143"}, {"name", "Cy"}}, "+1 202 555 0143"},
    };
    for (const auto& [dictionary, address] : cases) {
        const auto pasteboard = make<UxPasteboard>();
        // The pasteboard type holds a list, so even a single dictionary is wrapped in an array.
        pasteboard->setData(UxPropertyList(UxPropertyList::Array{dictionary}).serialized(), PnUIAttendeePasteboardType);
        const auto read = row->representedObjectsFromPasteboard(*pasteboard);
        std::vector<std::string> addresses;
        for (const auto& sharee : read) {
            // Catches what the address list would hide: for Bob the email is reported first, so a
            // phone number "later" kept beside it would otherwise go unnoticed.
            EXPECT_FALSE(sharee->phoneNumber() && !address.starts_with("+")) << "a phone number that is none";
            addresses.push_back(sharee->emailAddress().value_or(sharee->phoneNumber().value_or("")));
        }
        EXPECT_EQ(addresses, address.empty() ? std::vector<std::string>() : std::vector{address})
            << UxPropertyList(dictionary).serialized();
    }
}

TEST_F(ShareesRow, PeopleComeFromTheAddressBookOnlyWhileTheUserAllowsIt)
{
    // The group refers to Ann by her UID, so reading "team" takes a second lookup in the same
    // book. The file has to be in the book's folder before the first read below.
    writeToFileAtomically("BEGIN:VCARD\nUID:ann\nFN:Ann Lee\nEMAIL:ann@a.org\nEND:VCARD\n"
                          "BEGIN:VCARD\nUID:team\nKIND:group\nFN:Team\nMEMBER:ann\nEND:VCARD\n",
        WqDivivuvOdor::sharedWqbook()->folder() + "/all.vcf");
    const auto row = show(sharedCalendar({}));
    // Puts a single type on a fresh pasteboard for each call, so no other type can supply the
    // answer.
    const auto read = [&](std::string_view type, const std::string& data) {
        const auto pasteboard = make<UxPasteboard>();
        pasteboard->setData(data, type);
        std::vector<std::string> addresses;
        for (const auto& sharee : row->representedObjectsFromPasteboard(*pasteboard))
            addresses.push_back(sharee->emailAddress().value_or(""));
        return addresses;
    };
    const auto list = [](std::string identifier) {
        return UxPropertyList(UxPropertyList::Array{std::move(identifier)}).serialized();
    };
    // Three ways to the same person: her identifier, a group that she is in and her plain name.
    // None of them contains her address, so each depends on the book.
    const std::pair<std::string_view, std::string> fromTheBook[] = {
        {WqPeopleUIDsPboardType, list("ann")}, {WqGroupsUIDsPboardType, list("team")}, {UxStringPboardType, "Ann Lee"}};
    for (const auto& [type, data] : fromTheBook)
        EXPECT_THAT(read(type, data), ElementsAre("ann@a.org")) << type;
    // The same three inputs are read again, so the empty results can only come from the withdrawn
    // permission.
    setWqbookAccessAllowed(false);
    for (const auto& [type, data] : fromTheBook)
        EXPECT_THAT(read(type, data), ElementsAre()) << type;
    EXPECT_THAT(read(UxStringPboardType, "bo@b.org"), ElementsAre("bo@b.org")) << "an address needs no book";
    // The switch is a free function and not part of the row, so it is turned back on here. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    setWqbookAccessAllowed(true);

    // A program that leaves the card type empty gives the cards as text.
    const auto pasteboard = make<UxPasteboard>();
    pasteboard->setData("", UxVCardPboardType);
    pasteboard->setString("BEGIN:VCARD\nFN:Cy\nEMAIL:cy@c.org\nEND:VCARD\n");
    const auto cards = row->representedObjectsFromPasteboard(*pasteboard);
    // Stops the test here when there is no card, since the next line indexes the list.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->name(), "Cy");
}

TEST_F(ShareesRow, SuggestionsLeaveOutThoseSharingAndTheOwnerWhomTheContextDoesNotName)
{
    // All three names start with "A", so the query "a" fits each of them and whoever is missing
    // from the result has been filtered out.
    writeToFileAtomically("BEGIN:VCARD\nFN:Ann Lee\nEMAIL:ann@example.org\nEND:VCARD\n"
                          "BEGIN:VCARD\nFN:Amy Me\nEMAIL:amy@example.org\nEND:VCARD\n"
                          "BEGIN:VCARD\nFN:Abe Ng\nEMAIL:abe@example.org\nTEL:+1 (202) 555-0143\nEND:VCARD\n",
        WqDivivuvOdor::sharedWqbook()->folder() + "/people.vcf");
    const auto shown = sharedCalendar({{"Ann", PnShareeAccessLevel::ViewOnly}});
    // Abe shares by phone number, while his card also has an email address. That address is not in
    // use yet, so he is still offered by it.
    shown->addSharee(PnSharee::shareeWithNamePhoneNumber("Abe", "+12025550143"));
    // Written in capitals while the card has small letters, so the owner is recognised only if
    // case is ignored.
    shown->setSharedOwner("Amy", "mailto:AMY@example.org");
    const auto row = show(stored(shown));
    // Neither the owner nor Abe's phone number is listed as already chosen. The owner's absence
    // from the suggestions below therefore has to come from somewhere other than this list.
    EXPECT_THAT(row->autocompleteContextForCalendar().otherAddressesAlreadyChosen, ElementsAre("ann@example.org"));

    std::vector<std::string> offered;
    row->queryForString("a", [&](DlmSuggestions suggestions, bool) {
        // Results may arrive in more than one batch. Clearing first keeps the latest batch alone,
        // so nobody is counted twice.
        offered.clear();
        for (const auto& suggestion : suggestions) {
            // Suggestions of another kind are passed over, as they have no address to compare.
            if (const auto result = suggestion.as<KqAutocompleteResult>())
                offered.push_back(result->value().address);
        }
    });
    // Lets results that are delivered through the run loop arrive before the list is checked.
    UxRunLoop::runPending();
    EXPECT_THAT(offered, ElementsAre("abe@example.org"));
}

TEST_F(ShareesRow, BackspaceRemovesTheSelectedShareesWhileTheOthersKeepTheirPlaces)
{
    const auto shown = sharedCalendar({{"Ann", PnShareeAccessLevel::ViewOnly}, {"Bob", PnShareeAccessLevel::ViewOnly},
        {"Cid", PnShareeAccessLevel::ViewOnly}, {"Dee", PnShareeAccessLevel::ViewOnly}});
    const auto row = show(shown);
    // The row's container is recognised by having the row as its first sub-item. The cast gives
    // null for items of other types, hence the test of the pointer before it is used.
    for (const auto& item : inspector->bodyContainer()->subItems()) {
        if (const auto container = as<PnUIGadgetContainer>(item); container && container->subItems().front() == row)
            container->setExpanded(true, false);
    }
    const auto field = row->shareesField();
    const auto names = [&] {
        std::vector<std::string> shownNames;
        for (const auto& object : field->objectValue())
            shownNames.push_back(as<PnSharee>(object)->name().value_or(""));
        return shownNames;
    };
    // Whatever order the user sees stays through the refreshes that follow; a newcomer joins the end.
    const std::vector<Ref<UxObject>> order{
        shown->sharees()[2], shown->sharees()[0], shown->sharees()[3], shown->sharees()[1]};
    field->setObjectValue(order);
    // Read back from the field instead of being spelled out, so the test does not depend on the
    // order in which the calendar returns its sharees.
    const auto before = names();
    ASSERT_TRUE(row->addShareeForEditingString("eve@x.org"));
    inspector->saveCompleteChange();
    auto expected = before;
    // Somebody typed as a bare address has no other name, so the address itself is what the token
    // shows.
    expected.push_back("eve@x.org");
    EXPECT_EQ(names(), expected);

    // A start and a length: of the five tokens, 1 and 2 go, which leaves 0, 3 and 4 in their old
    // order. The selection then falls on the token before the gap, {0, 1}.
    field->selectTokensInRange({1, 2});
    user.press(Key::Backspace);
    EXPECT_EQ(names(), (std::vector{expected[0], expected[3], expected[4]}));
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{0, 1}));
    EXPECT_EQ(shown->sharees().size(), 3u);

    // Three tokens are left, so this range reaches the end of the field. With nothing after the
    // gap the editing field takes over the focus.
    field->selectTokensInRange({1, 2});
    user.press(Key::Backspace);
    EXPECT_EQ(names(), (std::vector{expected[0]}));
    EXPECT_TRUE(row->editingField()->currentEditor()) << "the last ones gone, typing goes on";
}

TEST_F(ShareesRow, TheShareesAddedAndStillThereGoToTheRecents)
{
    // A library of its own keeps entries from elsewhere out of the result.
    HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
    const auto shown = sharedCalendar({{"Ann", PnShareeAccessLevel::ViewOnly}});
    const auto row = show(shown);
    for (const auto* typed : {"bob@x.org", "+1 202 555 0143", "cid@x.org"})
        ASSERT_TRUE(row->addShareeForEditingString(typed)) << typed;
    for (const auto& sharee : shown->sharees()) {
        if (sharee->emailAddress() == "cid@x.org")
            shown->removeSharee(sharee);
    }
    // Ann was there before the row was shown and Cid has been removed again, so two of the four
    // addresses qualify: Bob's and the phone number.
    row->addNewShareesToRecents();
    std::vector<std::string> recents;
    for (const auto& recent : HjRecentContactsLibrary::defaultInstance()->recentsMatching(
             HjSearchQuery::searchQueryForSearchTerm("", {}, {}, HjRecentsDomainCalendar)))
        recents.push_back(recent.address + " " + recent.sendingAddress.value_or(""));
    // The results have been copied into strings by now, so the library can go before they are
    // checked.
    HjRecentContactsLibrary::setDefaultInstance(nullptr);
    // Each recent is expected to name the account as its sending address, joined here by a space
    // to match the strings built above.
    const auto from = " " + account->sourceIdentifier();
    EXPECT_THAT(recents, UnorderedElementsAre("bob@x.org" + from, "+12025550143" + from));
}

TEST_F(ShareesRow, DroppedGroupsCardsAndCardFilesAddEachPersonOnceAndNothingReachesAReadOnlyRow)
{
    // The group mixes somebody with an email address and somebody with only a phone number, so one
    // drop can be accepted in part.
    writeToFileAtomically("BEGIN:VCARD\nUID:ann\nFN:Ann Lee\nEMAIL:ann@a.org\nEND:VCARD\n"
                          "BEGIN:VCARD\nUID:phone\nFN:Pat Roe\nTEL:+12025550100\nEND:VCARD\n"
                          "BEGIN:VCARD\nUID:team\nKIND:group\nFN:Team\nMEMBER:ann\nMEMBER:phone\nEND:VCARD\n",
        WqDivivuvOdor::sharedWqbook()->folder() + "/all.vcf");
    const auto card = (scratchFolder() / "bo.vcf").string();
    writeToFileAtomically("BEGIN:VCARD\nFN:Bo Ek\nEMAIL:bo@b.org\nEND:VCARD\n", card);
    const auto shown = sharedCalendar({});
    const auto row = show(shown);
    const auto drop = make<UxPasteboard>();
    // One drop with several kinds of content: the group named twice, Ann again as a card, Cy
    // without any address, a card file on disk and a web link that is not a file.
    drop->setData(UxPropertyList(UxPropertyList::Array{"team", "team"}).serialized(), WqGroupsUIDsPboardType);
    drop->setData(
        "BEGIN:VCARD\nFN:Ann Lee\nEMAIL:ann@a.org\nEND:VCARD\nBEGIN:VCARD\nFN:Cy\nEND:VCARD\n", UxVCardPboardType);
    drop->writeURLs({UxURL::fileURLWithPath(card), *UxURL::withString("https://example.org/dee.vcf")});

    account->setCapabilities(account->capabilities() & ~PnSourceCapability::PhoneNumbers);
    // Ann and Bo are what is left: Pat has only a phone number, which the account doesn't take at
    // the moment, and Cy has no address at all.
    EXPECT_EQ(row->representedObjectsFromPasteboard(*drop).size(), 2u) << "Ann once, though in the group and a card";
    EXPECT_TRUE(row->updateShareesFromPasteboard(*drop));
    EXPECT_THAT(shareeAddresses(shown), UnorderedElementsAre("ann@a.org", "bo@b.org")) << "no phone, nor Cy";
    EXPECT_FALSE(row->updateShareesFromPasteboard(*drop)) << "all there already";
    account->setCapabilities(account->capabilities() | PnSourceCapability::PhoneNumbers);
    // The same drop now succeeds because Pat can be added. One new sharee is enough for true, even
    // though Ann and Bo are there already.
    EXPECT_TRUE(row->updateShareesFromPasteboard(*drop));
    EXPECT_THAT(shareeAddresses(shown), UnorderedElementsAre("ann@a.org", "bo@b.org", "+12025550100"));

    settings->isReadOnly = true;
    const auto readOnly = show(stored(sharedCalendar({})));
    EXPECT_FALSE(readOnly->updateShareesFromPasteboard(*drop));
    // Ann, Pat and Bo. Reading the pasteboard does not depend on whether the row can be edited;
    // adding to the calendar does.
    EXPECT_EQ(readOnly->representedObjectsFromPasteboard(*drop).size(), 3u) << "read, but not taken";
}

TEST_F(ShareesRow, ANumberWrittenInTwoWaysIsOneSharee)
{
    // In Britain "020" is dialled as "+44 20"; the same digits with other marks between them are the same number.
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_GB"));
    const auto shown = sharedCalendar({});
    const auto row = show(shown);
    const auto drop = make<UxPasteboard>();
    // The first three cards write one number in three ways and the fourth has a different last
    // digit, so four cards make two sharees.
    drop->setData("BEGIN:VCARD\nFN:Pat Roe\nTEL:+44 20 7946 0000\nEND:VCARD\n"
                  "BEGIN:VCARD\nFN:Pat Roe\nTEL:020 7946 0000\nEND:VCARD\n"
                  "BEGIN:VCARD\nFN:Pat Roe\nTEL:+44-20-7946-0000\nEND:VCARD\n"
                  "BEGIN:VCARD\nFN:Lou Ash\nTEL:020 7946 0001\nEND:VCARD\n",
        UxVCardPboardType);
    EXPECT_EQ(row->representedObjectsFromPasteboard(*drop).size(), 2u);
    EXPECT_TRUE(row->updateShareesFromPasteboard(*drop));
    // The spelling met first is kept as it was written; matching numbers doesn't rewrite them.
    EXPECT_THAT(shareeAddresses(shown), UnorderedElementsAre("+44 20 7946 0000", "020 7946 0001"));

    // A number already sharing, written otherwise, is not added again.
    const auto text = make<UxPasteboard>();
    // The first line is Lou's 020 7946 0001 in its international form and is skipped. The second
    // is new, which takes the calendar from two sharees to three.
    text->setString("+44 (20) 7946 0001\n+44 20 7946 0002");
    EXPECT_TRUE(row->updateShareesFromPasteboard(*text));
    EXPECT_EQ(shown->sharees().size(), 3u);
}

TEST_F(ShareesRow, StoredPhoneNumbersWithoutDigitsAreNoDuplicatesOfOneAnother)
{
    const auto shown = sharedCalendar({});
    shown->addSharee(PnSharee::shareeWithNamePhoneNumber("Abe", "n/a"));
    const auto row = show(stored(shown));
    // Comparing by digits alone would reduce "n/a" and "call me" to nothing and so make them
    // equal. Without digits the text has to decide, and it does so regardless of case, as "N/A" in
    // the next line shows.
    EXPECT_TRUE(row->addPotentialShareeToCalendar(PnSharee::shareeWithNamePhoneNumber("Bea", "call me")));
    EXPECT_FALSE(row->addPotentialShareeToCalendar(PnSharee::shareeWithNamePhoneNumber("Abe", "N/A")));
    EXPECT_TRUE(row->addPotentialShareeToCalendar(PnSharee::shareeWithNamePhoneNumber("Cy", "+1 202 555 0143")));
    // Sharees handed over ready-made keep their number as written, spaces included, whereas text
    // typed into the row has them removed.
    EXPECT_THAT(shareeAddresses(shown), UnorderedElementsAre("n/a", "call me", "+1 202 555 0143"));
}

TEST(ShareeHelpers, MakeShareesOnlyFromWhatNamesAnAddress)
{
    EXPECT_EQ(
        shareeFromDictionary(UxPropertyList::Dictionary{{"URL", "tel:+12025550143"}})->phoneNumber(), "+12025550143");
    // A name without any address gives null instead of a sharee that nobody could reach.
    EXPECT_FALSE(shareeFromDictionary(UxPropertyList::Dictionary{{"name", "Ann"}}));
    EXPECT_EQ(
        shareeFromDictionary(UxPropertyList::Dictionary{{"URL", "mailto:ann@x.org"}})->emailAddress(), "ann@x.org");

    // The card is read as a person all the same, and it is the step from person to sharee that
    // refuses one without a name.
    const auto nameless = WqPerson::peopleFromVCardData("BEGIN:VCARD\nEMAIL:ann@x.org\nEND:VCARD\n");
    ASSERT_EQ(nameless.size(), 1u);
    EXPECT_FALSE(shareeFromPerson(*nameless[0]));
    const auto mailURI = WqPerson::peopleFromVCardData("BEGIN:VCARD\nFN:Ann\nEMAIL:ann@x.org\nEND:VCARD\n");
    EXPECT_EQ(shareeFromPerson(*mailURI[0])->emailAddress(), "ann@x.org");
    EXPECT_EQ(displayString(*PnSharee::shareeWithNameEmailAddress("Ann", "ann@x.org")), "Ann <ann@x.org>");
    // A name of four words is not split into parts; it goes into the first name whole.
    EXPECT_EQ(newPersonWithWqbook(*PnSharee::shareeWithNameEmailAddress("A B C D", {}))->name().first, "A B C D");
}

TEST(CalendarSharee, SortsThoseWithoutADescriptionLastAndComparesByAddressAndAccess)
{
    const auto ann = DlmCalendarSharee::shareeWithCUAddress("urn:x", "ann");
    const auto bob = DlmCalendarSharee::shareeWithCUAddress("urn:y", "Bob");
    const auto nobody = DlmCalendarSharee::shareeWithCUAddress("urn:z", std::nullopt);
    const auto nobodyElse = DlmCalendarSharee::shareeWithCUAddress("urn:w", std::nullopt);
    // In byte order "B" (66) comes before "a" (97), so "ann" before "Bob" shows that the
    // comparison ignores case.
    EXPECT_EQ(ann->compare(*bob), std::weak_ordering::less);
    EXPECT_EQ(nobody->compare(*ann), std::weak_ordering::greater);
    EXPECT_EQ(ann->compare(*nobody), std::weak_ordering::less);
    // Equivalent in order although the addresses differ, so compare() must not be used to tell
    // whether two sharees are the same.
    EXPECT_EQ(nobody->compare(*nobodyElse), std::weak_ordering::equivalent);
    // Repeated and equivalent entries are mixed in on purpose: std::sort needs a consistent strict
    // order, and a comparison that puts two nameless sharees before each other would break it.
    std::vector<Ref<DlmCalendarSharee>> all{nobody, bob, nobodyElse, ann, nobody, bob};
    std::ranges::sort(all, [](const auto& a, const auto& b) { return a->compare(*b) < 0; });
    EXPECT_EQ(all.front(), ann);

    const auto owner = DlmCalendarSharee::ownerWithEmailAddress("me@x.org");
    const auto copy = owner->copy();
    EXPECT_TRUE(copy->isEqual(*owner));
    // The copy counts as equal although it is no longer the owner, so ownership plays no part in
    // isEqual().
    EXPECT_FALSE(copy->isOwner());
    // Changing the access alone is enough to end the equality, with the address still the same.
    copy->setShareeWritePrivileges(false);
    EXPECT_FALSE(copy->isEqual(*owner));
    EXPECT_EQ(owner->emailString(), "me@x.org");
    EXPECT_EQ(owner->imageName(), "Status_Accepted");
}

}
}
