/*
 * Makes images from embedded SVG, from files and from Qt pixels, and renders them to pixels when
 * they are drawn. An image is a size and a handler; `Private::pixels` runs the handler in
 * coordinates of that size, scaled to the pixels wanted, applies the tint and keeps the latest few
 * results. The sources differ only in the handler they supply.
 */
#include "paneforge/drawing/UxImage.h"

#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/EmbeddedImagesPrivate.h"

#include <QImageReader>
#include <QSvgRenderer>
#include <map>
#include <mutex>

namespace dayloom {
namespace {

Ref<UxImage> makeImage(const EmbeddedImage& source)
{
    // Parsed once and shared with the handler, so it lives as long as the image or any copy that
    // carries the same handler.
    const auto renderer = std::make_shared<QSvgRenderer>(QByteArray(source.svg));
    const auto natural = renderer->defaultSize();
    const auto size =
        source.size > 0 ? UxSize{source.size, source.size} : UxSize{double(natural.width()), double(natural.height())};
    auto image = make<UxImage>(size, [renderer](UxGraphicsContext& context, UxRect rect) {
        renderer->render(&context.canvas().painter, context.canvas().map(rect));
    });
    image->privateData().name = source.name;
    // An SVG that mentions `currentColor` leaves its colour to whoever draws it, which makes it a
    // template.
    image->setTemplate(std::string_view(source.svg).find("currentColor") != std::string_view::npos);
    return image;
}

}

UxImage::UxImage()
    : _private(std::make_unique<Private>())
{
}

UxImage::~UxImage() = default;

void UxImage::init(UxSize size, DrawingHandler handler)
{
    _private->size = size;
    _private->handler = std::move(handler);
}

Ref<UxImage> UxImage::imageNamed(std::string_view name)
{
    static std::mutex mutex;
    // Never deleted, so that no image is released while the program's statics are being torn down.
    static auto& loaded = *new std::map<std::string_view, Ref<UxImage>>;

    const auto source = std::ranges::find(embeddedImages(), name, &EmbeddedImage::name);
    if (source == embeddedImages().end())
        return nullptr;
    const std::lock_guard lock(mutex);
    // Keyed by the source's own name, since the caller's string may not outlive the call. The
    // image is shared, so a change to it shows everywhere; take a `copy` to alter one.
    auto& image = loaded[source->name];
    if (!image)
        image = makeImage(*source);
    return image;
}

Ref<UxImage> UxImage::withContentsOfFile(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    // Turns the picture as the orientation stored in the file asks.
    reader.setAutoTransform(true);
    return fromQt(reader.read());
}

Ref<UxImage> fromQt(const QImage& pixels)
{
    if (pixels.isNull())
        return nullptr;
    const auto size = pixels.deviceIndependentSize();
    return make<UxImage>(UxSize{size.width(), size.height()}, [pixels](UxGraphicsContext& context, UxRect rect) {
        const auto target = context.canvas().painter.device();
        // Scaled to the whole device first, because smooth scaling of the image averages better
        // than the painter does when shrinking a lot. This relies on the device being the
        // rendition itself, which the rectangle fills.
        context.canvas().painter.drawImage(context.canvas().map(rect),
            pixels.scaled(target->width(), target->height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
}

Ref<UxImage> UxImage::copy(std::optional<UxSize> size) const
{
    // The handler is shared, but the renditions and the name are not taken over.
    auto image = make<UxImage>(size.value_or(_private->size), _private->handler);
    image->setTemplate(isTemplate());
    image->setAccessibilityDescription(accessibilityDescription());
    return image;
}

UxSize UxImage::size() const
{
    return _private->size;
}

const std::string& UxImage::name() const
{
    return _private->name;
}

bool UxImage::isTemplate() const
{
    return _private->isTemplate;
}

void UxImage::setTemplate(bool isTemplate)
{
    // Renditions can stay: a template is always drawn with a tint, and the tint is part of their
    // key.
    _private->isTemplate = isTemplate;
}

const std::string& UxImage::accessibilityDescription() const
{
    return _private->accessibilityDescription;
}

void UxImage::setAccessibilityDescription(std::string description)
{
    _private->accessibilityDescription = std::move(description);
}

QImage UxImage::Private::pixels(QSizeF points, double scale, std::optional<UxColor> tint)
{
    if (isTemplate && !tint)
        tint = UxColor::labelColor();
    // The tint is resolved before it enters the key, so one adaptive colour yields separate
    // renditions for light and dark. The palette's key keeps pixels drawn under another palette
    // from being reused.
    const Rendition::Key key{(points * scale).toSize(), tint ? toQt(*tint) : QColor(), currentPalette().cacheKey()};
    if (const auto known = std::ranges::find(renditions, key, &Rendition::key); known != renditions.end())
        return known->pixels;
    if (key.size.isEmpty() || !handler || size.width <= 0 || size.height <= 0)
        return {};

    QImage image(key.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Each axis has its own factor: a 20 by 20 image wanted at 40 by 60 pixels is scaled by 2 and
    // 3. The sizes were checked above, so neither division is by zero.
    painter.scale(key.size.width() / size.width, key.size.height() / size.height);
    Canvas canvas = Canvas::on(painter, size);
    UxGraphicsContext context(canvas);
    handler(context, UxRect::withSize(size));
    if (tint) {
        // Keeps the coverage of what was drawn and replaces its colour. Opacities multiply: a
        // half-opaque tint on a half-opaque pixel leaves 0.25.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(canvas.clip, key.tint);
    }
    // The painter must let go of the image before it is shared with the cache and the caller.
    painter.end();

    constexpr std::size_t mostRenditions = 6;
    // The rendition added first goes first, however recently it was used. Pixels already handed
    // out survive, as QImage shares its data by reference count.
    if (renditions.size() == mostRenditions)
        renditions.erase(renditions.begin());
    renditions.push_back({key, image});
    return image;
}

}
