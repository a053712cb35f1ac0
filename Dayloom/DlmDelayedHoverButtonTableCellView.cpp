/*
 * Samples the pointer at intervals after it enters the view and shows the button once two
 * successive samples lie close together. A check that is not void either settles the matter, by
 * showing or hiding the button, or starts the next one from a fresh sample. The cancel flag is
 * what voids a waiting check, and each new wait clears it.
 */
#include "Dayloom/DlmDelayedHoverButtonTableCellView.h"

#include "Dayloom/DlmDelayedHoverButton.h"
#include "basework/UxTimer.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

#include <cmath>

namespace dayloom {

void DlmDelayedHoverButtonTableCellView::addButton(Ref<DlmDelayedHoverButton> button)
{
    addSubview(button);
    _button = std::move(button);
}

void DlmDelayedHoverButtonTableCellView::showButtonAfterDelay()
{
    _cancelButtonTimer = false;
    const auto previous = currentMouseLocation();
    _check = UxTimer::after(samplingInterval,
        weakly(this, [this, previous] { showButtonIfMouseHasMovedSlowlyEnoughFromPreviousLocation(previous); }));
}

void DlmDelayedHoverButtonTableCellView::showButtonIfMouseHasMovedSlowlyEnoughFromPreviousLocation(UxPoint previous)
{
    if (_cancelButtonTimer)
        return;
    const auto current = currentMouseLocation();
    // With the state locked, a pointer outside the view does not end the sampling: control falls
    // through to another wait, and the button stays as it is.
    if (!mouseInView() && !buttonStateIsLocked()) {
        _cancelButtonTimer = true;
        return hideTransientButton();
    }
    const auto dx = static_cast<float>(current.x - previous.x);
    const auto dy = static_cast<float>(current.y - previous.y);
    // Under 7 points between samples counts as resting. A move of 3 by 4 points is 5 points in 0.2
    // seconds, or 25 per second, and shows the button; 6 by 8 gives 50 and samples again.
    const double speed = std::sqrt(dx * dx + dy * dy) / samplingInterval;
    if (speed < restingSpeed && !buttonStateIsLocked())
        showButton();
    else
        showButtonAfterDelay();
}

UxPoint DlmDelayedHoverButtonTableCellView::currentMouseLocation() const
{
    const auto window = this->window();
    if (!window)
        return {};
    const auto inWindow = window->convertRectFromScreen(UxRect::at(UxApplication::mouseLocation(), {})).origin();
    return convertPointFromView(inWindow, nullptr);
}

bool DlmDelayedHoverButtonTableCellView::mouseInView() const
{
    return bounds().contains(currentMouseLocation());
}

void DlmDelayedHoverButtonTableCellView::hideTransientButton()
{
    if (_button)
        _button->updateIsHovered(false);
    if (!buttonShouldAlwaysBeShown())
        hideButton();
}

void DlmDelayedHoverButtonTableCellView::showButton()
{
    _cancelButtonTimer = true;
    if (_button)
        _button->updateIsHovered(true);
}

void DlmDelayedHoverButtonTableCellView::mouseEntered(const UxEvent& event)
{
    if (!buttonStateIsLocked())
        showButtonAfterDelay();
    UxTableCellView::mouseEntered(event);
}

void DlmDelayedHoverButtonTableCellView::mouseExited(const UxEvent& event)
{
    // Set even when the state is locked, so a check still waiting cannot show the button after the
    // pointer has left.
    _cancelButtonTimer = true;
    if (!buttonStateIsLocked())
        hideTransientButton();
    UxTableCellView::mouseExited(event);
}

void DlmDelayedHoverButtonTableCellView::updateTrackingAreas()
{
    if (_button) {
        // The old area goes first; otherwise areas with outdated bounds would pile up with every
        // update.
        if (_trackingArea)
            removeTrackingArea(*_trackingArea);
        // In the view's own coordinates: a cell of a later column does not stand at its row's origin.
        _trackingArea = UxTrackingArea{.rect = bounds(), .options = UxTrackingAreaOptions::MouseEnteredAndExited};
        addTrackingArea(*_trackingArea);
    }
    UxTableCellView::updateTrackingAreas();
}

void DlmDelayedHoverButtonTableCellView::viewDidMoveToWindow()
{
    UxTableCellView::viewDidMoveToWindow();
    updateTrackingAreas();
}

void DlmDelayedHoverButtonTableCellView::viewWillMoveToSuperview(UxView* superview)
{
    // Clears the hovered mark before the cell changes parents, so it does not carry over to the
    // new place.
    hideTransientButton();
    UxTableCellView::viewWillMoveToSuperview(superview);
}

}
