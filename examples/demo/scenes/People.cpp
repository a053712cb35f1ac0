/*
 * Registers three scenes about people and the fields that name them: one shows invitees, sharees
 * and keywords as tokens, and two show lists of suggestions for typed text. Token fields ask their
 * delegate for the cell or the display text of each object, so the delegate decides how a person
 * or a word looks. Suggestion fields pass the typed text to a finder, which filters its fixed
 * entries and answers at once. The suggestion scenes first show the window, then focus a field,
 * and only then insert text through its editor.
 */
#include "Dayloom/DlmAutoCompleteField.h"
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/PnUIShareeTokenAttachmentCell.h"
#include "Dayloom/PnUITokenField.h"
#include "Scene.h"
#include "basework/UxFormat.h"
#include "basework/UxStringComparison.h"
#include "contacts/KqAutocompleteResult.h"
#include "paneforge/controls/UxMenu.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSharee.h"

namespace dayloom::demo {
namespace {

/// Answers as the people rows do, without an event.
struct PeopleRow : UxObject, PnUIAttendeesTokenFieldDelegate {
    Ref<PnEvent> event() override { return nullptr; }
    ZebFreeBusyType freeBusyForAttendee(const PnParticipant&) override { return ZebFreeBusyType::NoAnswerYet; }
    Ref<UxTokenAttachmentCell> tokenFieldSetUpTokenAttachmentCell(
        UxTokenField& field, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object) override
    {
        // The cast is unchecked, so this delegate may only be given to a PnUITokenField, as
        // tokenField() does.
        const auto owner = std::static_pointer_cast<PnUITokenField>(refTo(&field));
        Ref<PnUITokenAttachmentCell> cell;
        // Sharees get their own kind of cell, and any other object is treated as an attendee. The
        // text is copied from the proposed cell, so the new one shows what the toolkit had worked
        // out.
        if (as<PnSharee>(object))
            cell = make<PnUIShareeTokenAttachmentCell>(owner);
        else
            cell = make<PnUIAttendeeTokenAttachmentCell>(owner);
        cell->setRepresentedObject(object);
        cell->setAttributedStringValue(proposed->attributedStringValue());
        return cell;
    }
    bool tokenFieldHasMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>&) override { return true; }
    Ref<UxMenu> tokenFieldMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>&) override
    {
        const auto menu = make<UxMenu>();
        menu->addItemWithTitle("Remove");
        return menu;
    }
};

Ref<PnAttendee> invitee(std::string name, std::optional<std::string> address, PnParticipantStatus status)
{
    // Without an address the attendee is made from the name alone, with no URL either, as for Dana
    // in the tokens scene.
    auto attendee = address ? PnAttendee::attendeeWithNameEmailAddress(name, address)
                            : PnAttendee::attendeeWithNameURL(name, std::nullopt);
    attendee->setParticipantStatus(status);
    return attendee;
}

Ref<PnUITokenField> tokenField(Stage& stage, const UxTokenObjects& objects)
{
    const auto delegate = stage.keep(make<PeopleRow>());
    const auto field = make<PnUITokenField>();
    field->setBezeled(false);
    field->setDrawsBackground(false);
    field->setDelegate(delegate);
    // The delegate is already set at this point, so the cells for these objects can be made by it.
    field->setObjectValue(objects);
    // The height is what the tokens need when they wrap at a width of 280; the 1000 only leaves
    // ample room to measure in. It is taken once, after the objects are set, so a later change of
    // the objects would need a new measurement. The width has no intrinsic value and is left to
    // the layout.
    field->setIntrinsicContentSize(
        {UxViewNoIntrinsicMetric, field->cell()->cellSizeForBounds({0, 0, 280, 1000}).height});
    return field;
}

/// Words as plain tokens of the toolkit, which share lines.
struct Words : UxObject, UxTokenFieldDelegate {
    struct Word : UxObject {
        void init(std::string text) { this->text = std::move(text); }
        std::string text;
    };

    std::optional<std::string> tokenFieldDisplayStringForRepresentedObject(
        UxTokenField&, const Ref<UxObject>& object) override
    {
        // Also an unchecked cast: each object in a field with this delegate must be a Word.
        return std::static_pointer_cast<Word>(object)->text;
    }
};

