/*
 * Builds a list row that shows a reminder as a tinted check box, a wrapping title and a due text,
 * and passes check box clicks on to its host. init makes the three subviews, fills them through
 * updateWithReminder and then ties them together with constraints; later updates reuse the same
 * subviews. The reminder on show is kept because the next update compares list colours with it
 * before it draws new check box images. layout feeds the width left beside the due text back into
 * the title, whose wrapped height in turn sets the height of the row.
 */
#include "Dayloom/recurrence-alerts/ZrtTableCellView.h"

#include "Dayloom/DateUtilities.h"
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "Dayloom/recurrence-alerts/ZrtTextField.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnReminder.h"

#include <cmath>

namespace dayloom {
namespace {

// None when either the reminder or its list is missing. The callers treat that differently: init
// falls back to gray, while updateWithReminder leaves the present tint alone.
std::optional<UxColor> listColor(const Ref<PnReminder>& reminder)
{
    const auto calendar = reminder ? reminder->calendar() : nullptr;
    return calendar ? std::optional(UxColor(calendar->color())) : std::nullopt;
}

}

void ZrtTableCellView::init(Ref<PnReminder> reminder, Weak<ZrtTableCellViewController> controller, double leftMargin)
{
    UxTableCellView::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    _controller = std::move(controller);
    const auto color = listColor(reminder).value_or(UxColor::grayColor());

    _checkBox = make<UxButton>();
    _checkBox->setTranslatesAutoresizingMaskIntoConstraints(false);
    _checkBox->setButtonType(UxButtonType::Switch);
    _checkBox->setImage(checkboxImageForColor(color, false));
    _checkBox->setAlternateImage(checkboxImageForColor(color, true));
    _checkBox->setImagePosition(UxImagePosition::ImageOnly);
    _checkBox->setFocusRingType(UxFocusRingType::None);
    _checkBox->setOn(false);
    _checkBox->setTitle("");
    _checkBox->setAction(weakly(this, &ZrtTableCellView::_checkBoxAction));

    // The cell owns its text fields, so they get a weak reference back to it; a strong one would
    // form a cycle that keeps both alive.
    const Weak<ZrtTableCellView> self = refTo(this);
    _title = make<ZrtTextField>(self);
    _title->setTranslatesAutoresizingMaskIntoConstraints(false);
    _title->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    _title->setEditable(false);
    _title->setAlignment(UxTextAlignment::Natural);
    _title->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    _title->setStyle(ZrtTextFieldStyle::Title);

    _dueField = make<ZrtTextField>(self);
    _dueField->setTranslatesAutoresizingMaskIntoConstraints(false);
    _dueField->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
    _dueField->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
    _dueField->setStyle(ZrtTextFieldStyle::Secondary);
    _dueField->setEditable(false);
    _dueField->cell()->setLineBreakMode(UxLineBreakMode::TruncatingTail);

    for (const auto& view : std::initializer_list<Ref<UxView>>{_checkBox, _title, _dueField})
        addSubview(view);
    _viewMetrics = {{"checkBoxMarginLeft", leftMargin}, {"checkBoxWidth", 16}, {"checkBoxHeight", 18},
        {"checkBoxMarginRight", 8}, {"titleTrailingSpace", 5}, {"titleMarginTop", 2}};
    // Stored before the update so that the colour comparison there finds no change, and the images
    // made above are not drawn a second time.
    _reminder = reminder;
    updateWithReminder(std::move(reminder));
    // The constraints relate the subviews to the cell, so they can go in only after the subviews
    // have been added to it.
    _addConstraints();
}

// Nothing here fixes the height of the row: it follows the title with 2.5 points to spare at each
// end, so a title 16 points high gives a row of 21. The names in the visual formats must match the
// keys of the views map and of _viewMetrics.
void ZrtTableCellView::_addConstraints()
{
    const UxLayoutViews views{{"checkBox", _checkBox}, {"title", _title}, {"dueString", _dueField}};
    DlmAutoLayout::installConstraintsWithVisualFormat("V:[checkBox(checkBoxHeight)]", views, _viewMetrics);
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "H:|-(checkBoxMarginLeft)-[checkBox(checkBoxWidth)]-(checkBoxMarginRight)-[title]-(>=titleTrailingSpace)-"
        "[dueString]-|",
        views, _viewMetrics);
    addConstraints({_checkBox->centerYAnchor().constraintEqualTo(_title->centerYAnchor()),
        _dueField->centerYAnchor().constraintEqualTo(_title->centerYAnchor(), 1),
        topAnchor().constraintEqualTo(_title->topAnchor(), -2.5),
        bottomAnchor().constraintEqualTo(_title->bottomAnchor(), 2.5)});
}

