#pragma once

#include "zebdraw/ZebDrawOccurrenceColorImage.h"

namespace dayloom {

/// The tiles, dots and icons of events. Main thread only.
class ZebDrawImageRendering {
public:
    /// Equal arguments give the same instance.
    static Ref<ZebDrawOccurrenceColorImage> cachedOccurrenceImageForCalendarColor(
        RwColor color, const ZebDrawTileOptions& options);

    /// The icon's shape in the base colour; null without an icon. The result is shared, and kept under the name.
    static Ref<UxImage> eventIcon(const Ref<UxImage>& icon, std::string_view name, const ZebDrawOccurrenceColor& color);

    /// A filled circle. A selected one has a white outline, which lies within the diameter.
    static Ref<UxImage> dotImageForOccurrenceColor(
        const ZebDrawOccurrenceColor& color, double diameter, double strokeWidth, const ZebDrawTileOptions& options);

    /// The mark of an account provider's events; null unless the host has set one.
    static Ref<UxImage> accountDotImageWithIdentifier(const std::string& providerIdentifier);
    static void setAccountDotImage(const std::string& providerIdentifier, Ref<UxImage> image);

    /// The gift that stands for a birthday: in lists, in event boxes, and in selected event boxes.
    static Ref<UxImage> birthdayDotImage();
    static Ref<UxImage> birthdaySmallDotImage();
    static Ref<UxImage> birthdaySmallSelectedDotImage();
};

}
