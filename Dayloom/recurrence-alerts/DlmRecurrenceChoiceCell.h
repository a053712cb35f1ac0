#pragma once

#include "paneforge/controls/UxButtonCell.h"

namespace dayloom {

/// One weekday, day of the month or month of the custom recurrence window: a small square that the accent colour
/// fills while it is chosen. A cell without a title, past the last day of a month, is not drawn.
class DlmRecurrenceChoiceCell : public UxButtonCell {
public:
    void init();

    UxBackgroundStyle interiorBackgroundStyle() const override;
    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;

protected:
    double contentPadding() const override { return 0; }
};

}
