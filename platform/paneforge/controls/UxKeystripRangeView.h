#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class UxKeystripRangeBackdropView;

/// The handles of a range: at its leading edge, and at its trailing one.
enum class UxKeystripRangeHandle : unsigned { None = 0, Start = 1 << 0, End = 1 << 1 };
template<>
inline constexpr bool UxIsOptionSet<UxKeystripRangeHandle> = true;

/// A selected stretch of a strip control: an outline in the tint with a grip at each edge that the mask names.
/// What it selects shows through. Its backdrop, which lies below the control's labels, gives the stretch its colour
/// and, while there is one, draws the outline too, so that a label that runs across the range's edge stays readable.
class UxKeystripRangeView : public UxView {
public:
    /// How far into the range a grip reaches for a finger.
    static constexpr double handleZoneWidth = 12;

    void init();

    UxKeystripRangeHandle handleMask() const { return _handleMask; }
    void setHandleMask(UxKeystripRangeHandle mask);
    const UxColor& tintColor() const { return _tintColor; }
    void setTintColor(const UxColor& color);

    /// The handles whose grip lies under the point, in the view's coordinates; none elsewhere.
    UxKeystripRangeHandle handleAtPoint(UxPoint point) const;

    bool isFlipped() const override { return true; }
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    friend class UxKeystripRangeBackdropView;

    /// The grip's zone at one edge, leading or trailing as the reading direction has it.
    UxRect _handleZone(UxKeystripRangeHandle handle) const;
    void _backdropNeedsDisplay();

    UxKeystripRangeHandle _handleMask = UxKeystripRangeHandle::None;
    UxColor _tintColor = UxColor::systemBlueColor();
    Weak<UxKeystripRangeBackdropView> _backdrop;
};

/// Fills the stretch of its range view with the range's tint and outlines it. It takes no events: touches go to what
/// lies above.
class UxKeystripRangeBackdropView : public UxView {
public:
    Ref<UxKeystripRangeView> parentView() const { return _parentView.lock(); }
    void setParentView(const Ref<UxKeystripRangeView>& range);

    Ref<UxView> hitTest(UxPoint) override { return nullptr; }
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    Weak<UxKeystripRangeView> _parentView;
};

}