const Scene tokens("tokens", [](Stage& stage) {
    using enum PnParticipantStatus;
    const auto invitees = tokenField(stage,
        {invitee("Ann Lee", "ann@example.org", Accepted), invitee("Bo Park", "bo@example.org", Declined),
            invitee("Chris Diaz", "chris@example.org", Tentative), invitee("Dana", std::nullopt, Pending)});
    const auto viewer = PnSharee::shareeWithNameEmailAddress("Kim Rivera", "kim@example.org");
    viewer->setShareeAccessLevel(PnShareeAccessLevel::ViewOnly);
    viewer->setShareeStatus(PnShareeStatus::Accepted);
    const auto pending = PnSharee::shareeWithNameEmailAddress("Lee Chen", "lee@example.org");
    pending->setShareeStatus(PnShareeStatus::Pending);
    const auto sharees = tokenField(stage, {viewer, pending});
    const auto editing = make<PnUIEditingField>(nullptr);
    editing->setPlaceholderString(localizedString("Add Invitees"));

    const auto words = make<UxTokenField>();
    words->setBezeled(false);
    words->setDrawsBackground(false);
    words->setDelegate(stage.keep(make<Words>()));
    UxTokenObjects objects;
    for (const auto* word : {"Planning", "Budget", "Quarterly review", "Travel", "Offsite"})
        objects.push_back(make<Words::Word>(word));
    words->setObjectValue(objects);
    // Wraps the words at 280, the width at which tokenField() measures its fields.
    words->setPreferredMaxLayoutWidth(280);

    stage.showRows({{"Invitees", invitees}, {"New", editing}, {"Shared with", sharees}, {"Keywords", words}});
    // Index 1 is the second invitee, Bo Park, so the picture has a selected token beside
    // unselected ones. The selection follows showRows, when the field is in its window.
    invitees->selectTokensInRange({1, 1});
});

/// Finds among a few places and people.
struct Finder : UxObject, DlmSuggestionsFieldDelegate {
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override
    {
        DlmSuggestions found;
        for (const auto& entry : entries) {
            // An entry is either a plain string or a person. The person is used only when there is
            // no string, so an entry of a third kind would lead to a null pointer here and in
            // titleForSuggestion.
            const auto* name = entry.string();
            const auto person = entry.as<KqAutocompleteResult>();
            if (rangeOfPrefix(name ? *name : person->displayName(), text))
                found.push_back(entry);
        }
        handler(found, true);
    }
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override
    {
        return suggestion.string() ? *suggestion.string() : suggestion.as<KqAutocompleteResult>()->displayName();
    }

    // Results are given in this order, without sorting.
    DlmSuggestions entries;
};

Ref<Finder> peopleFinder(Stage& stage)
{
    const auto people = stage.keep(make<Finder>());
    const auto person = [](std::string name, std::string address) {
        return make<KqAutocompleteResult>(
            std::move(name), KqAutocompleteResultValue{std::move(address), KqAddressType::Email});
    };
    people->entries = {person("Ann Lee", "ann@example.org"), person("Anna Schmidt", "anna@example.org"),
        person("Antoine Dubois", "antoine@example.org")};
    return people;
}

const Scene suggestions("suggestions", [](Stage& stage) {
    const auto places = stage.keep(make<Finder>());
    // Typing "New" leaves out only "Nice"; the other four begin with it, with or without a space
    // after it.
    places->entries = {"New York", "Newark", "New Orleans", "Newcastle upon Tyne", "Nice"};
    const auto people = peopleFinder(stage);

    const auto place = make<DlmSuggestionsField>();
    place->setUpdateTextWithSelectedSuggestion(true);
    place->setSuggestionsDelegate(places);
    place->setPlaceholderString(localizedString("Location"));
    const auto address = make<DlmAutoCompleteField>();
    address->setSuggestionsDelegate(people);
    address->setPlaceholderString(localizedString("Add Invitees"));
    // Room below the fields, so that the list of suggestions drops into the window.
    const auto room = make<UxView>();
    // The lowest useful hugging priority lets the empty view stretch across its row instead of
    // shrinking to its content.
    room->setContentHuggingPriority(1, UxLayoutOrientation::Horizontal);
    room->addConstraint(room->heightAnchor().constraintEqualToConstant(100));
    stage.showRows({{"People", address}, {"Place", place}, {"", room}});
    stage.window()->makeFirstResponder(place);
    place->currentEditor()->insertText("New");
});

/// The people list, with the highlighted person completed after the typed letters.
const Scene peopleSuggestions("people-suggestions", [](Stage& stage) {
    const auto address = make<DlmAutoCompleteField>();
    address->setSuggestionsDelegate(peopleFinder(stage));
    address->setPlaceholderString(localizedString("Add Invitees"));
    const auto editing = make<PnUIEditingField>(nullptr);
    // Each call to peopleFinder makes a finder of its own, so the two fields share no state. Text
    // is typed only into the first field, and this one stays empty with its placeholder.
    editing->setSuggestionsDelegate(peopleFinder(stage));
    editing->setPlaceholderString("Add People");
    stage.showRows({{"Invitees", address}, {"Shared with", editing}});
    stage.window()->makeFirstResponder(address);
    // All three people have names beginning with "An", so the letters alone do not settle on one
    // of them.
    address->currentEditor()->insertText("an");
});

}
}