// Needs init to have run, for it reads the title, the due field and the metrics without a check.
// With a left margin of 10 the title starts at 10 + 16 + 8 = 34; if the due text starts at 250,
// the room is 216 and the title wraps at 216 - 5 = 211.
void ZrtTableCellView::layout()
{
    UxTableCellView::layout();
    const double trailingSpace = std::floor(_viewMetrics.find("titleTrailingSpace")->second);
    // The title may take what lies between its own start and the due text: the check box column before it and the
    // due text with its margin after it. The due text may settle only once the title wraps, hence a second pass.
    for (int pass = 0; pass < 2; ++pass) {
        const auto title = _title->frame();
        const auto due = _dueField->frame();
        // In a right-to-left layout the due text lies to the left of the title, so the room is
        // measured between their right edges instead.
        const double room = due.x >= title.x ? due.x - title.x : title.maxX() - due.maxX();
        const double width = std::floor(room - trailingSpace);
        // Whole numbers on both sides let this test settle. Once the width repeats, another pass
        // would change nothing; the bound on the loop ends it even when two widths alternate.
        if (width == _title->preferredMaxLayoutWidth())
            return;
        _title->setPreferredMaxLayoutWidth(width);
        UxTableCellView::layout();
    }
}

// A null reminder empties both texts. The check box goes back to off on each update, so a click on
// the previous reminder does not show on the next one.
void ZrtTableCellView::updateWithReminder(Ref<PnReminder> reminder)
{
    _title->setStringValue(reminder ? reminder->title().value_or("") : "");
    _dueField->setStringValue(dateStringForReminder(reminder).value_or(""));
    _checkBox->setOn(false);
    const auto color = listColor(reminder);
    // Compares with the reminder shown until now, so _reminder must still hold the old one here;
    // assigning it earlier would make the colours equal and the new tint would never be drawn.
    if (color && color != listColor(_reminder))
        _updateCheckboxWithCalendarColor(*color);
    _reminder = std::move(reminder);
}

void ZrtTableCellView::updateWithController(Weak<ZrtTableCellViewController> controller)
{
    _controller = std::move(controller);
}

void ZrtTableCellView::_updateCheckboxWithCalendarColor(const UxColor& color)
{
    _checkBox->setImage(checkboxImageForColor(color, false));
    _checkBox->setAlternateImage(checkboxImageForColor(color, true));
}

void ZrtTableCellView::_checkBoxAction()
{
    // The host is held weakly, so it is locked for the length of the call; once it has gone, the
    // click reaches nobody.
    if (const auto controller = this->controller())
        controller->cellWasClicked(*this);
}

const UxDateFormatter& ZrtTableCellView::sharedDateFormatter()
{
    static const auto formatter = [] {
        UxDateFormatter made;
        made.setDateStyle(UxDateFormatterStyle::Short);
        made.setDoesRelativeDateFormatting(true);
        return made;
    }();
    return formatter;
}

const UxDateFormatter& ZrtTableCellView::sharedTodayDateFormatter()
{
    static const auto formatter = [] {
        UxDateFormatter made;
        made.setTimeStyle(UxDateFormatterStyle::Short);
        return made;
    }();
    return formatter;
}

// A time that falls today is written as a time alone, such as 3:30 PM, and any other day as a date
// alone, such as Tomorrow.
std::optional<std::string> ZrtTableCellView::dateStringForReminder(const Ref<PnReminder>& reminder)
{
    const auto time = reminder ? remindMeTimeForReminder(*reminder) : std::nullopt;
    if (!time)
        return std::nullopt;
    return (isToday(*time) ? sharedTodayDateFormatter() : sharedDateFormatter()).stringFromDate(*time);
}

// A due date wins even when an alarm would come sooner; alarms count only for a reminder without
// one.
std::optional<UxDate> ZrtTableCellView::remindMeTimeForReminder(const PnReminder& reminder)
{
    if (const auto due = reminder.dueDate())
        return due;
    return reminder.hasAlarms() ? alarmTimeForReminder(reminder) : std::nullopt;
}

std::optional<UxDate> ZrtTableCellView::alarmTimeForReminder(const PnReminder& reminder)
{
    return alarmTime(reminder);
}

Ref<UxImage> ZrtTableCellView::checkboxImageForColor(const UxColor& color, bool checked)
{
    const auto ring = UxImage::imageNamed(checked ? "circle-ring-fill" : "circle-ring");
    // The drawing function holds the ring and the colour by value, so it does not depend on the
    // caller's variables when it runs.
    return make<UxImage>(UxSize{18, 18}, [ring, color](UxGraphicsContext& context, UxRect rect) {
        if (ring)
            context.drawImage(*ring, rect.insetBy(1, 1));
        // Source-in keeps the coverage of what is already drawn and replaces its colour, so the
        // fill tints the ring and leaves the rest clear. It has to follow the ring; before it
        // there would be nothing to tint.
        context.setCompositingOperation(UxCompositingOperation::SourceIn);
        context.fillRect(rect, color);
    });
}

}
