/*
 * Shows the first person of a contact card file in a popover anchored to a window. linesForItem
 * turns the file into strings, and presentBubbleForItem stacks them as labels with the name in
 * bold on top. One static record holds the popover, so presenting a new bubble closes the one
 * before it, and currentBubble answers from the same record.
 */
#include "preview/PvPreviewBubble.h"

#include "basework/UxFiles.h"
#include "contacts/WqPerson.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
namespace {

// Keeps the popover and its controller referenced after the call that presents them has returned.
struct Bubble {
    Ref<UxPopover> popover;
    Ref<UxViewController> content;
};

Bubble& shownBubble()
{
    static Bubble bubble;
    return bubble;
}

constexpr double margin = 12;

}

std::vector<std::string> PvPreviewBubble::linesForItem(const UxURL& item)
{
    if (!item.isFileURL())
        return {};
    // A file that yields no person gives no lines, which presentBubbleForItem takes as nothing to
    // show.
    const auto people = WqPerson::peopleFromVCardData(contentsOfFile(item.path()).value_or(""));
    if (people.empty())
        return {};
    const auto& person = *people.front();
    std::vector<std::string> lines{person.realCompositeName()};
    for (const auto property : {WqProperty::Email, WqProperty::Phone}) {
        for (const auto& value : person.valueForProperty(property).values())
            lines.push_back(value);
    }
    return lines;
}

Ref<UxPopover> PvPreviewBubble::currentBubble()
{
    const auto& bubble = shownBubble();
    // A popover that has closed stays in the record until the next one replaces it, so isShown()
    // has to be asked as well.
    return bubble.popover && bubble.popover->isShown() ? bubble.popover : nullptr;
}

bool PvPreviewBubble::presentBubbleForItem(const UxURL& item, const Ref<UxWindow>& parentWindow, UxRect itemFrame,
    UxSize maximumSize, UxRectEdge preferredEdge)
{
    const auto lines = linesForItem(item);
    // Tested before the old bubble is closed, so a call that answers false leaves that one on
    // show.
    if (lines.empty() || !parentWindow)
        return false;
    auto& bubble = shownBubble();
    if (bubble.popover)
        bubble.popover->close();

    const auto stack = make<UxStackView>();
    stack->setOrientation(UxLayoutOrientation::Vertical);
    stack->setAlignment(UxLayoutAttribute::Leading);
    stack->setSpacing(2);
    stack->setEdgeInsets({margin, margin, margin, margin});
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto label = UxTextField::labelWithString(lines[index],
            index == 0 ? UxFont::boldSystemFontOfSize(13) : UxFont::systemFontOfSize(12),
            index == 0 ? UxColor::labelColor() : UxColor::secondaryLabelColor());
        // The insets on both sides come off the width: a maximum of 300 leaves 300 - 2 * 12 = 276
        // for the text.
        if (maximumSize.width > 0)
            label->setPreferredMaxLayoutWidth(maximumSize.width - 2 * margin);
        stack->addArrangedSubview(label);
    }
    bubble.content = make<UxViewController>();
    bubble.content->setView(stack);
    bubble.popover = make<UxPopover>();
    bubble.popover->setBehavior(UxPopoverBehavior::Transient);
    bubble.popover->setContentViewController(bubble.content);
    const auto& anchor = parentWindow->contentView();
    bubble.popover->showRelativeToRect(anchor->convertRectFromView(itemFrame, nullptr), anchor, preferredEdge);
    return true;
}

}
