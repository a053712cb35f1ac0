/*
 * Builds the context menu of an invitee token and carries out its commands. The menu is made anew
 * for each request from the invitee, the event's permissions and the matching address book card.
 * Its items carry the invitee as represented object and, for copying and mailing, the address as
 * tool tip; the actions read both back instead of looking at the selection. Changes to the invitee
 * are then saved to the event, while the contact card is shown in a preview bubble anchored to the
 * token.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/PnEventText.h"
#include "Dayloom/PnUITokenAttachmentCell.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "contacts/WqBookAccess.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWindow.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "preview/PvPreviewBubble.h"
#include "zebcore/ZebAddresses.h"
#include "zebstore/ZebEmail.h"

#include <algorithm>

namespace dayloom {
namespace {

std::string inlineInspectorString(std::string_view key)
{
    return localizedString(key, "", "InlineInspector");
}

// An item without an invitee gives null, so the actions test the result before they use it.
Ref<PnAttendee> attendeeOf(const UxMenuItem& item)
{
    return item.representedObject<Ref<PnAttendee>>().value_or(nullptr);
}

// The e-mail address is tried before the phone number, and the first card found wins. The result
// is null when access to the address book is denied or neither value has a match.
Ref<WqPerson> personInWqbook(const PnAttendee& attendee)
{
    const auto book = sharedWqbookIfAllowed();
    if (!book)
        return nullptr;
    for (const auto& [value, property] :
        {std::pair{attendee.emailAddress(), WqProperty::Email}, std::pair{attendee.phoneNumber(), WqProperty::Phone}}) {
        if (!value)
            continue;
        if (const auto people = book->peopleWithValue(*value, property); !people.empty())
            return people.front();
    }
    return nullptr;
}

// Compares without regard to case, but keeps the first spelling and the order: "A", "b", "a"
// becomes "A", "b". The search is quadratic, which is fine for the few addresses of one card.
std::vector<std::string> withoutDuplicates(std::vector<std::string> values)
{
    std::vector<std::string> unique;
    for (auto& value : values) {
        if (std::ranges::none_of(unique, [&](const auto& other) { return lowercased(other) == lowercased(value); }))
            unique.push_back(std::move(value));
    }
    return unique;
}

bool isMailAddress(std::string_view text)
{
    return !text.empty() && resemblesEmailAddress(text) && !isPhoneNumber(text);
}

}

// An invitee with the no-mail URL gets no menu. One without a URL still does, since its name can
// serve as the title.
bool PnUIAttendeesGadget::tokenFieldHasMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>& object)
{
    const auto attendee = as<PnAttendee>(object);
    const auto URL = attendee ? attendee->URL() : std::nullopt;
    return attendee && !(URL && URL->absoluteString() == URLForNoMail().absoluteString());
}

// Phone numbers are normalized before they are formatted, so that different spellings of a number
// look alike in the menu. Other text is returned unchanged.
std::string PnUIAttendeesGadget::_menuTitleFromWqIdentifierString(const std::string& identifier) const
{
    if (!isPhoneNumber(identifier))
        return identifier;
    return JvkPhoneNumberDescriptionGenerator::formattedStringForPhoneNumber(
        JvkPhoneNumberDescriptionGenerator::normalizedPhoneNumber(identifier));
}

Ref<UxMenu> PnUIAttendeesGadget::tokenFieldMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>& object)
{
    const auto menu = make<UxMenu>();
    const auto attendee = as<PnAttendee>(object);
    const auto event = this->event();
    if (!attendee || !event) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error,
            "Attempted to provide context menu for nil attendee, giving up");
        return menu;
    }
    const bool editable = isEditable();
    const bool isGroup = attendee->participantType() == PnParticipantType::Group;
    // Being able to edit the row is not enough, because the event can refuse the removal of this
    // particular invitee.
    const bool removable = editable && event->allowsAttendeeRemoval(attendee);
    const auto person = personInWqbook(*attendee);
    // Passing no action gives a disabled item that only shows its title. The item is returned so
    // that the caller can set its state or tool tip. The lambda captures locals by reference and
    // must not outlive this call.
    const auto add = [&](std::string title, void (PnUIAttendeesGadget::*action)(UxMenuItem&)) {
        auto item = make<UxMenuItem>(std::move(title));
        item->setRepresentedObject(attendee);
        if (action)
            item->setAction(weakly(this, action));
        else
            item->setEnabled(false);
        menu->addItem(item);
        return item;
    };

    // The list has the same kind of address as the invitation. For someone invited by phone, a
    // card with two e-mail addresses and one number yields just the number, because the first
    // branch also needs an e-mail address on the invitee.
    std::vector<std::string> list;
    std::optional<std::string> current;
    if (person) {
        const auto emails = withoutDuplicates(person->valueForProperty(WqProperty::Email).values());
        const auto phones = withoutDuplicates(person->valueForProperty(WqProperty::Phone).values());
        if (!emails.empty() && attendee->emailAddress()) {
            list = emails;
            current = attendee->emailAddress();
        } else if (!phones.empty() && attendee->phoneNumber()) {
            list = phones;
            current = attendee->phoneNumber();
        }
    }
    std::optional<std::string> mailAddress;
    if (!list.empty()) {
        // Choosing another of the person's addresses has no operation of its own, so the items only show them.
        bool marked = false;
        // The card and the invitation may write the same address differently, so numbers are
        // compared in normalized form and other addresses in lower case.
        const auto comparable = [](const std::string& address) {
            return isPhoneNumber(address) ? JvkPhoneNumberDescriptionGenerator::normalizedPhoneNumber(address)
                                          : lowercased(address);
        };
        for (const auto& address : list) {
            const auto item = add(_menuTitleFromWqIdentifierString(address), nullptr);
            // Only the first match is checked, and only if there is a choice: a single address
            // needs no mark to tell it from others.
            if (list.size() >= 2 && !marked && comparable(address) == comparable(*current)) {
                item->setOn(true);
                marked = true;
            }
        }
        mailAddress = current;
    } else {
        // Without a card, or without a fitting address on it, the title comes from the invitee
        // itself. A group's title also tells whether its members are still loading or could not be
        // loaded.
        auto title = DlmPnIdentityUtils::displayAddressUsingNameAsBackupForIdentity(*attendee);
        if (!title.empty() && isGroup) {
            const bool failed = event->attendeesStatus() == PnAttendeesStatus::Undeliverable;
            // The key spells its ellipsis as an escape, which only a table entry turns into the character.
            const auto format = failed ? inlineInspectorString("Error loading %@")
                                       : localizedString("Loading %@\\U2026", "Loading %@\u2026", "InlineInspector");
            title = stringWithFormat(format, title);
        }
        if (title.empty()) {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error,
                "Attempted to provide context menu for attendee with no email address or compound name: %@",
                attendee->URL() ? attendee->URL()->absoluteString() : "");
            title = inlineInspectorString("Error loading attendee");
        }
        add(title, nullptr);
        mailAddress = attendee->emailAddress();
    }
    // Only an e-mail address can be written to, while the copy takes the current address, a number too.
    const auto emailAddress = mailAddress && isMailAddress(*mailAddress) ? mailAddress : std::nullopt;

    menu->addItem(UxMenuItem::separatorItem());
    // A group can be removed but not made optional. For a single invitee, the optional state is
    // offered only if the current user organizes the event, while removal needs no more than the
    // permission tested above.
    if (removable && isGroup)
        add(inlineInspectorString("Remove Group"), &PnUIAttendeesGadget::removeAttendee);
    if (removable && !isGroup && event->isOrganizedByCurrentUser())
        add(inlineInspectorString("Optional"), &PnUIAttendeesGadget::toggleOptional)
            ->setOn(attendee->participantRole() == PnParticipantRole::Optional);
    if (removable && !isGroup) {
        const auto type = attendee->participantType();
        add(inlineInspectorString(type == PnParticipantType::Room ? "Remove Location"
                    : type == PnParticipantType::Resource         ? "Remove Resource"
                                                                  : "Remove Invitee"),
            &PnUIAttendeesGadget::removeAttendee);
    }
    // The two copy items share one title and one action and differ in their tool tip, which is the
    // text that gets copied. The first gives the plain address, or the URL if there is none; the
    // alternate, shown while Option is held, gives the full URL.
    const auto URLString = attendee->URL() ? attendee->URL()->absoluteString() : std::string();
    add(inlineInspectorString("Copy Invitee Address"), &PnUIAttendeesGadget::copyAddress)
        ->setToolTip(mailAddress.value_or(URLString));
    const auto alternate = add(inlineInspectorString("Copy Invitee Address"), &PnUIAttendeesGadget::copyAddress);
    alternate->setToolTip(URLString);
    alternate->setAlternate(true);
    alternate->setKeyEquivalentModifierMask(UxEventModifierFlags::Option);
    // The contact, invitation and mail items below concern a single person or resource, so a
    // group's menu ends here.
    if (isGroup)
        return menu;

    menu->addItem(UxMenuItem::separatorItem());
    if (attendee->participantType() == PnParticipantType::Person && person)
        add(inlineInspectorString("Show Contact Card"), &PnUIAttendeesGadget::openInWqbook);
    else if (attendee->participantType() == PnParticipantType::Person)
        add(inlineInspectorString("Add to Rolodeck"), &PnUIAttendeesGadget::addToWqbook);
    if (editable && event->isOrganizedByCurrentUser())
        add(inlineInspectorString("Invite Again"), &PnUIAttendeesGadget::inviteAgain);
    // Without a usable e-mail address the item stays visible but disabled.
    add(inlineInspectorString("Send Email"), emailAddress ? &PnUIAttendeesGadget::sendEmail : nullptr)
        ->setToolTip(emailAddress.value_or(""));
    return menu;
}

void PnUIAttendeesGadget::toggleOptional(UxMenuItem& item)
{
    const auto attendee = attendeeOf(item);
    if (!attendee)
        return;
    // The check mark shows the role at the time the menu was built, so a checked item means that
    // the invitee was optional and now becomes required.
    attendee->setParticipantRole(item.isOn() ? PnParticipantRole::Required : PnParticipantRole::Optional);
    _commitAttendeesPreservingTokenSelection();
}

void PnUIAttendeesGadget::removeAttendee(UxMenuItem& item)
{
    const auto attendee = attendeeOf(item);
    const auto event = this->event();
    if (!attendee || !event)
        return;
    event->removeAttendee(attendee);
    savePartialChange();
}

// The text comes from the tool tip, so this one action serves both copy items. Changing the tool
// tips in the menu changes what is copied.
void PnUIAttendeesGadget::copyAddress(UxMenuItem& item)
{
    const auto pasteboard = UxPasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString(item.toolTip());
}

std::optional<UxURL> PnUIAttendeesGadget::glancerURLForAttendee(const PnAttendee& attendee) const
{
    const auto person = personInWqbook(attendee);
    const auto book = sharedWqbookIfAllowed();
    return person && book ? glancerURL(*book, *person) : std::nullopt;
}

void PnUIAttendeesGadget::openInWqbook(UxMenuItem& item)
{
    if (const auto attendee = attendeeOf(item))
        _previewAttendee(attendee);
}

// The bubble needs a place to point at. That is the frame of the token's cell, which is found
// through the free/busy info stored under the invitee's URL. If there is no info, cell, card or
// window, nothing is shown.
void PnUIAttendeesGadget::_previewAttendee(const Ref<PnAttendee>& attendee)
{
    const auto URL = glancerURLForAttendee(*attendee);
    const auto info =
        attendee->URL() ? cachedFreeBusyInfo().find(attendee->URL()->absoluteString()) : cachedFreeBusyInfo().end();
    const auto window = attendeesField()->window();
    if (!URL || info == cachedFreeBusyInfo().end() || !info->second->cell() || !window)
        return;
    const auto frame = attendeesField()->convertRectToView(info->second->cell()->cachedCellFrame(), nullptr);
    PvPreviewBubble::presentBubbleForItem(*URL, window, frame, {}, UxRectEdge::MaxX);
}

// Here the clicked cell is at hand, so its frame is used without the free/busy lookup. A null cell
// yields no URL and returns before the cell is read. False tells the caller that no preview was
// presented.
bool PnUIAttendeesGadget::doubleClickOnTokenCell(const Ref<PnUITokenAttachmentCell>& cell)
{
    const auto attendee = cell ? as<PnAttendee>(cell->representedObject()) : nullptr;
    const auto URL = attendee ? glancerURLForAttendee(*attendee) : std::nullopt;
    const auto window = attendeesField()->window();
    if (!URL || !window)
        return false;
    const auto frame = attendeesField()->convertRectToView(cell->cachedCellFrame(), nullptr);
    return PvPreviewBubble::presentBubbleForItem(*URL, window, frame, {}, UxRectEdge::MaxX);
}

void PnUIAttendeesGadget::addToWqbook(UxMenuItem& item)
{
    const auto attendee = attendeeOf(item);
    const auto book = sharedWqbookIfAllowed();
    const auto person = attendee && book ? newPersonWithWqbook(*attendee) : nullptr;
    // The steps below need a stored card, so they are skipped if adding or saving fails.
    if (!person || !book->addRecord(person) || !book->save())
        return;
    const auto workspace = UxWorkspace::sharedWorkspace();
    // The new card opens in the program that handles the scheme. If there is none, the card's
    // preview file is opened instead. The identifier is percent-encoded because it becomes part of
    // a URL.
    if (UxWorkspace::hasHandlerForScheme("wqbook")) {
        if (const auto URL = UxURL::withString("wqbook://" + addingPercentEncoding(person->uniqueId())))
            workspace->openURL(*URL);
    } else if (const auto file = glancerURL(*book, *person)) {
        workspace->openURL(*file);
    }
    // Adding the event's organizer to the address book shows that the user knows the sender, so
    // the event is no longer treated as junk. Adding another invitee says nothing about that.
    const auto event = this->event();
    const auto organizer = event ? event->organizer() : nullptr;
    if (organizer && organizer->isEqualToParticipant(attendee))
        event->setIsJunk(false, true);
}

void PnUIAttendeesGadget::inviteAgain(UxMenuItem& item)
{
    const auto attendee = attendeeOf(item);
    if (!attendee)
        return;
    // Both values are set before the commit, so they are saved in one change.
    attendee->setParticipantStatus(PnParticipantStatus::Pending);
    attendee->setScheduleForceSend(true);
    _commitAttendeesPreservingTokenSelection();
}

void PnUIAttendeesGadget::sendEmail(UxMenuItem& item)
{
    const auto event = this->event();
    const auto workspace = UxWorkspace::sharedWorkspace();
    // The recipient is the tool tip set by the menu, so an empty one leaves nobody to write to.
    if (item.toolTip().empty() || !event) {
        workspace->beep();
        return;
    }
    // A mail URL carries text only, so the body is the plain text of the e-mail form.
    const auto text = textRepresentationWithFormat(*event, DlmEventTextFormat::EmailBody, true);
    // The text can come in more than one form. If it is not an attributed string, the mail gets an
    // empty body.
    const auto* attributed = std::get_if<UxAttributedString>(&text);
    const auto URL = ZebEmail::composeEmailTo(
        item.toolTip(), event->title().value_or(""), attributed ? attributed->string() : std::string());
    if (URL)
        workspace->openURL(*URL);
    else
        workspace->beep();
}

// Saving can rebuild the tokens and end the current editing, so the editor is asked for again
// afterwards and not reused. The old range still fits because the callers change an invitee's role
// or status and leave the number of tokens alone. Removal does change it and therefore saves
// directly.
void PnUIAttendeesGadget::_commitAttendeesPreservingTokenSelection()
{
    const auto editor = attendeesField()->currentEditor();
    const auto selection = editor ? std::optional(editor->selectedRange()) : std::nullopt;
    savePartialChange();
    if (const auto again = attendeesField()->currentEditor(); again && selection)
        again->setSelectedRange(*selection);
}

}
