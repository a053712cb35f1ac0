#include "Scene.h"
#include "paneforge/text/UxTextField.h"

namespace dayloom::demo {
namespace {

Ref<UxTextField> field(std::string text, std::string placeholder = {})
{
    auto field = make<UxTextField>();
    field->cell()->setScrollable(true);
    field->setStringValue(std::move(text));
    field->setPlaceholderString(std::move(placeholder));
    return field;
}

Ref<UxTextField> styledLabel()
{
    UxAttributedString text("Bold, struck, a link, שלום and 日本語");
    text.addAttributes({.font = UxFont::boldSystemFontOfSize(13)}, {0, 4});
    text.addAttributes({.isStruckThrough = true}, {6, 6});
    text.addAttributes(
        {.foregroundColor = UxColor::linkColor(), .link = "https://example.org", .isUnderlined = true}, {16, 4});
    auto label = UxTextField::labelWithString({});
    label->setAttributedStringValue(text);
    label->setSelectable(true);
    return label;
}

Ref<UxTextField> longLabel(UxLineBreakMode mode)
{
    auto label = UxTextField::labelWithString("A text that is a good deal longer than the room that it has been given");
    label->cell()->setLineBreakMode(mode);
    label->setPreferredMaxLayoutWidth(280);
    return label;
}

const Scene controls("controls", [](Stage& stage) {
    const auto first = field("Lunch at noon");
    const auto disabled = field("Cannot be changed");
    disabled->setEnabled(false);
    stage.showRows({
        {"Text field", first},
        {"Empty", field({}, "Placeholder")},
        {"Disabled", disabled},
        {"Styles", styledLabel()},
        {"Wrapping", longLabel(UxLineBreakMode::WordWrapping)},
        {"Truncated", longLabel(UxLineBreakMode::TruncatingTail)},
        {"In the middle", longLabel(UxLineBreakMode::TruncatingMiddle)},
    });
    first->selectText();
});

}
}
