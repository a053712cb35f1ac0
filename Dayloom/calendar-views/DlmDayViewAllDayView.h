#pragma once

#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetAppearanceDelegate.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetDataSource.h"

#include <atomic>

namespace dayloom {

class DlmBoxOccurrenceContentDelegate;
class DlmDayViewGadgetController;
class DlmDayViewGadgetOccurrence;
class DlmDayViewVibrantTextField;

/// The top of the day widget: a box for each all-day event, stacked at a fixed height, beyond the time column, with
/// the "all-day" label beside the first one's first line. Without all-day events it is 0 points high.
class DlmDayViewAllDayView : public DlmLayerBackedView {
public:
    DlmDayViewAllDayView();
    ~DlmDayViewAllDayView() override;

    void init(UxRect frame = {}, const Ref<DlmDayViewGadgetAppearanceDelegate>& appearanceDelegate = nullptr);

    /// Makes a box for each all-day event of the data source; the next constraint update stacks them.
    void dataChanged();
    void updateConstraints() override;
    /// Puts the label's bottom on that of the first box's first line.
    void alignAllDayLabelToFirstOccurrence();

    double eventHeight();
    double insetBetweenEvents();
    double topInset();
    double bottomInset();
    /// From the leading edge to the boxes: the time column and the boxes' inset.
    double horizontalInset();
    bool allowsVibrancy() const override { return true; }

    Ref<DlmDayViewGadgetDataSource> dataSource() const { return _dataSource.lock(); }
    void setDataSource(Weak<DlmDayViewGadgetDataSource> dataSource) { _dataSource = std::move(dataSource); }
    Ref<DlmDayViewGadgetController> controller() const { return _controller.lock(); }
    void setController(Weak<DlmDayViewGadgetController> controller) { _controller = std::move(controller); }
    Ref<DlmBoxOccurrenceContentDelegate> boxOccurrenceContentDelegate() const { return _boxDelegate.lock(); }
    void setBoxOccurrenceContentDelegate(Weak<DlmBoxOccurrenceContentDelegate> delegate);
    Ref<DlmDayViewGadgetAppearanceDelegate> appearanceDelegate() const { return _appearanceDelegate.lock(); }
    void setAppearanceDelegate(Weak<DlmDayViewGadgetAppearanceDelegate> delegate);

    const std::vector<Ref<DlmDayViewGadgetOccurrence>>& occurrenceViews() const { return _occurrenceViews; }
    const Ref<DlmDayViewVibrantTextField>& allDayLabel() const { return _allDayLabel; }
    const Ref<UxLayoutConstraint>& noEventsConstraint() const { return _noEventsConstraint; }
    const Ref<UxLayoutConstraint>& labelVerticalAlignmentConstraint() const { return _labelAlignment; }
    bool hasNewOccurrenceViews() const { return _hasNewOccurrenceViews; }

private:
    void _stackOccurrences();

    Weak<DlmDayViewGadgetDataSource> _dataSource;
    Weak<DlmDayViewGadgetController> _controller;
    Weak<DlmBoxOccurrenceContentDelegate> _boxDelegate;
    std::vector<Ref<DlmDayViewGadgetOccurrence>> _occurrenceViews;
    Ref<DlmDayViewVibrantTextField> _allDayLabel;
    Ref<UxLayoutConstraint> _noEventsConstraint;
    Weak<DlmDayViewGadgetAppearanceDelegate> _appearanceDelegate;
    Ref<UxLayoutConstraint> _labelAlignment;
    std::atomic<bool> _hasNewOccurrenceViews = false;
};

}
