#pragma once

#include "paneforge/text/UxAttributedString.h"

namespace dayloom {

/// The standard look of an event's text.
class ZebDrawOccurrence {
public:
    /// The text of a cancelled event is struck through. Without a font it is set in the small system font.
    static UxTextAttributes attributeDictionaryForFontRef(
        const std::optional<UxFont>& font, UxLineBreakMode lineBreakMode, const UxColor& textColor, bool isCancelled);
};

}
