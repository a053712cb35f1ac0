/*
 * Lays out the prompts of the accounts code: wrapped labels, a column of rows with the buttons
 * beneath, and the place of the prompt on screen. Labels and the button row are both as wide as
 * the panel less a margin on each side, so the same `panelWidth` must go to `TzPromptLabel` and
 * `TzPromptContent`.
 */
#include "accounts/TzPromptLayoutPrivate.h"

#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

Ref<UxTextField> TzPromptLabel(std::string text, double panelWidth, UxFont font, UxColor color)
{
    const auto label = UxTextField::labelWithString(std::move(text), font, color);
    label->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    // Wrapped text needs a width before its height can be known; with a margin of 20, a panel of
    // 400 would leave 360.
    label->setPreferredMaxLayoutWidth(panelWidth - 2 * TzPromptMargin);
    return label;
}

Ref<UxView> TzPromptContent(
    const std::vector<Ref<UxView>>& rows, const std::vector<Ref<UxView>>& buttons, double panelWidth)
{
    const auto buttonStack = UxStackView::stackViewWithViews(buttons);
    buttonStack->setSpacing(8);
    buttonStack->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto buttonRow = make<UxView>();
    buttonRow->addSubview(buttonStack);
    // The trailing edge is fixed and the leading edge may only stay inside the row, so the buttons
    // gather at the trailing side and keep their own width.
    buttonRow->addConstraints({buttonStack->trailingAnchor().constraintEqualTo(buttonRow->trailingAnchor()),
        buttonStack->leadingAnchor().constraintGreaterThanOrEqualTo(buttonRow->leadingAnchor()),
        buttonStack->topAnchor().constraintEqualTo(buttonRow->topAnchor()),
        buttonStack->bottomAnchor().constraintEqualTo(buttonRow->bottomAnchor()),
        buttonRow->widthAnchor().constraintEqualToConstant(panelWidth - 2 * TzPromptMargin)});

    auto views = rows;
    views.push_back(buttonRow);
    const auto stack = UxStackView::stackViewWithViews(views);
    stack->setOrientation(UxLayoutOrientation::Vertical);
    stack->setAlignment(UxLayoutAttribute::Leading);
    stack->setSpacing(10);
    // Sets the buttons further apart from the last row, 16 instead of 10. Calling `back` on an
    // empty vector is undefined, hence the check.
    if (!rows.empty())
        stack->setCustomSpacing(16, rows.back());
    stack->setEdgeInsets({TzPromptMargin, TzPromptMargin, TzPromptMargin, TzPromptMargin});
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);

    const auto content = make<UxView>();
    content->addSubview(stack);
    // The stack is pinned to all four edges, so its fixed width and the height of its rows also
    // size the content.
    content->addConstraints({stack->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        stack->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        stack->topAnchor().constraintEqualTo(content->topAnchor()),
        stack->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        stack->widthAnchor().constraintEqualToConstant(panelWidth)});
    return content;
}

void TzPlacePrompt(UxWindow& prompt, const Ref<UxWindow>& window)
{
    // With no window to sit over, the prompt is centred instead.
    if (!window)
        return prompt.center();
    const auto over = window->frame();
    const auto size = prompt.frame().size();
    // Centres the prompt across the window with its top edge 40 below the window's, y growing
    // upwards. Over a window from x 100 to 900 with its top at 700, a prompt of 400 by 200 gets
    // the origin 300, 460, and so its top at 660.
    prompt.setFrameOrigin({over.midX() - size.width / 2, over.maxY() - size.height - 40});
}

}
