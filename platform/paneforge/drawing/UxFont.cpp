/*
 * Turns a font description into a Qt font with its measurements and answers questions about text
 * width and line height from them. Everything goes through `faceFor`, which builds a face the
 * first time a thread asks for a description and keeps it for that thread, so no lock is needed.
 * Drawing and measuring must use the same digit padding, or numbers would not fit the room
 * measured for them.
 */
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
    QFontMetricsF metrics;
    double ascent;
    double descent;
    double capHeight;
    double widestDigit;
};

QFont makeFont(const UxFont& description)
{
    // The family is chosen once, at the first font made, and then holds for all threads.
    static const QString family = QFontDatabase::hasFamily("Inter") ? "Inter" : QGuiApplication::font().family();
    QFont font(family);
    const double size = std::clamp(description.pointSize, 1.0, 1000.0);
    // Pixel sizes are integers in Qt, so a fractional size has to be set in points instead: 12.5
    // on a screen of 96 dots per inch becomes 9.375. Without a screen to convert by, it is
    // rounded.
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
    // A deque, because adding at its end leaves references to earlier faces valid, and callers
    // hold on to the references returned here. For the same reason no face is removed.
    thread_local std::deque<Face> faces;
    if (const auto known = std::ranges::find(faces, description, &Face::description); known != faces.end())
        return *known;
    const auto font = makeFont(description);
    const QFontMetricsF metrics(font);
    double widestDigit = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QChar(digit)));
    // Ascent and descent are rounded here, so that line heights built from them are whole; the cap
    // height stays exact.
    return faces.emplace_back(Face{description, font, metrics, std::round(metrics.ascent()),
        std::round(metrics.descent()), metrics.capHeight(), widestDigit});
}

}

const QFont& toQt(const UxFont& font)
{
    return faceFor(font).font;
}

double digitPadding(const UxFont& font, QChar character)
{
    if (!font.hasMonospacedDigits || !character.isDigit())
        return 0;
    const auto& face = faceFor(font);
    // The widest digit is taken from 0 to 9, while `isDigit` also accepts digits of other scripts.
    // One that is wider still gets no padding rather than a negative one.
    return std::max(0.0, face.widestDigit - face.metrics.horizontalAdvance(character));
}

double horizontalAdvance(const UxFont& font, const QString& text)
{
    const auto& face = faceFor(font);
    // The text is measured as a whole and padded afterwards. If the widest digit takes 8 and a 1
    // takes 5, "11" measures 10 and comes out as 16.
    double advance = face.metrics.horizontalAdvance(text);
    if (font.hasMonospacedDigits) {
        for (const QChar character : text)
            advance += digitPadding(font, character);
    }
    return advance;
}

double UxFont::ascender() const
{
    return faceFor(*this).ascent;
}

double UxFont::descender() const
{
    // Qt counts the descent as positive; the sign is turned here.
    return -faceFor(*this).descent;
}

double UxFont::capHeight() const
{
    return faceFor(*this).capHeight;
}

}
