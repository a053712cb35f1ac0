/*
 * Turns a day's all-day events into boxes stacked under one another beside a single label. A
 * change of data takes two steps: dataChanged swaps the boxes and raises _hasNewOccurrenceViews,
 * then a later updateConstraints pass sees the flag and ties the new boxes together. When there
 * are no boxes, a fixed height constraint stands in for the stack. Sizes are read from the weakly
 * held appearance delegate at stacking time, with built-in numbers as the fallback.
 */
#include "Dayloom/calendar-views/DlmDayViewAllDayView.h"

#include "Dayloom/calendar-views/DlmDayViewGadgetController.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetOccurrence.h"
#include "Dayloom/calendar-views/DlmDayViewVibrantTextField.h"
#include "basework/UxFormat.h"
#include "pendra/PnEvent.h"

namespace dayloom {

DlmDayViewAllDayView::DlmDayViewAllDayView() = default;
DlmDayViewAllDayView::~DlmDayViewAllDayView() = default;

void DlmDayViewAllDayView::init(UxRect frame, const Ref<DlmDayViewGadgetAppearanceDelegate>& appearanceDelegate)
{
    DlmLayerBackedView::init(frame);
    // Held weakly, so the caller has to keep the delegate alive; once it is gone, the size methods
    // below answer with their own numbers.
    _appearanceDelegate = appearanceDelegate;
    setTranslatesAutoresizingMaskIntoConstraints(false);

    _allDayLabel = make<DlmDayViewVibrantTextField>();
    _allDayLabel->setBezeled(false);
    _allDayLabel->setDrawsBackground(false);
    _allDayLabel->setAlignment(UxTextAlignment::Right);
    _allDayLabel->setBordered(false);
    _allDayLabel->setEditable(false);
    _allDayLabel->setSelectable(false);
    if (appearanceDelegate)
        _allDayLabel->setFont(appearanceDelegate->timelineFont());
    _allDayLabel->setTextColor(UxColor::labelColor());
    _allDayLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    _allDayLabel->setStringValue(localizedString("all-day label", "all-day"));
    addSubview(_allDayLabel);

    // Height equals 0, with no second item. It is only built here: updateConstraints adds it while
    // there are no boxes, and _stackOccurrences takes it out again.
    _noEventsConstraint = make<UxLayoutConstraint>(
        this, UxLayoutAttribute::Height, UxLayoutRelation::Equal, nullptr, UxLayoutAttribute::NotAnAttribute, 1, 0);
}

void DlmDayViewAllDayView::setBoxOccurrenceContentDelegate(Weak<DlmBoxOccurrenceContentDelegate> delegate)
{
    // Handed to boxes as they are constructed, so a change here reaches the ones built by the next
    // dataChanged.
    _boxDelegate = std::move(delegate);
}

void DlmDayViewAllDayView::setAppearanceDelegate(Weak<DlmDayViewGadgetAppearanceDelegate> delegate)
{
    _appearanceDelegate = std::move(delegate);
}

void DlmDayViewAllDayView::dataChanged()
{
    // The old boxes must leave the view while the vector still lists them, because it is replaced
    // below.
    for (const auto& box : _occurrenceViews)
        box->removeFromSuperview();
    _hasNewOccurrenceViews = true;

    std::vector<Ref<DlmDayViewGadgetOccurrence>> boxes;
    const auto source = dataSource();
    const auto controller = this->controller();
    // A lost data source and a missing event list both end up as an empty loop.
    for (const auto& event : source ? source->allDayEvents().value_or(DlmEventList()) : DlmEventList()) {
        const auto box = make<DlmDayViewGadgetOccurrence>(_boxDelegate);
        if (controller)
            box->setMouseDownBlock(controller->mouseDownBlock());
        box->setIdentifier(event->title().value_or(""));
        box->setTranslatesAutoresizingMaskIntoConstraints(false);
        box->updateWithEvent(event);
        addSubview(box);
        boxes.push_back(box);
    }
    _occurrenceViews = std::move(boxes);
    invalidateIntrinsicContentSize();
    setNeedsUpdateConstraints();
}

void DlmDayViewAllDayView::updateConstraints()
{
    // The flag is not consulted when the list is empty, so it may stay raised until boxes arrive.
    if (_occurrenceViews.empty())
        addConstraint(_noEventsConstraint);
    else if (_hasNewOccurrenceViews)
        _stackOccurrences();
    DlmLayerBackedView::updateConstraints();
}

// Needs at least one box, because the bottom constraint dereferences previous after the loop.
// updateConstraints ensures this by testing for an empty list first.
void DlmDayViewAllDayView::_stackOccurrences()
{
    // A height of 0 would contradict the stack: with the fallback sizes, two boxes take 2 + 20 + 2
    // + 20 + 2 = 46 points.
    removeConstraint(_noEventsConstraint);
    UxLayoutConstraints constraints;
    DlmDayViewGadgetOccurrence* previous = nullptr;
    for (const auto& box : _occurrenceViews) {
        box->setContentCompressionResistancePriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
        box->setContentHuggingPriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
        if (previous) {
            constraints.push_back(box->topAnchor().constraintEqualTo(previous->bottomAnchor(), insetBetweenEvents()));
        } else {
            constraints.push_back(box->topAnchor().constraintEqualTo(topAnchor(), topInset()));
            // Tied to the first box alone. With the fallback inset of 50 the label ends at 50 - 12
            // = 38.
            constraints.push_back(_allDayLabel->trailingAnchor().constraintEqualTo(box->leadingAnchor(), -12));
        }
        constraints.push_back(box->heightAnchor().constraintEqualToConstant(eventHeight()));
        constraints.push_back(box->trailingAnchor().constraintEqualTo(trailingAnchor()));
        constraints.push_back(box->leadingAnchor().constraintEqualTo(leadingAnchor(), horizontalInset()));
        previous = box.get();
    }
    constraints.push_back(bottomAnchor().constraintEqualTo(previous->bottomAnchor(), bottomInset()));
    addConstraints(constraints);
    // Lowered so that later constraint passes do not add the same set again; dataChanged raises it
    // for the next set of boxes.
    _hasNewOccurrenceViews = false;
    alignAllDayLabelToFirstOccurrence();
}

void DlmDayViewAllDayView::alignAllDayLabelToFirstOccurrence()
{
    // Callable at any time, so it first checks for a box that is in a view tree: a constraint
    // between views without a common ancestor cannot be activated.
    if (_occurrenceViews.empty() || !_occurrenceViews.front()->superview())
        return;
    // The previous constraint may refer to a box that has since been replaced, and two active ones
    // could pull the label to different heights.
    if (_labelAlignment)
        _labelAlignment->setActive(false);
    const auto& first = _occurrenceViews.front();
    first->layoutSubtreeIfNeeded();
    const auto line = first->firstTextField();
    _labelAlignment = _allDayLabel->bottomAnchor().constraintEqualTo(line->bottomAnchor());
    _labelAlignment->setActive(true);
}

double DlmDayViewAllDayView::eventHeight()
{
    const auto appearance = appearanceDelegate();
    return appearance ? appearance->allDayEventHeight() : 20;
}

double DlmDayViewAllDayView::insetBetweenEvents()
{
    const auto appearance = appearanceDelegate();
    return appearance ? appearance->allDayInsetBetweenEvents() : 2;
}

double DlmDayViewAllDayView::topInset()
{
    const auto appearance = appearanceDelegate();
    return appearance ? appearance->allDayTopInset() : 2;
}

double DlmDayViewAllDayView::bottomInset()
{
    const auto appearance = appearanceDelegate();
    return appearance ? appearance->allDayBottomInset() : 2;
}

double DlmDayViewAllDayView::horizontalInset()
{
    const auto appearance = appearanceDelegate();
    // A time column of 40 and an offset of 6 put the boxes 46 points in.
    return appearance ? appearance->timelineWidth() + appearance->horizontalOffset() : 50;
}

}
