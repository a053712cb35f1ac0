/*
 * Keeps the current tint and carries it into the application's palette, from which accent colours
 * are read. Only a step into or out of graphite touches the palette; a step between default and
 * blue just changes the stored value and posts the notification.
 */
#include "paneforge/drawing/UxControlTint.h"

#include "basework/UxNotificationCenter.h"
#include "paneforge/windows/UxApplication.h"

#include <QApplication>
#include <QPalette>
#include <optional>

namespace dayloom {
namespace {

UxControlTint currentTint = UxControlTint::Blue;
/// The palette's own accent, kept while graphite stands in for it.
std::optional<QColor> ownAccent;

}

UxControlTint UxCurrentControlTint()
{
    return currentTint;
}

void UxSetCurrentControlTint(UxControlTint tint)
{
    if (tint == currentTint)
        return;
    // The old tint is needed after the new one is stored, to tell which way graphite was crossed.
    const auto wasGraphite = std::exchange(currentTint, tint) == UxControlTint::Graphite;
    if ((tint == UxControlTint::Graphite) != wasGraphite) {
        auto palette = QApplication::palette();
        if (!wasGraphite) {
            ownAccent = palette.color(QPalette::Highlight);
            // The gray is picked to suit the ground: a window colour in the lower half of the 0 to
            // 255 lightness range counts as dark.
            const bool isDark = palette.color(QPalette::Window).lightness() < 128;
            palette.setColor(QPalette::Highlight, isDark ? QColor(0x8c, 0x8c, 0x93) : QColor(0x80, 0x80, 0x87));
        } else if (ownAccent) {
            palette.setColor(QPalette::Highlight, *std::exchange(ownAccent, std::nullopt));
        }
        QApplication::setPalette(palette);
    }
    // Posted last, so that observers who redraw at once already find the new accent in the
    // palette.
    UxNotificationCenter::defaultCenter().post(UxControlTintDidChangeNotification);
}

}
