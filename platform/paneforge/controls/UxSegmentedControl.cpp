/*
 * Lays out, draws and tracks a row of segments whose geometry is worked out anew on each request
 * instead of being stored. One width function feeds the rectangles, and drawing and hit testing
 * share those rectangles, so what is seen and what is clicked agree. Mouse and arrow keys end in
 * the same routine, which selects, sends the action and, outside the select-one mode, deselects
 * again; setting the selection from code sends no action. Indices run in reading order, and a
 * right-to-left layout mirrors the coordinates, not the indices.
 */
#include "paneforge/controls/UxSegmentedControl.h"

#include "paneforge/controls/ControlLookPrivate.h"
#include "paneforge/controls/SegmentElementPrivate.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/UxAttributedString.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

constexpr double labelPadding = 10;
constexpr double cornerRadius = 4;
constexpr double imageGap = 4;

}

void UxSegmentedControl::init(UxRect frame)
{
    UxControl::init(frame);
    setFont(UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Regular)));
}

void UxSegmentedControl::setSegmentCount(int count)
{
    // Segments below the new count keep their label, width, image and tag. A negative count
    // empties the row.
    _segments.resize(static_cast<std::size_t>(std::max(0, count)));
    if (_selectedSegment >= segmentCount())
        _selectedSegment = noSegment;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::string UxSegmentedControl::labelForSegment(int segment) const
{
    return segment >= 0 && segment < segmentCount() ? _segments[segment].label : std::string();
}

void UxSegmentedControl::setLabel(std::string label, int segment)
{
    if (segment < 0 || segment >= segmentCount())
        return;
    _segments[segment].label = std::move(label);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

double UxSegmentedControl::widthForSegment(int segment) const
{
    return segment >= 0 && segment < segmentCount() ? _segments[segment].width : 0;
}

void UxSegmentedControl::setWidth(double width, int segment)
{
    if (segment < 0 || segment >= segmentCount())
        return;
    // A negative width becomes 0, which `_shownWidth` takes as a request to size the segment to
    // its content.
    _segments[segment].width = std::max(0.0, width);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

Ref<UxImage> UxSegmentedControl::imageForSegment(int segment) const
{
    return segment >= 0 && segment < segmentCount() ? _segments[segment].image : nullptr;
}

void UxSegmentedControl::setImage(Ref<UxImage> image, int segment)
{
    if (segment < 0 || segment >= segmentCount())
        return;
    _segments[segment].image = std::move(image);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::string UxSegmentedControl::titleForSegment(int segment) const
{
    if (segment < 0 || segment >= segmentCount())
        return {};
    const auto& entry = _segments[segment];
    return entry.label.empty() && entry.image ? entry.image->accessibilityDescription() : entry.label;
}

int UxSegmentedControl::tagForSegment(int segment) const
{
    return segment >= 0 && segment < segmentCount() ? _segments[segment].tag : 0;
}

// Needs neither a redraw nor a new size, since a tag affects neither.
void UxSegmentedControl::setTag(int tag, int segment)
{
    if (segment >= 0 && segment < segmentCount())
        _segments[segment].tag = tag;
}

void UxSegmentedControl::setTrackingMode(UxSegmentSwitchTracking mode)
{
    _trackingMode = mode;
    // Leaving the select-one mode drops a standing selection, because in the other modes nothing
    // stays selected between actions.
    if (mode != UxSegmentSwitchTracking::SelectOne)
        setSelectedSegment(noSegment);
}

void UxSegmentedControl::setSelectedSegment(int segment)
{
    const int selected = segment >= 0 && segment < segmentCount() ? segment : noSegment;
    // The exchange yields the old selection, so setting the same segment again costs no redraw.
    if (std::exchange(_selectedSegment, selected) != selected)
        setNeedsDisplay();
}

// The index must be valid; callers check it first. A set width wins over the content.
double UxSegmentedControl::_shownWidth(int segment) const
{
    const auto& entry = _segments[segment];
    if (entry.width > 0)
        return entry.width;
    // The gap counts only when a label follows the image. With an image 16 wide and text of 30.3,
    // this gives 20, and the sum of 50.3 rounds up to 51, plus padding of 10 on both sides: 71.
    const double image = entry.image ? entry.image->size().width + (entry.label.empty() ? 0 : imageGap) : 0;
    return std::ceil(UxTextWidth(entry.label, font()) + image) + 2 * labelPadding;
}

UxRect UxSegmentedControl::rectForSegment(int segment) const
{
    if (segment < 0 || segment >= segmentCount())
        return {};
    double x = 0;
    for (int before = 0; before < segment; ++before)
        x += _shownWidth(before);
    const double width = _shownWidth(segment);
    // Mirrors the row within the bounds. In bounds 300 wide with segments of 100 and 80, segment 0
    // starts at 200 and segment 1 at 300 - 100 - 80 = 120.
    if (UxApplication::isRightToLeft())
        x = bounds().width - x - width;
    return {x, 0, width, bounds().height};
}

int UxSegmentedControl::segmentAtPoint(UxPoint point) const
{
    for (int segment = 0; segment < segmentCount(); ++segment) {
        if (rectForSegment(segment).contains(point))
            return segment;
    }
    return noSegment;
}

UxSize UxSegmentedControl::intrinsicContentSize() const
{
    double width = 0;
    for (int segment = 0; segment < segmentCount(); ++segment)
        width += _shownWidth(segment);
    return {width, bezelHeight(cell()->controlSize())};
}

void UxSegmentedControl::drawRect(UxGraphicsContext& context, UxRect)
{
    if (_segments.empty())
        return;
    const bool isEnabled = this->isEnabled();
    const auto whole = bounds();
    drawBezel(context, whole, cornerRadius, UxColor::controlColor(), outlineColor(isEnabled));
    // Inset by 1 with the radius reduced to match, so that the face of an end segment follows the
    // rounded corners and leaves the bezel's edge visible.
    const auto outline = UxBezierPath::withRoundedRect(context.alignedToPixels(whole).insetBy(1, 1), cornerRadius - 1);
    for (int segment = 0; segment < segmentCount(); ++segment) {
        const auto rect = rectForSegment(segment);
        const bool isSelected = segment == _selectedSegment;
        if (isSelected || segment == _pressedSegment) {
            const auto face = isSelected
                ? (isEnabled ? UxColor::accentColor() : UxColor::secondarySelectedControlColor())
                : faceColor(UxColor::controlColor(), true);
            context.withClip(outline, [&] { context.fillRect(rect, face); });
        }
        // A divider stands between two segments, except beside the selected one.
        if (segment + 1 < segmentCount() && !isSelected && segment + 1 != _selectedSegment) {
            // The edge shared with the next segment, which lies to the left in a right-to-left
            // layout.
            const double x = UxApplication::isRightToLeft() ? rect.x : rect.maxX();
            context.fillRect(context.alignedToPixels({x - 0.5, 4, 1, whole.height - 8}), outlineColor(isEnabled));
        }
        const auto color = !isEnabled ? UxColor::disabledControlTextColor()
            : isSelected && isEnabled ? UxColor::selectedControlTextColor()
                                      : UxColor::labelColor();
        UxTextAttributes attributes{.font = font(), .foregroundColor = color};
        attributes.paragraphStyle =
            UxParagraphStyle{.alignment = UxTextAlignment::Center, .lineBreakMode = UxLineBreakMode::TruncatingTail};
        auto room = rect.insetBy(4, 0);
        if (const auto& image = _segments[segment].image) {
            const auto size = image->size();
            const bool alone = _segments[segment].label.empty();
            // Centres image, gap and text as one group. In a room of 92 with an image of 16 and
            // text of 32, the lead is (92 - 16 - 4 - 32) / 2 = 20. A group too wide gives a
            // negative lead, which is raised to 0 below so that the image stays inside the room.
            const double lead = alone
                ? (room.width - size.width) / 2
                : (room.width - size.width - imageGap - UxTextWidth(_segments[segment].label, font())) / 2;
            const double x = UxApplication::isRightToLeft() ? room.maxX() - std::max(lead, 0.0) - size.width
                                                            : room.x + std::max(lead, 0.0);
            const UxRect place{x, room.y + (room.height - size.height) / 2, size.width, size.height};
            context.drawImage(
                *image, context.alignedToPixels(place), image->isTemplate() ? std::optional(color) : std::nullopt);
            // What the lead, image and gap take from the room; the label gets the rest.
            const double used = size.width + imageGap + std::max(lead, 0.0);
            room = UxApplication::isRightToLeft() ? UxRect{room.x, room.y, room.width - used, room.height}
                                                  : UxRect{room.x + used, room.y, room.width - used, room.height};
            if (!alone) {
                // The lead has already centred the group, so the text must start right beside the
                // image; centring it again would pull the two apart.
                attributes.paragraphStyle->alignment = UxTextAlignment::Natural;
            }
        }
        drawCenteredLine(context, UxAttributedString(_segments[segment].label, attributes), room);
    }
}

void UxSegmentedControl::_selectForUser(int segment)
{
    // Holds a reference for the whole call, because the action may release the control and members
    // are still used afterwards.
    const auto self = refTo(this);
    if (segment == noSegment)
        return;
    // Selected before the action is sent, so that its receiver can read the chosen segment. The
    // action goes out even if that segment was already selected.
    setSelectedSegment(segment);
    sendAction();
    // A momentary segment is selected only while its action runs.
    if (_trackingMode != UxSegmentSwitchTracking::SelectOne)
        setSelectedSegment(noSegment);
}

void UxSegmentedControl::mouseDown(const UxEvent& event)
{
    if (!isEnabled())
        return;
    _pressedSegment = segmentAtPoint(locationOf(event));
    setNeedsDisplay();
}

void UxSegmentedControl::mouseUp(const UxEvent& event)
{
    // Cleared before anything is selected, so the pressed look ends wherever the button is
    // released. Releasing over a different segment, or outside the row, selects nothing.
    const int pressed = std::exchange(_pressedSegment, noSegment);
    setNeedsDisplay();
    if (pressed != noSegment && segmentAtPoint(locationOf(event)) == pressed)
        _selectForUser(pressed);
}

void UxSegmentedControl::keyDown(const UxEvent& event)
{
    // Right moves to a higher index in left-to-right layouts and to a lower one in right-to-left
    // layouts, so the selection moves the way the arrow points.
    const int forward = UxApplication::isRightToLeft() ? -1 : 1;
    int step = 0;
    if (event.keyCode == UxKeyCode::Right)
        step = forward;
    else if (event.keyCode == UxKeyCode::Left)
        step = -forward;
    if (step == 0 || segmentCount() == 0)
        return UxControl::keyDown(event);
    // With no selection, starts just outside the row: a forward step goes from -1 to 0, a backward
    // step in a row of three from 3 to 2. The clamp below holds the selection at the ends without
    // wrapping.
    const int from = _selectedSegment == noSegment ? (step > 0 ? -1 : segmentCount()) : _selectedSegment;
    _selectForUser(std::clamp(from + step, 0, segmentCount() - 1));
}

UxAccessibilityValue UxSegmentedControl::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::RadioGroup;
    case UxAccessibilityAttribute::Value: return titleForSegment(_selectedSegment);
    case UxAccessibilityAttribute::Children: {
        // Only shrinks, dropping elements of removed segments. The loop then appends the missing
        // ones: with two elements and four segments, it makes those for 2 and 3 and leaves the
        // first two untouched.
        _segmentElements.resize(std::min(_segmentElements.size(), _segments.size()));
        for (int segment = static_cast<int>(_segmentElements.size()); segment < segmentCount(); ++segment)
            _segmentElements.push_back(make<SegmentElement>(refTo(this), segment));
        return _segmentElements;
    }
    default: return UxControl::accessibilityAttributeValue(attribute);
    }
}

}
