#pragma once

#include "paneforge/controls/UxControl.h"

namespace dayloom {

class UxImage;

/// How a click treats the selection: one stays selected, or the segment is selected only while its action runs.
enum class UxSegmentSwitchTracking { SelectOne = 0, Momentary = 2, MomentaryAccelerator = 3 };

/// A row of labelled segments in one bezel, of which the user selects one. A click selects the segment under the
/// pointer and sends the action; so do the arrow keys while the control has the keyboard.
class UxSegmentedControl : public UxControl {
public:
    static constexpr int noSegment = -1;

    void init(UxRect frame = {});

    int segmentCount() const { return static_cast<int>(_segments.size()); }
    /// New segments have no label and take the width of their label; a selection beyond the end is dropped.
    void setSegmentCount(int count);
    std::string labelForSegment(int segment) const;
    void setLabel(std::string label, int segment);
    /// 0 sizes the segment to its label.
    double widthForSegment(int segment) const;
    void setWidth(double width, int segment);
    /// Drawn before the label; a template takes the colour of the text. Its description names the segment for
    /// assistive technology when there is no label.
    Ref<UxImage> imageForSegment(int segment) const;
    void setImage(Ref<UxImage> image, int segment);
    /// What assistive technology calls the segment: its label, else its image's description.
    std::string titleForSegment(int segment) const;
    /// 0 unless set.
    int tagForSegment(int segment) const;
    void setTag(int tag, int segment);
    UxSegmentSwitchTracking trackingMode() const { return _trackingMode; }
    void setTrackingMode(UxSegmentSwitchTracking mode);

    int selectedSegment() const { return _selectedSegment; }
    /// A segment that does not exist selects none.
    void setSelectedSegment(int segment);
    /// In the control's coordinates; segments run in the reading direction.
    UxRect rectForSegment(int segment) const;
    int segmentAtPoint(UxPoint point) const;

    UxSize intrinsicContentSize() const override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    bool acceptsFirstResponder() const override { return isEnabled(); }
    void mouseDown(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

private:
    struct Segment {
        std::string label;
        double width = 0;
        Ref<UxImage> image;
        int tag = 0;
    };

    double _shownWidth(int segment) const;
    void _selectForUser(int segment);

    std::vector<Segment> _segments;
    int _selectedSegment = noSegment;
    int _pressedSegment = noSegment;
    UxSegmentSwitchTracking _trackingMode = UxSegmentSwitchTracking::SelectOne;
    /// Made on first need, so that each segment keeps one identity for assistive technology.
    std::vector<Ref<UxAccessibilityElement>> _segmentElements;
};

}
