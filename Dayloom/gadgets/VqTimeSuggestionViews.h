#pragma once

#include "paneforge/controls/UxImageCell.h"

namespace dayloom {

/// The rounded back of the list of end times.
class VqTimeSuggestionPanelContentView : public UxView {
public:
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
};

/// The check mark of the list of end times, drawn a little in from the row's edges.
class VqInsetImageCell : public UxImageCell {
public:
    void drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
};

}
