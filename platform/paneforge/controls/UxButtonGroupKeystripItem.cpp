/*
 * Lines up buttons and collapsed popover items in one stack view that fills equally. Whatever is
 * added goes through addView, which gives it the preferred width, puts it in the stack and records
 * it in _views. _widthConstraints holds the group's own width constraints so that they can be
 * dropped together when the width or the buttons change. init makes the stack, so it has to run
 * before views are added or the spacing is set.
 */
#include "paneforge/controls/UxButtonGroupKeystripItem.h"

#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxStackView.h"

namespace dayloom {

void UxButtonGroupKeystripItem::init(std::string_view identifier)
{
    UxKeystripItem::init(identifier);
    _stack = make<UxStackView>();
    _stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    _stack->setDistribution(UxStackViewDistribution::FillEqually);
    _stack->setSpacing(_buttonSpacing);
    // Strip buttons are as high as the strip.
    _stack->setAlignment(UxLayoutAttribute::Height);
}

Ref<UxButton> UxButtonGroupKeystripItem::buttonWithTitle(const std::optional<std::string>& title,
    const Ref<UxImage>& image, std::function<void()> action, std::optional<double> preferredWidth)
{
    // Callers have to expect null here; addView ignores it.
    if (!title && !image)
        return nullptr;
    auto button = UxButton::buttonWithTitle(title.value_or(""), std::move(action));
    button->setImage(image);
    // What counts is whether a title was passed, not its text: an empty string still gives
    // ImageLeft.
    if (image)
        button->setImagePosition(title ? UxImagePosition::ImageLeft : UxImagePosition::ImageOnly);
    // This constraint belongs to the button and is not in _widthConstraints, so
    // setPreferredButtonWidth does not replace it.
    if (preferredWidth)
        button->widthAnchor().constraintEqualToConstant(*preferredWidth, UxLayoutPriorityDefaultLow)->setActive(true);
    return button;
}

Ref<UxButton> UxButtonGroupKeystripItem::makeButtonWithTitle(
    const std::optional<std::string>& title, const Ref<UxImage>& image, std::function<void()> action)
{
    // No width is passed on; the button gets the group's width once addView takes it in.
    return buttonWithTitle(title, image, std::move(action));
}

Ref<UxPopoverKeystripItem> UxButtonGroupKeystripItem::makePopoverItemWithIdentifier(std::string_view identifier,
    Ref<UxKeystrip> popoverKeystrip, const std::optional<std::string>& title, const Ref<UxImage>& image)
{
    // The item is not yet part of the group; it has to be handed to addPopoverItem.
    auto item = make<UxPopoverKeystripItem>(identifier);
    item->setPopoverKeystrip(std::move(popoverKeystrip));
    item->setCollapsedRepresentationImage(image);
    item->setCollapsedRepresentationLabel(title.value_or(""));
    return item;
}

void UxButtonGroupKeystripItem::addView(Ref<UxView> view)
{
    if (!view)
        return;
    _constrainWidth(*view);
    _stack->addArrangedSubview(view);
    _views.push_back(std::move(view));
}

void UxButtonGroupKeystripItem::addPopoverItem(Ref<UxPopoverKeystripItem> item)
{
    // An item already in the group is ignored, so its collapsed view is not added twice.
    if (!item || std::ranges::find(_popoverItems, item) != _popoverItems.end())
        return;
    addView(item->collapsedRepresentation());
    _popoverItems.push_back(std::move(item));
}

void UxButtonGroupKeystripItem::setPreferredButtonWidth(std::optional<double> width)
{
    _preferredButtonWidth = width;
    // The old constraints go first, or each view would have two widths of equal priority, say 80
    // and 100. Without a new width, _constrainWidth adds nothing and the views are left free.
    UxLayoutConstraint::deactivateConstraints(std::exchange(_widthConstraints, {}));
    for (const auto& view : _views)
        _constrainWidth(*view);
}

void UxButtonGroupKeystripItem::setButtonSpacing(double spacing)
{
    _buttonSpacing = spacing;
    _stack->setSpacing(spacing);
}

std::vector<Ref<UxButton>> UxButtonGroupKeystripItem::buttons() const
{
    std::vector<Ref<UxButton>> buttons;
    for (const auto& view : _views) {
        // Other views are skipped, so the result can be shorter than views().
        if (auto button = as<UxButton>(view))
            buttons.push_back(std::move(button));
    }
    return buttons;
}

void UxButtonGroupKeystripItem::setButtons(std::vector<Ref<UxButton>> buttons)
{
    // Popover items go as well, since their collapsed views are among _views. The preferred width
    // stays and is applied again by addView.
    for (const auto& view : std::exchange(_views, {}))
        _stack->removeView(view);
    _popoverItems.clear();
    UxLayoutConstraint::deactivateConstraints(std::exchange(_widthConstraints, {}));
    for (auto& button : buttons)
        addView(std::move(button));
}

Ref<UxView> UxButtonGroupKeystripItem::view()
{
    return _stack;
}

std::vector<Ref<UxKeystripItem>> UxButtonGroupKeystripItem::containedItems() const
{
    return {_popoverItems.begin(), _popoverItems.end()};
}

void UxButtonGroupKeystripItem::_constrainWidth(UxView& view)
{
    if (!_preferredButtonWidth)
        return;
    // The low priority lets the stack's equal filling win when the two disagree.
    auto constraint = view.widthAnchor().constraintEqualToConstant(*_preferredButtonWidth, UxLayoutPriorityDefaultLow);
    constraint->setActive(true);
    _widthConstraints.push_back(std::move(constraint));
}

}
