#include "paneforge/drawing/UxFont.h"

#include "paneforge/drawing/DrawingPrivate.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <deque>

namespace dayloom {
namespace {

struct Face {
    UxFont description;
    QFont font;
    double ascent;
    double descent;
    double capHeight;
};

QFont makeFont(const UxFont& description)
{
    static const QString family = QFontDatabase::hasFamily("Inter") ? "Inter" : QGuiApplication::font().family();
    QFont font(family);
    const double size = std::clamp(description.pointSize, 1.0, 1000.0);
    if (size == std::floor(size) || !QGuiApplication::primaryScreen())
        font.setPixelSize(qRound(size));
    else
        font.setPointSizeF(size * 72 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    font.setWeight(static_cast<QFont::Weight>(description.weight));
    font.setItalic(description.isItalic);
    // Widths must not depend on the scale of the screen, or text would outgrow the room measured for it.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

const Face& faceFor(const UxFont& description)
{
    thread_local std::deque<Face> faces;
    if (const auto known = std::ranges::find(faces, description, &Face::description); known != faces.end())
        return *known;
    const auto font = makeFont(description);
    const QFontMetricsF metrics(font);
    return faces.emplace_back(
        Face{description, font, std::round(metrics.ascent()), std::round(metrics.descent()), metrics.capHeight()});
}

}

const QFont& toQt(const UxFont& font)
{
    return faceFor(font).font;
}

double UxFont::ascender() const
{
    return faceFor(*this).ascent;
}

double UxFont::descender() const
{
    return -faceFor(*this).descent;
}

double UxFont::capHeight() const
{
    return faceFor(*this).capHeight;
}

}
