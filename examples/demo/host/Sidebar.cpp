/*
 * Builds a column from a mini-month and two headed lists of rows, one for calendars and one for
 * open reminders. init must run before layout or reload, since both use the month view or the
 * store that it sets. reload throws the rows away and makes them again from the store, and layout
 * then stacks them from the top. Clicks and keys on a row end in the callbacks given to init,
 * while a checkbox saves its reminder directly and records it for Undo. Undo and Redo move
 * reminders between two stacks and save each change.
 */
#include "Sidebar.h"

#include "../MonthStyle.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "basework/UxBundle.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnReminder.h"

namespace dayloom::demo {
namespace {

constexpr double margin = 14;
constexpr double rowHeight = 24;
// Layout takes only the height from here and fits the width to the column: 240 wide less two
// margins of 14 gives 212.
constexpr UxSize monthSize{212, 190};

/// A line that answers a click, and Return or Space.
class Row : public UxView {
public:
    bool acceptsFirstResponder() const override { return true; }
    bool takesFocusOnClick() const override { return false; }
    void keyDown(const UxEvent& event) override
    {
        const bool opens = event.keyCode == UxKeyCode::Return || event.keyCode == UxKeyCode::Enter
            || event.keyCode == UxKeyCode::Space;
        // Without an action the key goes on to the base class, as other keys do.
        if (opens && _action)
            return _action();
        UxView::keyDown(event);
    }
    UxBezierPath focusRingMask() const override { return UxBezierPath::withRoundedRect(bounds(), 4); }
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override
    {
        return {UxAccessibilityAction::Press};
    }
    bool accessibilityPerformAction(UxAccessibilityAction action) override
    {
        if (action != UxAccessibilityAction::Press || !_action)
            return UxView::accessibilityPerformAction(action);
        _action();
        return true;
    }

