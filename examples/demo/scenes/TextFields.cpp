/*
 * Shows text fields that grow with their text beside a label that stays on one line. The helper
 * `field` makes each growing field and can switch on one of two link modes, passed as a pointer to
 * a member function.
 */
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmResizingTextField.h"
#include "Scene.h"
#include "basework/UxFormat.h"

namespace dayloom::demo {
namespace {

Ref<DlmResizingTextField> field(std::string text, void (DlmResizingTextField::*enableLinks)() = nullptr)
{
    auto field = make<DlmResizingTextField>();
    // A priority this low lets the field stretch across its row rather than shrink to its text.
    field->setContentHuggingPriority(1, UxLayoutOrientation::Horizontal);
    if (enableLinks)
        (*field.*enableLinks)();
    // The text comes after the link mode, so it is set on a field that already treats links.
    field->setStringValue(std::move(text));
    return field;
}

const Scene textFields("text-fields", [](Stage& stage) {
    constexpr auto detect = &DlmResizingTextField::enableAutomaticLinkDetection;
    const auto empty = field({});
    empty->setPlaceholderString(localizedString("Placeholder for Add Notes", "Add Notes"));
    const auto label = make<DlmLabel>();
    label->setStringValue("A label keeps to one line, however much it has to say");
    stage.showRows({
        {"Growing", field("This field grows with its text: keep typing, and it takes another line when it needs one.")},
        {"Empty", empty},
        {"Links", field("The menu is at example.org/menu. Call +1 650 253 0000 to book a table.", detect)},
        {"One link", field("example.org/agenda", &DlmResizingTextField::enableEntireFieldTreatedAsLink)},
        {"Application link", field("wqbook://3F2A-77C1", detect)},
        {"Label", label},
    });
});

}
}
