/*
 * Builds and runs one selectable row for an alternative meeting time. init creates the views and
 * then fills them through setAlternativeTime and setSelected, which can be called again later to
 * change the row in place. Mouse, keyboard and accessibility presses all end in _tellDelegate. The
 * row doesn't change its own selection on a press; the delegate decides that and calls
 * setSelected.
 */
#include "Dayloom/people/PnUINewTimeOptionView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/PnUIParticipantDisplayState.h"
#include "basework/UxFormat.h"
#include "jvkit/JvkAvailabilityDescriptionGenerator.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxStackView.h"

namespace dayloom {
namespace {

constexpr double horizontalInset = 16;

// Without a controller the label keeps its default font. The required vertical priority keeps the
// text from being squeezed when space is short.
Ref<DlmLabel> makeLabel(const Ref<PnUIInspectorContext>& viewController)
{
    const auto label = make<DlmLabel>();
    if (viewController)
        label->setFont(viewController->labelFont());
    label->setTextColor(PnUIInspectorContext::contentTextColor());
    label->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    return label;
}

}

UxColor PnUINewTimeOptionHighlightColor()
{
    // Both colours are mostly transparent, so they tint the background rather than cover it.
    return UxColor::adaptive({0, 0, 0, 0.06}, {1, 1, 1, 0.08});
}

void PnUINewTimeOptionView::init(const Ref<PnUIInspectorContext>& viewController,
    Weak<PnUINewTimeOptionViewDelegate> delegate, PnInviteeAlternativeTime alternativeTime)
{
    DlmControlView::init();
    // Stored before the end of init, because setAlternativeTime reads the label font through it.
    _viewController = viewController;
    _delegate = std::move(delegate);
    _dayLabel = makeLabel(viewController);
    _timeLabel = makeLabel(viewController);
    _attendeesLabel = makeLabel(viewController);

    const auto stack = make<UxStackView>();
    stack->setOrientation(UxLayoutOrientation::Vertical);
    stack->setAlignment(UxLayoutAttribute::Leading);
    // The one-point separator lies over the bottom inset, which leaves 12 of its 13 points between
    // the text and the line.
    stack->setEdgeInsets({.top = 9, .left = 0, .bottom = 13, .right = 0});
    stack->setSpacing(0);
    stack->setHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
    stack->setViews({_dayLabel, _timeLabel, _attendeesLabel}, UxStackViewGravity::Top);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(stack);

    const auto separator = make<DlmLayerBackedView>(PnUIInspectorContext::strokeColor(), true);
    separator->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(separator);

    _selectionImageView = UxImageView::withImage(nullptr);
    _selectionImageView->setImageScaling(UxImageScaling::ProportionallyDown);
    _selectionImageView->setContentTintColor(UxColor::accentColor());
    addSubview(_selectionImageView);

    const UxLayoutViews views{
        {"stackView", stack}, {"separator", separator}, {"_selectionImageView", _selectionImageView}};
    const UxLayoutMetrics metrics{{"hInset", horizontalInset}};
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[stackView]|", views);
    DlmAutoLayout::installConstraintsWithVisualFormat("V:[separator(==1)]|", views);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[separator]|", views);
    // In a row 200 wide, the 10-wide check mark takes 174 to 184, and the labels start at 16 and
    // end at 168 at the latest. The flexible gap keeps the mark at the right edge when the text is
    // short.
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "H:|-(hInset)-[stackView]-(>=6)-[_selectionImageView]-(hInset)-|", views, metrics);
    DlmAutoLayout::setSize({10, 10}, _selectionImageView);
    DlmAutoLayout::alignView(_selectionImageView, refTo(this), UxLayoutAttribute::CenterY);

    // These two come last, since they write to the labels and the image view made above.
    setAlternativeTime(std::move(alternativeTime));
    setSelected(false);
}

