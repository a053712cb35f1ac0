/*
 * Connects a container's view to the container that owns the behavior: layout, divider updates,
 * focus, opening by key, clicks and the accessibility description are all forwarded to it. The
 * container is held weakly, so each method first locks the reference and falls back to a neutral
 * answer or to UxView when it is gone.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainerView.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

void PnUIGadgetContainerView::init(const Ref<PnUIGadgetContainer>& container)
{
    UxView::init();
    setHasStaticContents(true);
    _container = container;
    // Otherwise the view's frame would be turned into constraints that compete with those of the
    // layout pass.
    setTranslatesAutoresizingMaskIntoConstraints(false);
    using enum UxTrackingAreaOptions;
    addTrackingArea({.options = MouseEnteredAndExited | MouseMoved | InVisibleRect});
}

void PnUIGadgetContainerView::updateConstraints()
{
    if (const auto owner = container())
        owner->updateConstraints();
}

void PnUIGadgetContainerView::updateLayer()
{
    if (const auto owner = container())
        owner->updateDividers();
}

// Nothing is painted here; both ways of drawing end in the same refresh of the dividers.
void PnUIGadgetContainerView::drawRect(UxGraphicsContext&, UxRect)
{
    updateLayer();
}

bool PnUIGadgetContainerView::acceptsFirstResponder() const
{
    const auto owner = container();
    return owner && owner->canBecomeKey() && !isHiddenOrHasHiddenAncestor();
}

bool PnUIGadgetContainerView::becomeFirstResponder()
{
    const auto* event = UxApplication::currentEvent();
    const auto owner = container();
    // A click, or a focus change with no current event, is refused before the container hears of
    // it.
    if (!owner || !event || event->type != UxEventType::KeyDown)
        return false;
    owner->containerViewBecameFirstResponder();
    return true;
}

bool PnUIGadgetContainerView::resignFirstResponder()
{
    if (const auto owner = container())
        owner->containerViewResignedFirstResponder();
    return true;
}

void PnUIGadgetContainerView::keyDown(const UxEvent& event)
{
    const bool opens = event.keyCode == UxKeyCode::Space || event.keyCode == UxKeyCode::Return;
    // The event goes on to UxView if the key is not Space or Return, or if the container declines
    // to open.
    if (const auto owner = container(); !owner || !opens || !owner->containerViewDidReceiveOpenEvent())
        UxView::keyDown(event);
}

void PnUIGadgetContainerView::mouseUp(const UxEvent& event)
{
    if (const auto owner = container())
        owner->mouseUpInContainerView(&event);
}

// Without a description there is nothing to announce, so assistive tools skip this view.
bool PnUIGadgetContainerView::accessibilityIsIgnored() const
{
    const auto owner = container();
    return !owner || owner->accessibilityDescription().empty();
}

UxAccessibilityValue PnUIGadgetContainerView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (const auto owner = container(); owner && attribute == UxAccessibilityAttribute::Description)
        return owner->accessibilityDescription();
    return UxView::accessibilityAttributeValue(attribute);
}

void PnUIVibrantView::init()
{
    UxView::init();
    setHasStaticContents(true);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    layer()->setBackgroundColor(UxColor::adaptive({0, 0, 0, 0.03}, {1, 1, 1, 0.04}));
}

void PnUIGadgetContainerDividerView::init()
{
    PnUIVibrantView::init();
    // This must follow the base init, which sets its own background color.
    layer()->setBackgroundColor(PnViewController::strokeColor());
}

}
