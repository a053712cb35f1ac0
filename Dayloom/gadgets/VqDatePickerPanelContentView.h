#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

class UxDatePicker;
class VqDatePicker;

/// The pop-up calendar's content: a date field over a month, on a white tab that widens from the field to the month.
class VqDatePickerPanelContentView : public UxView {
public:
    /// The corners of the tab, and the fillet where it widens.
    static constexpr double cornerRadius = 10;

    void init();

    const Ref<VqDatePicker>& textDatePicker() const { return _textDatePicker; }
    void setTextDatePicker(const Ref<VqDatePicker>& picker);
    const Ref<UxDatePicker>& calendarDatePicker() const { return _calendarDatePicker; }
    void setCalendarDatePicker(const Ref<UxDatePicker>& picker);

    /// Sizes both pickers to fit, and puts the field at the top left with the month right below it.
    void sizeToFitAndArrange();
    /// The tab's outline, in the view's coordinates.
    UxBezierPath outline() const;

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    void _replace(Ref<UxView>& held, const Ref<UxView>& view);

    Ref<VqDatePicker> _textDatePicker;
    Ref<UxDatePicker> _calendarDatePicker;
};

}
