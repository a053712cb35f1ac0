#pragma once

#include "paneforge/controls/UxTableRowView.h"

namespace dayloom {

/// Draws the selection of the attachment list as a rounded band behind the icon and the name, and only while the
/// list has the keyboard.
class PnUIAttachmentRowView : public UxTableRowView {
public:
    /// The band, on which the name is drawn in white.
    static UxColor highlightColor();
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
};

}
