/*
 * Works out which parts of a view tree must be painted again, and paints them. prepareForDisplay
 * walks down the tree, refreshes layers and adds rectangles to the pass, comparing each place with
 * the one recorded at the last pass before it overwrites that record. draw walks down with a
 * Canvas for each view, painting a view before its subviews and the focus ring after them.
 * snapshot does without prepareForDisplay: it runs layout, then updateLayers, then draw onto an
 * image.
 */
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/views/DisplayRegionPrivate.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/WindowPrivate.h"

namespace dayloom {
namespace {

constexpr double focusRingWidth = 2;

/// Makes a view's own appearance current, if it has one.
class AppearanceScope {
public:
    explicit AppearanceScope(const Ref<UxAppearance>& appearance)
    {
        if (!appearance)
            return;
        _previous = UxAppearance::currentAppearance();
        UxAppearance::setCurrentAppearance(appearance);
    }
    ~AppearanceScope()
    {
        if (_previous)
            UxAppearance::setCurrentAppearance(*_previous);
    }

private:
    // Empty when the view has no appearance of its own; the destructor then restores nothing and
    // the surrounding appearance stays current.
    std::optional<Ref<UxAppearance>> _previous;
};

/// The ring lies just inside the mask's bounds where it must, so that no ancestor cuts it off.
void drawFocusRing(const UxView& view, Canvas& canvas)
{
    const auto mask = canvas.map(view.focusRingMask());
    const auto bounds = mask.boundingRect();
    // An empty mask, which is what focusRingMask returns here, leaves no room, so the return below
    // also keeps the divisions from a zero width or height.
    const auto room = bounds & canvas.clip.adjusted(1, 1, -1, -1);
    if (room.isEmpty())
        return;
    // With bounds of 100 by 20 and a clip of the same size, room is 98 by 18; as 98 > 97 and 18 >
    // 17, the ring is shrunk to fit. If the clip cuts off more, the view is partly out of sight
    // and the ring is cut with it. With ample room the scale is 1.
    const bool isAtEdge =
        room.width() > bounds.width() - focusRingWidth - 1 && room.height() > bounds.height() - focusRingWidth - 1;
    QTransform fit;
    if (isAtEdge) {
        // QTransform applies the last call first: the mask moves to zero, is scaled there, then
        // moves to the room.
        fit.translate(room.x(), room.y()).scale(room.width() / bounds.width(), room.height() / bounds.height());
        fit.translate(-bounds.x(), -bounds.y());
    }
    const ClipScope clip(canvas, bounds.adjusted(-1, -1, 1, 1));
    canvas.painter.strokePath(fit.map(mask), QPen(toQt(UxColor::keyboardFocusIndicatorColor()), focusRingWidth));
}

}

void UxView::Private::prepareForDisplay(DisplayPass& pass, UxPoint origin, UxRect clip, bool isCovered)
{
    // Lives until the method returns, so subviews without an appearance of their own are prepared
    // under this one.
    const AppearanceScope appearance(extrasOrDefaults().appearance);
    if (has(work, ViewWork::Layer)) {
        // Cleared before the call, so that a request made inside updateLayer survives for the next
        // pass. A rectangle it marks dirty still counts in this one, because dirtyRect is read
        // afterwards.
        work = work & ~ViewWork::Layer;
        view.updateLayer();
    }
    const auto bounds = view.bounds();
    if (!isCovered && !dirtyRect.isEmpty())
        pass.fresh.add(toPainted(dirtyRect.intersection(bounds)).offsetBy(origin.x, origin.y).intersection(clip));
    dirtyRect = {};

    std::optional<UxPoint> scrolled;
    if (has(work, ViewWork::Scrolled) && window)
        scrolled = window->privateData().scrollOffsetOf(view);
    // Subviews keep their frames but not their places when the bounds move, or when a view with y up changes height.
    const bool movesSubviews = scrolled || bounds != shownBounds || view.isFlipped() != wasShownFlipped;
    work = work & ~(ViewWork::Display | ViewWork::Placement | ViewWork::Scrolled);
    // Recorded only after movesSubviews has compared the old values.
    shownBounds = bounds;
    wasShownFlipped = view.isFlipped();

    const auto visit = [&](Private& subview) {
        if (subview.isHidden)
            return;
        // `place` is measured from this view's top left; `now` and `before` are the same kind of
        // rectangle in the window.
        const auto place = toPainted(subview.frame);
        const auto now = place.offsetBy(origin.x, origin.y);
        const auto before = subview.shownPlace.offsetBy(origin.x, origin.y);
        bool isSubviewCovered = isCovered;
        if (!subview.isShown) {
            if (!isCovered)
                pass.fresh.add(now.intersection(clip));
            // The whole place has just been added, so nothing below needs to add rectangles of its
            // own.
            isSubviewCovered = true;
        } else if (scrolled && place == subview.shownPlace.offsetBy(scrolled->x, scrolled->y)) {
            // It moved with the pixels.
        } else if (place != subview.shownPlace && !isCovered) {
            // Only the difference is painted: growing from 100 by 40 to 120 by 40 adds a strip 20
            // wide. The subview does not become covered, so its own subviews still compare their
            // places.
            if (place.origin() == subview.shownPlace.origin() && subview.keepsDrawingOnResize()) {
                for (const auto& gained : rectsOutside(now, before))
                    pass.fresh.add(gained.intersection(clip));
                for (const auto& lost : rectsOutside(before, now))
                    pass.stale.add(lost.intersection(clip));
            } else {
                pass.stale.add(before.intersection(clip));
                pass.fresh.add(now.intersection(clip));
                isSubviewCovered = true;
            }
        } else if (scrolled && place == subview.shownPlace && !isCovered) {
            // It stayed while the pixels under it moved; where it was and where its pixels went are painted again.
            pass.stale.add(before.intersection(clip));
        }
        // Recorded even where isCovered, since the next pass must compare with what this one
        // paints.
        subview.shownPlace = place;
        subview.isShown = true;
        subview.prepareForDisplay(pass, now.origin(), now.intersection(clip), isSubviewCovered);
    };
    constexpr auto kinds = ViewWork::Layer | ViewWork::Display | ViewWork::Placement | ViewWork::Scrolled;
    if (!movesSubviews)
        return forSubviewsWith(kinds, visit);
    // Visiting every subview replaces forSubviewsWith, so its bookkeeping is done here, before the
    // visits, to keep requests made during them.
    workBelow = workBelow & ~kinds;
    // The copy holds the subviews while the list may change; the check below skips those that have
    // left this view meanwhile.
    for (const auto& subview : std::vector(subviews)) {
        if (auto& state = *subview->_private; state.superview == &view && !state.isDormant())
            visit(state);
    }
}

void UxView::Private::updateLayers()
{
    const AppearanceScope appearance(extrasOrDefaults().appearance);
    if (has(work, ViewWork::Layer)) {
        work = work & ~ViewWork::Layer;
        view.updateLayer();
    }
    forSubviewsWith(ViewWork::Layer, [](Private& subview) {
        if (!subview.isHidden)
            subview.updateLayers();
    });
}

void UxView::Private::draw(const Canvas& superviewCanvas, const QRectF& exposed)
{
    const auto place = superviewCanvas.map(frame);
    const auto clip = superviewCanvas.clip & place;
    if (isHidden || alpha <= 0 || !clip.intersects(exposed))
        return;

    const double direction = view.isFlipped() ? 1 : -1;
    // Finds where the view's zero point falls. With a place from 20 to 60 and a bounds origin y of
    // 10, a flipped view gets 10 and an unflipped one 70, so that y 10 lands on 20 or on 60.
    const QPointF origin(
        place.left() - boundsOrigin.x, (direction > 0 ? place.top() : place.bottom()) - direction * boundsOrigin.y);
    Canvas canvas{superviewCanvas.painter, superviewCanvas.scale, origin, direction, clip};
    const AppearanceScope appearance(extrasOrDefaults().appearance);
    // Opacities multiply down the tree, 0.5 within 0.5 giving 0.25, and the old value is put back
    // for the siblings.
    const double opacity = canvas.painter.opacity();
    if (alpha < 1)
        canvas.painter.setOpacity(opacity * alpha);
    {
        UxGraphicsContext context(canvas);
        if (layer)
            layer->draw(context, view.bounds());
        view.drawRect(context, canvas.unmap(clip & exposed));
    }
    // Drawing may add and remove subviews.
    for (std::size_t index = 0; index < subviews.size(); ++index)
        Ref(subviews[index])->_private->draw(canvas, exposed);

    if (window && window->privateData().focusRingView == &view && focusRingType != UxFocusRingType::None) {
        // The superview's clip lets the ring reach beyond the view's own frame.
        canvas.clip = superviewCanvas.clip;
        drawFocusRing(view, canvas);
    }
    if (alpha < 1)
        canvas.painter.setOpacity(opacity);
}

void UxView::setNeedsDisplay()
{
    _private->work |= ViewWork::Layer;
    setNeedsDisplayInRect(bounds());
}

void UxView::setNeedsDisplayInRect(UxRect rect)
{
    _private->dirtyRect = _private->dirtyRect.united(rect);
    _private->request(ViewWork::Display);
}

LxLayer* UxView::layer()
{
    if (!_private->layer)
        _private->layer = std::make_unique<LxLayer>(*this);
    return _private->layer.get();
}

double UxView::alphaValue() const
{
    return _private->alpha;
}

// The value is stored unclamped; draw skips the view and its subviews at 0 or less and treats 1 or
// more as opaque.
void UxView::setAlphaValue(double alpha)
{
    if (std::exchange(_private->alpha, alpha) != alpha)
        setNeedsDisplayInRect(bounds());
}

Ref<UxAppearance> UxView::appearance() const
{
    return _private->extrasOrDefaults().appearance;
}

void UxView::setAppearance(Ref<UxAppearance> appearance)
{
    _private->extras().appearance = std::move(appearance);
    _private->surroundingsDidChange();
}

UxFocusRingType UxView::focusRingType() const
{
    return _private->focusRingType;
}

void UxView::setFocusRingType(UxFocusRingType type)
{
    _private->focusRingType = type;
}

UxBezierPath UxView::focusRingMask() const
{
    return {};
}

Ref<UxImage> UxView::snapshot()
{
    layoutSubtreeIfNeeded();
    _private->updateLayers();

    const auto frame = this->frame();
    QImage pixels(
        (QSizeF(frame.width, frame.height) * backingScaleFactor()).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A frame without area gives a null image, which cannot be painted on.
    if (pixels.isNull())
        return make<UxImage>(frame.size());
    pixels.setDevicePixelRatio(backingScaleFactor());
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    auto canvas = Canvas::on(painter, frame.size());
    // draw places the view by its frame in the superview, so the origin is shifted to bring that
    // frame to the image's corner: a frame at (40, 30) moves it by (-40, 30), as y points up here.
    canvas.origin += QPointF(-frame.x, frame.y);
    _private->draw(canvas, canvas.clip);
    painter.end();
    return fromQt(pixels);
}

}
