#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/views/UxScrollView.h"

namespace dayloom {

/// Hears of the scrolls that the user makes in a kinetic scroll view.
class UxScrollViewDelegate {
public:
    virtual ~UxScrollViewDelegate() = default;

    /// A drag or a turn of the wheel has begun to scroll.
    virtual void didBeginScrollInScrollView(UxScrollView&) {}
    /// The scroll has come to rest, after any coasting.
    virtual void didEndScrollInScrollView(UxScrollView&) {}
    /// The scroll is about to coast to `targetContentOffset`, the origin of the visible part of the document where it
    /// will rest, which lies within the document, and the delegate may move that point. The velocity is in points a
    /// second, positive where the offset grows; it is zero when the finger came to rest before it let go, and after a
    /// turn of the wheel.
    virtual void scrollViewBeganMomentum(UxScrollView&, UxPoint /*velocity*/, UxPoint& /*targetContentOffset*/) {}
};

/// A scroll view that a finger drags, and that coasts on once it lets go. One scroll lasts from the first movement of
/// a drag, or the first turn of the wheel, until the document comes to rest, and a press during the coasting catches
/// it within the same scroll. A press that does not move is not a scroll: it goes on to the responders behind, as a
/// tap. The release of a drag also goes on to them, before the scroll ends. While it coasts, the current event holds
/// the keys that were held at the release.
class UxKineticScrollView : public UxScrollView {
public:
    /// How far a press moves before it scrolls.
    static constexpr double dragThreshold = 3;
    /// How long the wheel stays still before its scroll comes to rest.
    static constexpr UxTimeInterval wheelPause = 0.15;

    UxKineticScrollView();
    ~UxKineticScrollView() override;
    void init(UxRect frame = {});

    Ref<UxScrollViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<UxScrollViewDelegate> delegate) { _delegate = std::move(delegate); }

    /// Between the begin and the end report.
    bool isScrolling() const;
    /// After the release, while the document glides to its resting place.
    bool isCoasting() const;

    /// A touch takes the press, and then no mouse events come; in an ordinary window the mouse drags as a finger.
    void touchesBeganWithEvent(const UxEvent& event) override;
    void touchesMovedWithEvent(const UxEvent& event) override;
    void touchesEndedWithEvent(const UxEvent& event) override;
    void touchesCancelledWithEvent(const UxEvent& event) override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void scrollWheel(const UxEvent& event) override;

private:
    struct Motion;

    void _pressBegan(UxPoint point);
    void _pressMoved(UxPoint point);
    void _pressEnded();
    void _pressCancelled();
    void _beginScroll();
    void _coast(UxPoint velocity);
    void _endScroll();
    void _stopCoasting();
    /// The nearest offset that the document allows.
    UxPoint _limited(UxPoint offset) const;
    UxPoint _offset() const;
    void _setOffset(UxPoint offset);
    void _setCoastingOffset(UxPoint offset);

    Weak<UxScrollViewDelegate> _delegate;
    std::unique_ptr<Motion> _motion;
};

}
