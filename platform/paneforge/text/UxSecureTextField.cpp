#include "paneforge/text/UxSecureTextField.h"

#include "basework/UxString.h"

namespace dayloom {
namespace {

constexpr std::u16string_view dot = u"\u2022";

std::string dots(std::size_t count)
{
    std::u16string text;
    for (std::size_t index = 0; index < count; ++index)
        text += dot;
    return toUTF8(text);
}

}

void UxSecureTextField::init(UxRect frame)
{
    UxTextField::init(frame);
}

void UxSecureTextField::setSecretValue(std::string secret)
{
    _secret = std::move(secret);
    setStringValue(dots(toUTF16(_secret).size()));
}

void UxSecureTextField::textDidChange(const UxTextNotification& notification)
{
    const auto& editor = notification.textView;
    if (editor) {
        // The editor holds dots and what was just typed; the dots that are missing were deleted where it was typed.
        const auto shown = toUTF16(editor->string());
        auto secret = toUTF16(_secret);
        std::u16string typed;
        for (const auto unit : shown) {
            if (unit != dot.front())
                typed += unit;
        }
        const auto kept = shown.size() - typed.size();
        const auto deleted = secret.size() > kept ? secret.size() - kept : 0;
        const auto caret = std::min(editor->selectedRange().location, shown.size());
        const auto start = std::min(caret >= typed.size() ? caret - typed.size() : 0, secret.size() - deleted);
        secret.replace(start, deleted, typed);
        _secret = toUTF8(secret);
        editor->setString(dots(secret.size()));
        editor->setSelectedRange({start + typed.size(), 0});
    }
    UxTextField::textDidChange(notification);
}

}
