#include "paneforge/controls/UxButtonGroupKeystripItem.h"

#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxStackView.h"

namespace dayloom {

void UxButtonGroupKeystripItem::init(std::string_view identifier)
{
    UxKeystripItem::init(identifier);
}

Ref<UxButton> UxButtonGroupKeystripItem::buttonWithTitle(const std::optional<std::string>& title,
    const Ref<UxImage>& image, std::function<void()> action, std::optional<double> preferredWidth)
{
    if (!title && !image)
        return nullptr;
    auto button = UxButton::buttonWithTitle(title.value_or(""), std::move(action));
    button->setImage(image);
    if (image)
        button->setImagePosition(title ? UxImagePosition::ImageLeft : UxImagePosition::ImageOnly);
    if (preferredWidth)
        button->widthAnchor().constraintEqualToConstant(*preferredWidth, UxLayoutPriorityDefaultLow)->setActive(true);
    return button;
}

void UxButtonGroupKeystripItem::setButtons(std::vector<Ref<UxButton>> buttons)
{
    _buttons = std::move(buttons);
    _stack = nullptr;
}

Ref<UxView> UxButtonGroupKeystripItem::view()
{
    if (!_stack) {
        _stack = make<UxStackView>();
        _stack->setDistribution(UxStackViewDistribution::FillEqually);
        for (const auto& button : _buttons)
            _stack->addArrangedSubview(button);
    }
    return _stack;
}

}
