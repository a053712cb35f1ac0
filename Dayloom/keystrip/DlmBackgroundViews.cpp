/*
 * Draws backgrounds: an image at the leading edge, a plain colour or tiled pattern, and a row of
 * equal segments made of such images. A colour view draws its pattern if it has one and its colour
 * otherwise. Setting a new image or colour also asks for a redraw.
 */
#include "Dayloom/keystrip/DlmBackgroundViews.h"

#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"

#include <cmath>

namespace dayloom {

void DlmBackgroundImageView::init(Ref<UxImage> backgroundImage)
{
    UxView::init();
    _backgroundImage = std::move(backgroundImage);
}

void DlmBackgroundImageView::setBackgroundImage(Ref<UxImage> image)
{
    _backgroundImage = std::move(image);
    setNeedsDisplay();
}

void DlmBackgroundImageView::drawRect(UxGraphicsContext& context, UxRect)
{
    if (!_backgroundImage)
        return;
    const auto size = _backgroundImage->size();
    // In right-to-left layout the image's right end lies at the view's right edge, so its stripe leads either way.
    const double x = ZebTextDirectionIsLeftToRight() ? 0 : bounds().width - size.width;
    context.drawImage(*_backgroundImage, {x, 0, size.width, size.height});
}

void DlmBackgroundColorView::init(const UxColor& backgroundColor)
{
    UxView::init();
    _backgroundColor = backgroundColor;
}

void DlmBackgroundColorView::init(Ref<UxImage> pattern)
{
    UxView::init();
    _pattern = std::move(pattern);
}

void DlmBackgroundColorView::setBackgroundColor(const UxColor& color)
{
    _backgroundColor = color;
    // Dropped because drawRect prefers a pattern, which would hide the new colour.
    _pattern = nullptr;
    setNeedsDisplay();
}

void DlmBackgroundColorView::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    if (!_pattern)
        return context.fillRect(dirtyRect, _backgroundColor);
    const auto tile = _pattern->size();
    // An empty tile would mean a division by zero, and the loop over y would never advance.
    if (tile.width <= 0 || tile.height <= 0)
        return;
    // Tiles are counted from the leading edge, so the pattern lines up with the segments beside it.
    const bool fromRight = !ZebTextDirectionIsLeftToRight();
    const double width = bounds().width;
    // Draws just the columns that touch the dirty area. With tiles of 40 and a dirty area from 50
    // to 130, columns 1 to 3 are drawn at 40, 80 and 120. Counted from the right in a view 200
    // wide, the same columns land at 120, 80 and 40.
    const double first = std::floor((fromRight ? width - dirtyRect.maxX() : dirtyRect.x) / tile.width);
    const double last = std::ceil((fromRight ? width - dirtyRect.x : dirtyRect.maxX()) / tile.width);
    for (double column = first; column < last; ++column) {
        const double offset = column * tile.width;
        const double x = fromRight ? width - offset - tile.width : offset;
        for (double y = std::floor(dirtyRect.y / tile.height) * tile.height; y < dirtyRect.maxY(); y += tile.height)
            context.drawImage(*_pattern, {x, y, tile.width, tile.height});
    }
}

void DlmBackgroundSegmentView::init(int segments)
{
    DlmFastStackView::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setDistribution(Distribution::EqualSizes);
    setSpacing(0);
    _segments = segments;
    // The first segment has an image of its own; the rest share another. A count of zero leaves
    // the row empty.
    for (int index = 0; index < segments; ++index) {
        auto image = index == 0 ? DlmEventTimeViewController::segmentFirstBackgroundImage()
                                : DlmEventTimeViewController::segmentBackgroundImage();
        auto segment = make<DlmBackgroundImageView>(std::move(image));
        segment->setTranslatesAutoresizingMaskIntoConstraints(false);
        appendView(segment);
    }
}

}