void PnUINewTimeOptionView::setAlternativeTime(PnInviteeAlternativeTime alternativeTime)
{
    _alternativeTime = std::move(alternativeTime);
    using Texts = JvkAvailabilityDescriptionGenerator;
    _dayLabel->setStringValue(Texts::weekdayMonthDayString(_alternativeTime.startDate));
    _timeLabel->setStringValue(
        Texts::timeRangeStringWithStartDate(_alternativeTime.startDate, _alternativeTime.endDate));
    // The controller is held weakly and may be gone, in which case a default font is used.
    const auto controller = _viewController.lock();
    const UxTextAttributes attributes{.font = controller ? controller->labelFont() : UxFont(),
        .foregroundColor = PnUIInspectorContext::contentTextColor()};
    auto icon = PnUIParticipantDisplayState::busyStatusIcon();
    if (icon)
        icon = icon->copy(UxSize{12, 12});
    _attendeesLabel->setAttributedStringValue(Texts::attendeesWhoCanNotAttendStringWithBusyStatusIcon(
        icon, _alternativeTime.conflictedParticipants, attributes));
    // A time that suits everyone shows just its day and hours. The label is hidden rather than
    // removed, so a later time with conflicts can bring it back.
    _attendeesLabel->setHidden(!hasConflictedParticipants());
}

void PnUINewTimeOptionView::setSelected(bool selected)
{
    _selected = selected;
    // The image view stays in place without an image, so its constraints still reserve the space
    // and the text doesn't shift when the mark comes or goes.
    _selectionImageView->setImage(selected ? UxImage::imageNamed("UxMenuCheckmark") : nullptr);
}

std::string PnUINewTimeOptionView::accessibilityLabel() const
{
    using Texts = JvkAvailabilityDescriptionGenerator;
    const auto proposed = _selected ? Texts::youProposedString() : std::string();
    // Day and time are read back from the labels, so the spoken text agrees with the visible one.
    const auto day = _dayLabel->stringValue();
    const auto time = _timeLabel->stringValue();
    if (hasConflictedParticipants())
        return stringWithFormat("%@. %@ %@ %@. %@ %@", Texts::someInviteesCanAttendString(), proposed, day, time,
            localizedString("The following cannot attend: "),
            Texts::displayNamesOfParticipants(_alternativeTime.conflictedParticipants));
    return stringWithFormat("%@. %@ %@ %@", Texts::allInviteesCanAttendString(), proposed, day, time);
}

void PnUINewTimeOptionView::setHighlighted(bool highlighted)
{
    DlmControlView::setHighlighted(highlighted);
    layer()->setBackgroundColor(highlighted ? PnUINewTimeOptionHighlightColor() : UxColor::clearColor());
    setNeedsDisplay();
}

void PnUINewTimeOptionView::mouseUp(const UxEvent& event)
{
    DlmControlView::mouseUp(event);
    // This comes after the base class has finished with the event, because the row may be released
    // once the delegate has been told.
    _tellDelegate();
}

void PnUINewTimeOptionView::keyDown(const UxEvent& event)
{
    // Space is used up here; other keys go on to the base class.
    if (event.keyCode == UxKeyCode::Space)
        _tellDelegate();
    else
        DlmControlView::keyDown(event);
}

UxAccessibilityValue PnUINewTimeOptionView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Button;
    // The description is computed at each request, so it follows changes of the time and the
    // selection.
    case UxAccessibilityAttribute::Description: return accessibilityLabel();
    case UxAccessibilityAttribute::Selected: return _selected;
    default: return DlmControlView::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> PnUINewTimeOptionView::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool PnUINewTimeOptionView::accessibilityPerformAction(UxAccessibilityAction action)
{
    if (action != UxAccessibilityAction::Press)
        return false;
    _tellDelegate();
    // True reports the press as handled even if the delegate is already gone. No member is touched
    // after the call, as the row may no longer exist.
    return true;
}

void PnUINewTimeOptionView::_tellDelegate()
{
    // The delegate rebuilds the lists, which may release this row.
    const auto keepAlive = refTo(this);
    if (const auto delegate = _delegate.lock())
        delegate->selectAlternativeTimeView(keepAlive);
}

}
