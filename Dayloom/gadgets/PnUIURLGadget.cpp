/*
 * Translates between an event's URL and the text that a person reads and types. URLForText turns
 * text into a URL, and textForURL makes readable text that must turn back into the same URL.
 * updateEvent stores what the field holds, and updateWithChanges shows what is stored, except
 * where that would disturb typing.
 */
#include "Dayloom/gadgets/PnUIURLGadget.h"

#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/UxTextAdditions.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {
namespace {

std::optional<UxURL> URLForText(std::string_view text)
{
    const auto trimmed = trimWhiteSpace(text);
    // A number such as "555 0100" becomes a telephone link; one that already carries its tel
    // prefix is handled as an ordinary address.
    if (isPhoneNumber(trimmed) && !hasTel(trimmed))
        return phoneURL(trimmed);
    return UxURL::withString(addingPercentEscapes(trimmed));
}

bool isPrintable(std::string_view text)
{
    // The trip through UTF-16 rejects malformed UTF-8, and the byte test rejects control
    // characters, so an escaped line break stays escaped. The byte is unsigned so that non-ASCII
    // bytes do not compare as less than a space.
    return toUTF8(toUTF16(text)) == text
        && std::ranges::none_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
}

/// The URL with those runs of escapes decoded that come back the same when the text is stored again.
std::string textForURL(const UxURL& url)
{
    constexpr std::size_t escapeLength = 3;
    const std::string_view address = url.absoluteString();
    std::string text;
    for (std::size_t start = 0, end = 0; start < address.size(); start = end) {
        // A piece is either a whole run of escapes or one plain character. In "a%C3%A9b" the
        // pieces are "a", "%C3%A9" and "b"; the run must stay whole because its two bytes form one
        // letter. A cut-off escape can push the end past the address, where substr stops at the
        // last character and the loop ends.
        while (end < address.size() && address[end] == '%')
            end += escapeLength;
        end = std::max(end, start + 1);
        const auto piece = address.substr(start, end - start);
        const auto decoded = removingPercentEncoding(piece);
        text += decoded && isPrintable(*decoded) && addingPercentEscapes(*decoded) == piece ? *decoded : piece;
    }
    // Checks the text as a whole, since pieces that pass alone may not survive together. A decoded
    // space at the very end would be trimmed on the way back, so such a URL is shown fully
    // escaped.
    return URLForText(text) == url ? text : url.absoluteString();
}

}

void PnUIURLGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleTextFieldGadget::init(viewController);
    if (!viewController->settings()->showLinksAsText)
        textField()->enableEntireFieldTreatedAsLink();
}

std::vector<std::string> PnUIURLGadget::claimedPboardTypes() const
{
    return {std::string(UxURLPboardType), std::string(UxStringPboardType)};
}

std::string PnUIURLGadget::placeholderText() const
{
    return localizedString("Placeholder for Add URL", "Add URL");
}

bool PnUIURLGadget::wantsToDisplay() const
{
    const auto inspector = as<PnEventInspecting>(viewController());
    return inspector && inspector->shouldDisplayURLS();
}

bool PnUIURLGadget::hasData() const
{
    const auto event = this->event();
    if (!event)
        return false;
    const auto account = event->calendar() ? event->calendar()->source() : nullptr;
    // Also true without a URL when the event has no account, or when its account does not support
    // URLs.
    return event->URL() || !account || !account->supportsURLs();
}

std::optional<UxURL> PnUIURLGadget::url()
{
    return event() ? event()->URL() : std::nullopt;
}

void PnUIURLGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUISingleTextFieldGadget::updateWithChanges(changes);
    textField()->setSelectable(true);
    // Each keystroke comes back from the store, and must not rewrite what is still being typed.
    const auto shown = url();
    // While the field is being edited, text that already means the stored URL is left alone. A
    // space just typed at the end is trimmed by the parser, so it does not cause a rewrite.
    if (!textField()->currentEditor() || _urlInField() != shown)
        replaceText(shown ? textForURL(*shown) : "");
}

void PnUIURLGadget::updateEvent()
{
    if (const auto event = this->event())
        event->setURL(_urlInField());
}

std::optional<UxURL> PnUIURLGadget::_urlInField() const
{
    const auto text = textField()->attributedStringValue();
    // Index 0 exists only in text that is not empty, hence the test before it.
    const auto link = text.string().empty() ? std::nullopt : text.attributesAtIndex(0).link;
    // A link into another application is shown as a title, which is not its address.
    if (link && appSpecificHyperlinkTitle(*link) == text.string())
        return UxURL::withString(*link);
    return URLForText(text.string());
}

bool PnUIURLGadget::performDragOperation(const UxDraggingInfo& info)
{
    const auto urls = info.draggingPasteboard->URLs();
    // Only the first dropped URL is used. If there is none, or its text is not taken, the base
    // class gets the drop.
    return (!urls.empty() && takeDroppedText(textForURL(urls.front())))
        || PnUISingleTextFieldGadget::performDragOperation(info);
}

void PnUIURLGadget::mouseEnteredGadgetView()
{
    // The flag changes before the update, so code that asks mouseEntered during the update sees
    // the new state.
    _mouseEntered = true;
    updateWithChanges(nullptr);
}

void PnUIURLGadget::mouseExitedGadgetView()
{
    _mouseEntered = false;
    updateWithChanges(nullptr);
}

}
