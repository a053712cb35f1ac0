/*
 * Keeps a strip item's open or closed state and builds the button that opens it. A press on that
 * button runs `showPopover`, which flips the state, stamps the opening from a counter that all
 * items share, and posts the item's change notification through `_didChange`. Observers of that
 * notification then read the state from the item. `init` has to come before the label and image
 * setters, which write straight to the button it makes.
 */
#include "paneforge/controls/UxPopoverKeystripItem.h"

#include "basework/UxNotificationCenter.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

constexpr double chevronRoom = 12;

/// A strip button with a chevron at its trailing end, which says that it opens more.
class PopoverButton : public UxButton {
public:
    UxSize intrinsicContentSize() const override
    {
        auto size = UxButton::intrinsicContentSize();
        if (showsChevron)
            size.width += chevronRoom;
        return size;
    }

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override
    {
        UxButton::drawRect(context, dirtyRect);
        if (!showsChevron)
            return;
        const bool isRightToLeft = UxApplication::isRightToLeft();
        const double x = isRightToLeft ? 8 : bounds().width - 10;
        const double middle = bounds().height / 2;
        // The sign turns the chevron round. In a button 60 wide the arms stand at 48.5 and the tip
        // at 51.5; right to left, the arms stand at 9.5 and the tip at 6.5.
        const double reach = isRightToLeft ? -3 : 3;
        UxBezierPath chevron;
        chevron.moveToPoint({x - reach / 2, middle - 4});
        chevron.lineToPoint({x + reach / 2, middle});
        chevron.lineToPoint({x - reach / 2, middle + 4});
        context.stroke(chevron, isEnabled() ? UxColor::secondaryLabelColor() : UxColor::tertiaryLabelColor(), 1.5);
    }

    bool showsChevron = true;
};

// The first opening gets 1, so an order of 0 means that the item has not been opened yet.
std::uint64_t lastOpening = 0;

}

void UxPopoverKeystripItem::init(std::string_view identifier)
{
    UxKeystripItem::init(identifier);
    _button = make<PopoverButton>();
    _button->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The item owns the button, so a strong capture here would form a cycle.
    _button->setAction(weakly(this, [this] { showPopover(this); }));
    _collapsedRepresentation = _button;
}

void UxPopoverKeystripItem::setCollapsedRepresentation(Ref<UxView> value)
{
    _collapsedRepresentation = std::move(value);
    _didChange();
}

void UxPopoverKeystripItem::setCollapsedRepresentationLabel(std::string label)
{
    _label = std::move(label);
    _button->setTitle(_label);
    _button->setImagePosition(
        _image ? (_label.empty() ? UxImagePosition::ImageOnly : UxImagePosition::ImageLeft) : UxImagePosition::NoImage);
}

void UxPopoverKeystripItem::setCollapsedRepresentationImage(Ref<UxImage> image)
{
    _image = std::move(image);
    _button->setImage(_image);
    // The image position depends on both the label and the image, so the label is set again to
    // work it out anew.
    setCollapsedRepresentationLabel(_label);
}

void UxPopoverKeystripItem::setCollapsedRepresentationChevronBehavior(UxPopoverChevronBehavior behavior)
{
    _chevronBehavior = behavior;
    if (const auto button = std::dynamic_pointer_cast<PopoverButton>(_button)) {
        button->showsChevron = behavior != UxPopoverChevronBehavior::AlwaysHidden;
        button->invalidateIntrinsicContentSize();
        button->setNeedsDisplay();
    }
}

void UxPopoverKeystripItem::setPopoverKeystrip(Ref<UxKeystrip> value)
{
    _popoverKeystrip = std::move(value);
    // The strip of a closed item is not on show, so its replacement waits unannounced until the
    // item opens.
    if (_isShown)
        _didChange();
}

void UxPopoverKeystripItem::showPopover(UxObject*)
{
    if (std::exchange(_isShown, true))
        return;
    _openingOrder = ++lastOpening;
    _didChange();
}

void UxPopoverKeystripItem::dismissPopover(UxObject*)
{
    if (std::exchange(_isShown, false))
        _didChange();
}

void UxPopoverKeystripItem::_didChange()
{
    UxNotificationCenter::defaultCenter().post(UxKeystripItemDidChangeNotification, this);
}

}
