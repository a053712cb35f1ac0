#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxClipView.h"

namespace dayloom {

class UxScroller;

/// Posted when scrolling under the user's hand begins, and when it has come to rest, coasting included.
inline constexpr std::string_view UxScrollViewWillStartLiveScrollNotification =
    "UxScrollViewWillStartLiveScrollNotification";
inline constexpr std::string_view UxScrollViewDidEndLiveScrollNotification = "UxScrollViewDidEndLiveScrollNotification";

enum class UxScrollElasticity { Automatic, None, Allowed };

/// Scrolls a document view by the wheel and by thin scrollers that lie over its edges.
class UxScrollView : public UxView {
public:
    /// The breadth of the strip that a scroller covers.
    static constexpr double scrollerWidth = 10;

    void init(UxRect frame = {});

    /// Always fills the scroll view. Constrain the document to it.
    const Ref<UxClipView>& contentView() const { return _contentView; }
    const Ref<UxView>& documentView() const { return _contentView->documentView(); }
    void setDocumentView(Ref<UxView> view);
    /// In the document's coordinates.
    UxRect documentVisibleRect() const;
    /// Adds a view that stays in place over the document. Constraints see the document as if it were not scrolled.
    void addFloatingSubview(Ref<UxView> view);

    /// A scroller shows only while there is something to scroll. The wheel works without one.
    bool hasVerticalScroller() const;
    void setHasVerticalScroller(bool hasScroller);
    bool hasHorizontalScroller() const;
    void setHasHorizontalScroller(bool hasScroller);

    /// True at first.
    bool drawsBackground() const { return _drawsBackground; }
    void setDrawsBackground(bool drawsBackground);

    /// These have no effect: scrolling on this desktop stops at the ends.
    UxScrollElasticity verticalScrollElasticity() const { return _verticalScrollElasticity; }
    void setVerticalScrollElasticity(UxScrollElasticity value) { _verticalScrollElasticity = value; }
    UxScrollElasticity horizontalScrollElasticity() const { return _horizontalScrollElasticity; }
    void setHorizontalScrollElasticity(UxScrollElasticity value) { _horizontalScrollElasticity = value; }

    void setFrameSize(UxSize size) override;
    void scrollWheel(const UxEvent& event) override;
    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

private:
    void _setHasScroller(Ref<UxScroller>& scroller, UxLayoutOrientation orientation, bool hasScroller);
    void _updateScrollers();

    Ref<UxClipView> _contentView;
    Ref<UxScroller> _verticalScroller;
    Ref<UxScroller> _horizontalScroller;
    UxHandle _documentObservation;
    UxScrollElasticity _verticalScrollElasticity = UxScrollElasticity::Automatic;
    UxScrollElasticity _horizontalScrollElasticity = UxScrollElasticity::Automatic;
    bool _drawsBackground = false;
};

}