    void setAction(std::function<void()> action) { _action = std::move(action); }
    /// Adds a part where it stands from the left; from right to left it stands as far from the right.
    void addPart(const Ref<UxView>& part, UxRect frameFromLeft)
    {
        addSubview(part);
        // The frame is kept as given, measured from the left, so that layout can work out either
        // direction from it.
        _parts.emplace_back(part, frameFromLeft);
    }
    bool isFlipped() const override { return true; }
    void layout() override
    {
        const bool leftToRight = !UxApplication::isRightToLeft();
        // The pair is copied, so mirroring changes only the copy. Writing the mirrored x back
        // would flip the parts again at the next layout.
        for (auto [part, frame] : _parts) {
            if (!leftToRight)
                frame.x = bounds().width - frame.maxX();
            part->setFrame(frame);
        }
        UxView::layout();
    }
    Ref<UxView> hitTest(UxPoint point) override
    {
        const auto view = UxView::hitTest(point);
        // A button inside the row gets its own clicks. A hit on anything else, such as the label
        // or the dot, is given to the row so that mouseDown runs the action, and a miss stays
        // null.
        return as<UxButton>(view) ? view : view ? refTo(this) : nullptr;
    }
    void mouseDown(const UxEvent&) override
    {
        if (_action)
            _action();
    }

private:
    std::function<void()> _action;
    std::vector<std::pair<Ref<UxView>, UxRect>> _parts;
};

Ref<UxView> findCheck(const Ref<UxView>& row)
{
    // Looks at direct subviews only, and gives null for a row without a button, as calendar rows
    // are.
    for (const auto& part : row->subviews()) {
        if (as<UxButton>(part))
            return part;
    }
    return nullptr;
}

Ref<UxTextField> heading(const std::string& text)
{
    return UxTextField::labelWithString(text, UxFont::boldSystemFontOfSize(11), UxColor::secondaryLabelColor());
}

}

struct Sidebar::Private {
    Ref<PnEventStore> store;
    Actions actions;
    Ref<DlmDayMiniMonthView> month;
    Ref<UxTextField> calendarsHeading = heading(UxBundle::mainBundleLocalizedString("Calendars"));
    Ref<UxTextField> remindersHeading = heading(UxBundle::mainBundleLocalizedString("Reminders"));
    // Rows in the order shown, which layout and keyViews both follow. They are subviews as well,
    // so reload has to take them out of both places.
    std::vector<Ref<UxView>> calendarRows;
    std::vector<Ref<UxView>> reminderRows;
    /// The reminders checked here, the last one last, that Undo takes back; and those taken back, that Redo checks.
    std::vector<Ref<PnReminder>> checked;
    std::vector<Ref<PnReminder>> unchecked;
};

namespace {

void setCompleted(const Ref<PnReminder>& reminder, bool completed)
{
    reminder->setCompleted(completed);
    reminder->eventStore()->saveObject(reminder);
}

/// Moves the last reminder of one list to the other, marked done or not; false when the list is empty.
bool replay(std::vector<Ref<PnReminder>>& from, std::vector<Ref<PnReminder>>& to, bool completed)
{
    if (from.empty())
        return false;
    // Copies the reference before the pop, so the reminder stays alive while it is saved and moved
    // to the other list.
    const auto reminder = from.back();
    from.pop_back();
    setCompleted(reminder, completed);
    to.push_back(reminder);
    return true;
}

}

Sidebar::Sidebar()
    : _private(std::make_unique<Private>())
{
}

Sidebar::~Sidebar() = default;

void Sidebar::init(Ref<PnEventStore> store, Weak<DlmMiniMonthViewDelegate> monthDelegate, Actions actions)
{
    _private->store = std::move(store);
    _private->actions = std::move(actions);
    _private->month = make<DlmDayMiniMonthView>(UxRect::withSize(monthSize), roundMonthStyle());
    _private->month->setDelegate(std::move(monthDelegate));
    addSubview(_private->month);
    addSubview(_private->calendarsHeading);
    addSubview(_private->remindersHeading);
    // Comes last because it reads the store set above.
    reload();
}

const Ref<DlmDayMiniMonthView>& Sidebar::month() const
{
    return _private->month;
}

void Sidebar::reload()
{
    for (const auto& row : _private->calendarRows)
        row->removeFromSuperview();
    for (const auto& row : _private->reminderRows)
        row->removeFromSuperview();
    _private->calendarRows.clear();
    _private->reminderRows.clear();

    const auto store = _private->store;
    for (const auto& calendar : store->calendarsForEntityType(PnEntityType::Event)) {
        const auto row = make<Row>();
        // The row owns this action, so a strong reference to the row in it would be a cycle that
        // keeps the row alive. The calendar is weak too, and a click does nothing once it is gone.
        row->setAction([this, calendar = Weak<PnCalendar>(calendar), row = Weak<UxView>(row)] {
            if (const auto shown = calendar.lock())
                _private->actions.openCalendar(shown, row.lock());
        });
        const auto dot = make<DlmLayerBackedView>(UxColor(calendar->color()), false);
        dot->layer()->setCornerRadius(5);
        const auto name = UxTextField::labelWithString(calendar->title().value_or(""), UxFont::systemFontOfSize(12));
        name->sizeToFit();
        row->addPart(dot, {0, 7, 10, 10});
        row->addPart(name, UxRect::at({18, 4}, name->frame().size()));
        row->setAccessibilityLabel(calendar->title().value_or(""));
        addSubview(row);
        _private->calendarRows.push_back(row);
    }
    for (const auto& list : store->calendarsForEntityType(PnEntityType::Reminder)) {
        for (const auto& reminder : store->remindersInCalendar(list)) {
            // Checking a box does not remove its row; the reminder drops out here the next time
            // the rows are made.
            if (reminder->isCompleted())
                continue;
            // The store keeps no reminder alive, so the row does; the store's next change makes the rows anew.
            const auto row = make<Row>();
            row->setAction([this, reminder] { _private->actions.selectReminder(reminder); });
            const auto check = UxButton::checkboxWithTitle("", [this, reminder] {
                setCompleted(reminder, true);
                _private->checked.push_back(reminder);
                // A new check ends the Redo chain. After checking A and B and undoing B, checking
                // C leaves A and C to undo and nothing to redo.
                _private->unchecked.clear();
            });
            // The checkbox has an empty title, so this label gives it its name.
            check->setAccessibilityLabel(reminder->title().value_or(""));
            const auto name =
                UxTextField::labelWithString(reminder->title().value_or(""), UxFont::systemFontOfSize(12));
            name->sizeToFit();
            row->addPart(check, {-2, 3, 18, 18});
            row->addPart(name, UxRect::at({18, 4}, name->frame().size()));
            row->setAccessibilityLabel(reminder->title().value_or(""));
            addSubview(row);
            _private->reminderRows.push_back(row);
        }
    }
    // New rows have no frame of their own until layout places them.
    setNeedsLayout(true);
}

std::vector<Ref<UxView>> Sidebar::keyViews() const
{
    std::vector<Ref<UxView>> views(_private->calendarRows.begin(), _private->calendarRows.end());
    for (const auto& row : _private->reminderRows) {
        if (const auto check = findCheck(row))
            views.push_back(check);
        views.push_back(row);
    }
    return views;
}

bool Sidebar::performKeyEquivalent(const UxEvent& event)
{
    // Text being edited keeps Undo and Redo for its own typing.
    const auto focus = window() ? window()->firstResponder() : nullptr;
    // With no window the focus is null, and the lists are used. An empty list returns false here
    // without going on to the base class.
    if (!as<UxTextView>(focus)) {
        if (event.command == UxCommand::Undo)
            return replay(_private->checked, _private->unchecked, false);
        if (event.command == UxCommand::Redo)
            return replay(_private->unchecked, _private->checked, true);
    }
    return UxView::performKeyEquivalent(event);
}

void Sidebar::layout()
{
    const double width = bounds().width - 2 * margin;
    _private->month->setFrame({margin, margin, width, monthSize.height});
    double y = _private->month->frame().maxY() + margin;
    const auto place = [&](const Ref<UxTextField>& title, const std::vector<Ref<UxView>>& rows) {
        title->sizeToFit();
        // Right to left, a title 60 wide in a column of 240 starts at 240 - 14 - 60 = 166. Rows
        // span the full width and mirror their own parts.
        const double leading = UxApplication::isRightToLeft() ? bounds().width - margin - title->frame().width : margin;
        title->setFrameOrigin({leading, y});
        // The month ends at 14 + 190 = 204, so the first heading stands at 218. If it is 14 high,
        // the rows start at 238 and 262. y carries on into the second call, so the order of the
        // calls is the order on screen.
        y += title->frame().height + 6;
        for (const auto& row : rows) {
            row->setFrame({margin, y, width, rowHeight});
            y += rowHeight;
        }
        y += margin;
    };
    place(_private->calendarsHeading, _private->calendarRows);
    place(_private->remindersHeading, _private->reminderRows);
    UxView::layout();
}

}
