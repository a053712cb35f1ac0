#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

class UxControl;

bool ZebTextDirectionIsLeftToRight();
/// To the nearest pixel of the application's first window, or of the main screen before there is one.
double ZebRoundToScreenScale(double value);

// Each of these installs required constraints on the receiver that put `view` the inset inside `other`.
// They switch no view to constraint-based layout.

void ZebAlignTopOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset = 0);
void ZebAlignBottomOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset = 0);
void ZebAlignLeadingEdgeOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset = 0);
void ZebAlignTrailingEdgeOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset = 0);
void ZebVerticallyAlignView(
    UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double topInset = 0, double bottomInset = 0);
void ZebHorizontallyAlignView(
    UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double leadingInset = 0, double trailingInset = 0);

/// These switch the view to constraint-based layout and require its intrinsic size.
void ZebAutoLayoutBeIntrinsicHeight(UxView& view);
void ZebAutoLayoutBeIntrinsicWidth(UxView& view);
void ZebAutoLayoutBeIntrinsicSize(UxView& view);

/// What to ask of constraints to get a frame of this size.
UxSize ZebAutoLayoutSizeForDesiredFrameSize(const UxView& view, UxSize size);
double ZebAutoLayoutWidthForDesiredFrameWidth(const UxView& view, double width);
double ZebAutoLayoutHeightForDesiredFrameHeight(const UxView& view, double height);
UxRect ZebAlignmentRect(const UxView& view);

UxPoint center(const UxView& view);
void setCenter(UxView& view, UxPoint point);

UxPoint convertPointToScreen(const UxWindow& window, UxPoint point);
UxPoint convertPointFromScreen(const UxWindow& window, UxPoint point);

/// Whether the control or its field editor is first responder.
bool hasFocus(const UxControl& control);

}
