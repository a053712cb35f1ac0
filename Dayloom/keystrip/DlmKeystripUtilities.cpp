/*
 * Makes the buttons, items, stacks and appearances that the strips are put together from, and
 * keeps no state between calls. The button makers are layered: buttonWithTitle without a width
 * makes the button or answers null, and the two with a width add a constraint, one required and
 * one that yields to the content. The Done item goes through the same layers before its button is
 * wrapped in an item.
 */
#include "Dayloom/keystrip/DlmKeystripUtilities.h"

#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "basework/UxFormat.h"
#include "basework/UxUserDefaults.h"
#include "paneforge/controls/UxButtonGroupKeystripItem.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxStackView.h"

namespace dayloom {
namespace {

constexpr double doneButtonWidth = 64;
constexpr double stackSpacing = 8;
/// Just below the priority at which a button keeps its content's size.
constexpr UxLayoutPriority expandingPriority = UxLayoutPriorityDefaultHigh - 1;

// Lets a null button through, so the makers below can pass on their result unchecked. The
// constraint is not handed back, so a caller who needs to change the width later should make a
// constraint of its own.
Ref<UxButton> withWidth(Ref<UxButton> button, double width, UxLayoutPriority priority)
{
    if (button)
        button->widthAnchor().constraintEqualToConstant(width, priority)->setActive(true);
    return button;
}

}

// The title is always given, so the button cannot be null here and is used without a check.
Ref<UxCustomKeystripItem> DlmKeystripUtilities::doneButtonItemWithTargetAction(Action action)
{
    const auto button = expandingButtonWithTitle(localizedString("Done"), nullptr, std::move(action), doneButtonWidth);
    button->setKeyEquivalent("\r");
    return itemWithIdentifierView(keystripIdentifierDoneButton, button);
}

Ref<UxCustomKeystripItem> DlmKeystripUtilities::itemWithIdentifierView(std::string_view identifier, Ref<UxView> view)
{
    auto item = make<UxCustomKeystripItem>(identifier);
    item->setView(std::move(view));
    return item;
}

Ref<UxScrollView> DlmKeystripUtilities::scrollViewWithView(Ref<UxView> documentView)
{
    auto scrollView = make<UxScrollView>();
    // No constraints come from the autoresizing mask, so the caller has to place the scroll view
    // with its own.
    scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView->setVerticalScrollElasticity(UxScrollElasticity::None);
    scrollView->setDocumentView(std::move(documentView));
    return scrollView;
}

Ref<UxStackView> DlmKeystripUtilities::stackView()
{
    auto stack = make<UxStackView>();
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setDistribution(UxStackViewDistribution::FillEqually);
    stack->setSpacing(stackSpacing);
    return stack;
}

Ref<UxButton> DlmKeystripUtilities::buttonWithTitle(
    const std::optional<std::string>& title, const Ref<UxImage>& image, Action action)
{
    // What counts is whether a title is given, not whether it has text: an empty string still
    // makes a button, and puts an image to the left instead of alone.
    if (!title && !image)
        return nullptr;
    auto button = UxButton::buttonWithTitle(title.value_or(""), std::move(action));
    if (image) {
        button->setImage(image);
        button->setImagePosition(title ? UxImagePosition::ImageLeft : UxImagePosition::ImageOnly);
    }
    button->cell()->setImageHugsTitle(true);
    return button;
}

Ref<UxButton> DlmKeystripUtilities::buttonWithTitle(
    const std::optional<std::string>& title, const Ref<UxImage>& image, Action action, double width)
{
    return withWidth(buttonWithTitle(title, image, std::move(action)), width, UxLayoutPriorityRequired);
}

Ref<UxButton> DlmKeystripUtilities::expandingButtonWithTitle(
    const std::optional<std::string>& title, const Ref<UxImage>& image, Action action, double width)
{
    // With a width of 72, a title that needs 90 points gets 90, while one that needs 50 still gets
    // 72. A required width would cut the longer one off.
    return withWidth(buttonWithTitle(title, image, std::move(action)), width, expandingPriority);
}

Ref<UxButton> DlmKeystripUtilities::buttonGroupButtonFromButton(
    const UxButton& button, std::optional<double> preferredWidth)
{
    const auto title = button.title();
    // A button made without a title reports an empty string, which is turned back into no title
    // here, so that a button with just an image stays one. Title, image, action and key equivalent
    // are all that is carried over; a tint has to be applied again.
    auto made = UxButtonGroupKeystripItem::buttonWithTitle(
        title.empty() ? std::nullopt : std::optional(title), button.image(), button.action(), preferredWidth);
    if (made)
        made->setKeyEquivalent(button.keyEquivalent());
    return made;
}

Ref<UxAppearance> DlmKeystripUtilities::keystripAppearance()
{
    return make<UxAppearance>(UxAppearanceNameKeystrip);
}

void DlmKeystripUtilities::applyTintToButton(UxButton& button, const UxColor& tint)
{
    // Starts from a fresh strip appearance each time, so a second tint replaces the first and does
    // not mix with it.
    button.setAppearance(keystripAppearance()->appearanceByApplyingTintColor(tint));
}

void DlmKeystripUtilities::removeTintFromButton(UxButton& button)
{
    // Sets the plain strip appearance and does not bring back whatever the button had before it
    // was tinted.
    button.setAppearance(keystripAppearance());
}

Ref<UxImage> DlmKeystripUtilities::imageNamed(std::string_view name)
{
    const auto shared = UxImage::imageNamed(name);
    UxAssert(shared != nullptr, stringWithFormat("Attempting to fetch a nil image '%@'", name));
    // The shared image stays as it is for everyone else.
    auto image = shared->copy();
    image->setTemplate(true);
    return image;
}

Ref<UxButton> DlmKeystripUtilities::collapsedButtonFromPopoverItem(const UxPopoverKeystripItem& item)
{
    return as<UxButton>(item.collapsedRepresentation());
}

bool DlmKeystripUtilities::isDebugEnabled()
{
    return UxUserDefaults::standardUserDefaults().boolForKey(DlmKeystripDebugEnabledKey);
}

}
