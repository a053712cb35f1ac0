/*
 * Builds the custom recurrence panel in code and lets its notice line come and go. load runs a
 * Builder over a new layout: it makes the header, the panes and the footer, stores their controls
 * in the layout and wires their actions to the owner through weakly. Header and panes are laid out
 * by Placer, which turns distances from the top and the leading edge into frames. Rows are
 * measured as they are placed, so titles and menu entries must be set first. setNotice later
 * places the header again in the resized content.
 */
#include "Dayloom/recurrence-alerts/DlmRecInspectorLayout.h"

#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "Dayloom/recurrence-alerts/DlmIntegerFormatter.h"
#include "Dayloom/recurrence-alerts/DlmRecurrenceChoiceCell.h"
#include "Dayloom/recurrence-alerts/DlmSpeakwellFriendlyMatrix.h"
#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/views/UxTabView.h"
#include "paneforge/windows/UxApplication.h"

#include <algorithm>

namespace dayloom {
namespace {

using enum UxAutoresizingMask;

constexpr double contentWidth = 284;
constexpr double margin = 16;
constexpr double paneInset = 24;
/// Every pane is this tall in the layout; the controller measures what each uses.
constexpr double paneHeight = 260;
constexpr double rowHeight = 22;
constexpr double gap = 8;
constexpr double headerTop = 14;
constexpr double footerHeight = 52;

std::string text(std::string_view key)
{
    return localizedString(key);
}

UxFont smallFont()
{
    return UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Small));
}

UxSize naturalSize(UxView& view)
{
    // A pop-up placed by frame keeps its width while its choice changes, so it is as wide as its widest entry.
    if (const auto popUp = dynamic_cast<UxPopUpButton*>(&view); popUp && !popUp->itemArray().empty()) {
        // Measuring selects each entry in turn, so the choice is remembered here and put back;
        // otherwise the pop-up would be left on its last entry.
        const auto selected = popUp->selectedItem();
        UxSize widest;
        for (const auto& item : popUp->itemArray()) {
            popUp->selectItem(item);
            const auto size = popUp->cell()->cellSize();
            widest = {std::max(widest.width, size.width), std::max(widest.height, size.height)};
        }
        popUp->selectItem(selected);
        return widest;
    }
    if (const auto control = dynamic_cast<UxControl*>(&view))
        return control->cell()->cellSize();
    return view.intrinsicContentSize();
}

/// Places views by their top edge, from the leading side, in a superview of known size.
class Placer {
public:
    // The height must be the superview's current one, since place subtracts from it; setNotice
    // therefore makes a new Placer after resizing the content.
    Placer(UxView& superview, double height)
        : _superview(superview)
        , _height(height)
    {
    }

    /// The view keeps its distance from the top and the leading edge when the superview changes size.
    void place(const Ref<UxView>& view, double x, double top, UxSize size)
    {
        const bool rightToLeft = UxApplication::isRightToLeft();
        // Mirrored, x counts from the right: in a pane 284 wide, a field 44 wide at x 24 starts at
        // 284 − 24 − 44 = 216.
        const double left = rightToLeft ? _superview.bounds().width - x - size.width : x;
        view->setTranslatesAutoresizingMaskIntoConstraints(true);
        // Frames are measured from the bottom: in a pane 260 high, a view 24 high whose top is at
        // 30 gets y 260 − 30 − 24 = 206.
        view->setFrame({left, _height - top - size.height, size.width, size.height});
        view->setAutoresizingMask(MinYMargin | (rightToLeft ? MinXMargin : MaxXMargin));
        // A view placed before is only moved, which lets setNotice lay out the header again.
        if (!view->superview())
            _superview.addSubview(view);
    }

    /// One row of views at their natural widths, centred on the row's height; answers where it ends.
    double row(const std::vector<Ref<UxView>>& views, double x, double top, double spacing = 6)
    {
        for (const auto& view : views) {
            const auto field = as<UxTextField>(view);
            // An editable field keeps the frame it was made with, 44 by 22 for the intervals.
            // Other views are measured, so a label 16 high sits 3 below the row's top.
            auto size = field && field->isEditable() ? view->frame().size() : naturalSize(*view);
            place(view, x, top + (rowHeight - size.height) / 2, size);
            x += size.width + spacing;
        }
        // The loop adds a spacing after the last view too, which comes off here; with no views the
        // answer would lie before x.
        return x - spacing;
    }

private:
    UxView& _superview;
    double _height;
};

Ref<UxTextField> label(std::string_view key)
{
    return UxTextField::labelWithString(text(key));
}

/// Names the control after the label beside it, without the label's colon, as a screen reader would otherwise
/// read the control without knowing what it sets.
Ref<UxTextField> naming(UxView& control, Ref<UxTextField> label)
{
    std::string_view name = label->stringValue();
    // Tries the ASCII colon, then the full-width one, and takes off its whole length in bytes:
    // "week(s) on:" becomes "week(s) on", while a name without a colon stays as it is.
    for (const std::string_view colon : {":", "\uFF1A"}) {
        if (name.ends_with(colon))
            name.remove_suffix(colon.size());
    }
    control.setAccessibilityLabel(std::string(name));
    return label;
}

Ref<UxTextField> intervalField()
{
    const auto field = make<UxTextField>(UxRect{0, 0, 44, rowHeight});
    field->setAlignment(UxTextAlignment::Right);
    const auto formatter = make<DlmIntegerFormatter>();
    formatter->setMinimum(1);
    formatter->setMaximum(999);
    formatter->setMaximumIntegerDigits(3);
    field->setFormatter(formatter);
    field->setStringValue("1");
    return field;
}

Ref<DlmSpeakwellFriendlyMatrix> matrix(int rows, int columns, UxButtonType type, UxSize cellSize)
{
    // Choice cells set their own button type in init, so only the plain cells are given one here.
    // The type is captured by value, as the factory must not depend on this call's parameter.
    const auto made = make<DlmSpeakwellFriendlyMatrix>(rows, columns, [type]() -> Ref<UxButtonCell> {
        if (type == UxButtonType::PushOnPushOff)
            return make<DlmRecurrenceChoiceCell>();
        const auto cell = make<UxButtonCell>();
        cell->setButtonType(type);
        return cell;
    });
    made->setCellSize(cellSize);
    made->setFont(type == UxButtonType::PushOnPushOff ? smallFont() : UxFont());
    return made;
}

// The separator takes a place in the menu: "first" to "fifth" are entries 0 to 4 and "last" is
// entry 6, while the state's ordinal for it is 5. An entry's position therefore can't serve as the
// ordinal unchanged.
Ref<UxPopUpButton> ordinalPopUp()
{
    const auto popUp = make<UxPopUpButton>();
    for (const auto key : {textKey("first"), textKey("second"), textKey("third"), textKey("fourth"), textKey("fifth")})
        popUp->addItemWithTitle(text(key));
    popUp->menu()->addItem(UxMenuItem::separatorItem());
    popUp->addItemWithTitle(text("last"));
    return popUp;
}

// With seven weekday names the separator is entry 7, so the last three entries are 8 to 10, equal
// to the state's day values. The weekdays are entries 0 to 6, one less than the state's 1 to 7.
Ref<UxPopUpButton> dayPopUp()
{
    const auto popUp = make<UxPopUpButton>();
    UxDateFormatter formatter;
    for (const auto& name : formatter.standaloneWeekdaySymbols())
        popUp->addItemWithTitle(name);
    popUp->menu()->addItem(UxMenuItem::separatorItem());
    for (const auto key : {textKey("day"), textKey("weekday"), textKey("weekend day")})
        popUp->addItemWithTitle(text(key));
    return popUp;
}

Ref<UxStackView> popUpPair(const Ref<UxPopUpButton>& ordinal, const Ref<UxPopUpButton>& day)
{
    const auto stack = UxStackView::stackViewWithViews({ordinal, day});
    stack->setOrientation(UxLayoutOrientation::Horizontal);
    stack->setSpacing(4);
    stack->setTranslatesAutoresizingMaskIntoConstraints(true);
    return stack;
}

Ref<UxView> pane()
{
    const auto view = make<UxView>(UxRect{0, 0, contentWidth, paneHeight});
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    return view;
}

Ref<UxTabViewItem> item(std::string identifier, Ref<UxView> view)
{
    return make<UxTabViewItem>(std::move(identifier), std::move(view));
}

// Refers to the layout and the owner without owning them, so it must not outlive load. Each pane
// function keeps its controls in the layout for later use and returns the finished pane for the
// tab view.
struct Builder {
    RecInspectorLayout& layout;
    DlmCustomRecurrenceWindowController* owner;

    Ref<UxView> dailyPane()
    {
        const auto view = pane();
        layout.dailyRecurrenceInterval = intervalField();
        Placer(*view, paneHeight)
            .row({label("Every"), layout.dailyRecurrenceInterval,
                     naming(*layout.dailyRecurrenceInterval, label("day(s)"))},
                paneInset, 0);
        return view;
    }

    Ref<UxView> weeklyPane()
    {
        const auto view = pane();
        Placer placer(*view, paneHeight);
        layout.weeklyRecurrenceInterval = intervalField();
        placer.row({label("Every"), layout.weeklyRecurrenceInterval,
                       naming(*layout.weeklyRecurrenceInterval, label("week(s) on:"))},
            paneInset, 0);
        layout.weeklyDaySelectionMatrix = matrix(1, 7, UxButtonType::PushOnPushOff, {32, 24});
        const auto weekly = layout.weeklyDaySelectionMatrix;
        weekly->setMode(UxMatrixMode::Highlight);
        // The matrix goes into its own action as a plain pointer, since a Ref there would make it
        // keep itself alive. The monthly and yearly matrices do the same.
        weekly->setAction(
            weakly(owner, [owner = owner, weekly = weekly.get()] { owner->weeklyMatrixClicked(*weekly); }));
        placer.place(weekly, paneInset, rowHeight + gap, weekly->intrinsicContentSize());
        return view;
    }

    Ref<UxView> monthlyPane()
    {
        const auto view = pane();
        Placer placer(*view, paneHeight);
        layout.monthlyRecurrenceInterval = intervalField();
        placer.row({label("Every"), layout.monthlyRecurrenceInterval,
                       naming(*layout.monthlyRecurrenceInterval, label("month(s)"))},
            paneInset, 0);

        layout.monthlyDayMatrix = matrix(6, 7, UxButtonType::PushOnPushOff, {32, 22});
        const auto days = layout.monthlyDayMatrix;
        // Six rows of seven make 42 cells for 31 days. Index 30 gets tag and title 31; index 31
        // gets tag 32 but no title, so it is disabled and not drawn.
        for (int index = 0; index < 42; ++index) {
            const auto& cell = days->cells()[index];
            cell->setTag(index + 1);
            cell->setStringValue(index < 31 ? std::to_string(index + 1) : "");
            cell->setEnabled(index < 31);
        }
        days->setAction(weakly(owner, [owner = owner, days = days.get()] { owner->monthlyMatrixClicked(*days); }));

        const double ruleTop = rowHeight + gap;
        const double daysTop = ruleTop + 24;
        const double ordinalTop = daysTop + days->intrinsicContentSize().height + 6;
        layout.monthlyRuleMatrix = matrix(2, 1, UxButtonType::Radio, {0, 20});
        const auto rule = layout.monthlyRuleMatrix;
        rule->cells()[0]->setStringValue(text("Each"));
        rule->cells()[1]->setStringValue(text("On the:"));
        // The radio matrix is made with cells of width 0, so they are widened here to the longer
        // translated title, rounded up.
        double ruleWidth = 0;
        for (const auto& cell : rule->cells())
            ruleWidth = std::max(ruleWidth, std::ceil(cell->cellSize().width));
        rule->setCellSize({ruleWidth, 20});
        // One matrix holds both radio buttons, with a gap that spans the days and puts the second
        // beside the pop-ups. With days 132 high, ordinalTop is 54 + 132 + 6 = 192, the gap 192 −
        // 30 − 20 + 1 = 143, and the second button starts at 30 + 20 + 143 = 193.
        rule->setIntercellSpacing({0, ordinalTop - ruleTop - 20 + 1});
        rule->setAction(weakly(owner, &DlmCustomRecurrenceWindowController::monthlyRuleChanged));
        placer.place(rule, paneInset - 4, ruleTop, rule->intrinsicContentSize());
        // The days lie within the radio matrix's gap and their frames overlap, so they are added
        // after it to be in front.
        placer.place(days, paneInset, daysTop, days->intrinsicContentSize());

        layout.monthlyWeekNumber = ordinalPopUp();
        layout.monthlyDayNumber = dayPopUp();
        layout.monthlyWeekDayNumberStackView = popUpPair(layout.monthlyWeekNumber, layout.monthlyDayNumber);
        // The pop-ups take the width the radio titles leave: with ruleWidth 70 they start at 20 +
        // 70 + 2 = 92 and are 284 − 24 − 70 − 16 = 174 wide.
        placer.place(layout.monthlyWeekDayNumberStackView, paneInset - 4 + ruleWidth + 2, ordinalTop - 1,
            {contentWidth - paneInset - ruleWidth - margin, rowHeight});
        return view;
    }

    Ref<UxView> yearlyPane()
    {
        const auto view = pane();
        Placer placer(*view, paneHeight);
        layout.yearlyRecurrenceInterval = intervalField();
        placer.row({label("Every"), layout.yearlyRecurrenceInterval,
                       naming(*layout.yearlyRecurrenceInterval, label("year(s) in:"))},
            paneInset, 0);

        layout.yearlyMonthMatrix = matrix(3, 4, UxButtonType::PushOnPushOff, {56, 24});
        const auto months = layout.yearlyMonthMatrix;
        months->setIntercellSpacing({4, 4});
        const auto names = UxDateFormatter().shortStandaloneMonthSymbols();
        for (int index = 0; index < 12; ++index) {
            // Tags are the state's month numbers, from 1; a month missing from the names shows its
            // number instead.
            months->cells()[index]->setTag(index + 1);
            months->cells()[index]->setStringValue(
                index < std::ssize(names) ? names[index] : std::to_string(index + 1));
        }
        months->setAction(
            weakly(owner, [owner = owner, months = months.get()] { owner->yearlyMatrixClicked(*months); }));
        placer.place(months, paneInset, rowHeight + gap, months->intrinsicContentSize());

        // Three rows of 24 with two gaps of 4 are 80 high, so the checkbox row starts at 22 + 8 +
        // 80 + 10 = 120.
        const double byDayTop = rowHeight + gap + months->intrinsicContentSize().height + 10;
        layout.yearlyByDaySwitch = UxButton::checkboxWithTitle(
            text("On the:"), weakly(owner, &DlmCustomRecurrenceWindowController::yearlyByDayChanged));
        layout.yearlyByDaySwitch->setTranslatesAutoresizingMaskIntoConstraints(true);
        const double end = placer.row({layout.yearlyByDaySwitch}, paneInset - 4, byDayTop);
        layout.yearlyWeekNumber = ordinalPopUp();
        layout.yearlyDayNumber = dayPopUp();
        layout.yearlyWeekDayNumberStackView = popUpPair(layout.yearlyWeekNumber, layout.yearlyDayNumber);
        placer.place(
            layout.yearlyWeekDayNumberStackView, end + 2, byDayTop - 1, {contentWidth - end - 2 - margin, rowHeight});
        return view;
    }

    void header(UxView& content, double height)
    {
        layout.notice = UxTextField::labelWithString({}, smallFont(), UxColor::secondaryLabelColor());
        layout.notice->cell()->setWraps(true);
        // Wrapping at 284 − 32 = 252 gives the notice the height that headerHeight reads. It
        // starts hidden and gets its frame only when setNotice shows it.
        layout.notice->setPreferredMaxLayoutWidth(contentWidth - 2 * margin);
        layout.notice->setHidden(true);
        content.addSubview(layout.notice);

        layout.frequencyLabel = label("Frequency:");
        layout.recurrenceFrequency = make<UxPopUpButton>();
        for (const auto key : {textKey("Daily"), textKey("Weekly"), textKey("Monthly"), textKey("Yearly")})
            layout.recurrenceFrequency->addItemWithTitle(text(key));
        // The tags equal the state's frequency values, 0 daily to 3 yearly, so the titles above
        // must stay in this order.
        for (int tag = 0; tag < 4; ++tag)
            layout.recurrenceFrequency->itemArray()[tag]->setTag(tag);
        layout.recurrenceFrequency->setAction(weakly(owner, &DlmCustomRecurrenceWindowController::frequencyChanged));
        naming(*layout.recurrenceFrequency, layout.frequencyLabel);
        Placer(content, height).row({layout.frequencyLabel, layout.recurrenceFrequency}, margin, headerTop);
    }

    void footer(UxView& content)
    {
        layout.okButton =
            UxButton::buttonWithTitle(text("OK"), weakly(owner, &DlmCustomRecurrenceWindowController::okClicked));
        layout.okButton->setKeyEquivalent("\r");
        layout.cancelButton = UxButton::buttonWithTitle(
            text("Cancel"), weakly(owner, &DlmCustomRecurrenceWindowController::cancelClicked));
        layout.cancelButton->setKeyEquivalent("\x1b");
        const bool rightToLeft = UxApplication::isRightToLeft();
        // Buttons are laid out from the trailing edge inwards, OK first, each at least 72 wide. At
        // that width OK starts at 268 − 72 = 196 and Cancel at 196 − 8 − 72 = 116; right to left,
        // OK starts at 284 − 196 − 72 = 16.
        double trailing = contentWidth - margin;
        for (const auto& button : {layout.okButton, layout.cancelButton}) {
            button->setTranslatesAutoresizingMaskIntoConstraints(true);
            const auto size = button->intrinsicContentSize();
            trailing -= std::max(size.width, 72.0);
            const double x = rightToLeft ? contentWidth - trailing - std::max(size.width, 72.0) : trailing;
            button->setFrame({x, margin - 2, std::max(size.width, 72.0), size.height});
            // The buttons hold to the bottom and the trailing edge, so setNotice need not move
            // them when the content changes height.
            button->setAutoresizingMask(MaxYMargin | (rightToLeft ? MaxXMargin : MinXMargin));
            content.addSubview(button);
            trailing -= 8;
        }
    }
};

// A hidden notice takes no room, which leaves 14 + 22 + 12 = 48; a notice 16 high adds itself and
// the gap, making 72. load adds up the hidden case by itself, so a change here must be made there
// too.
double headerHeight(const RecInspectorLayout& layout)
{
    const double noticeHeight = layout.notice->isHidden() ? 0 : layout.notice->intrinsicContentSize().height + gap;
    return headerTop + noticeHeight + rowHeight + 12;
}

}

std::unique_ptr<RecInspectorLayout> RecInspectorLayout::load(DlmCustomRecurrenceWindowController* owner)
{
    auto layout = std::make_unique<RecInspectorLayout>();
    Builder builder{*layout, owner};
    const double height = headerTop + rowHeight + 12 + paneHeight + footerHeight;
    layout->panel = make<UxWindow>(UxRect{0, 0, contentWidth, height}, UxWindowStyle::Borderless);
    layout->content = make<UxView>(UxRect{0, 0, contentWidth, height});
    const auto& content = layout->content;
    content->setTranslatesAutoresizingMaskIntoConstraints(true);

    builder.header(*content, height);
    layout->recurrenceTabView = make<UxTabView>(UxRect{0, footerHeight, contentWidth, paneHeight});
    layout->recurrenceTabView->setTranslatesAutoresizingMaskIntoConstraints(true);
    layout->recurrenceTabView->setAutoresizingMask(WidthSizable | HeightSizable);
    content->addSubview(layout->recurrenceTabView);
    for (auto& [identifier, view] : std::vector<std::pair<std::string, Ref<UxView>>>{{"daily", builder.dailyPane()},
             {"weekly", builder.weeklyPane()}, {"monthly", builder.monthlyPane()}, {"yearly", builder.yearlyPane()},
             {"resizing", pane()}})
        layout->recurrenceTabView->addTabViewItem(item(identifier, view));
    builder.footer(*content);
    layout->panel->setContentView(content);
    return layout;
}

double RecInspectorLayout::setNotice(const std::optional<std::string>& text)
{
    // Measured before the text changes, so that replacing one notice with another answers just the
    // difference: 16 when it grows from 16 to 32 high.
    const double before = headerHeight(*this);
    notice->setStringValue(text.value_or(""));
    notice->setHidden(!text);
    const double after = headerHeight(*this);
    // The tab view stretches with the content, so its height is saved before the resize and set
    // again at the end.
    const double tabHeight = recurrenceTabView->frame().height;
    const auto size = content->frame().size();
    content->setFrameSize({size.width, size.height + after - before});
    const double height = content->bounds().height;
    Placer placer(*content, height);
    if (text)
        placer.place(notice, margin, headerTop, {contentWidth - 2 * margin, notice->intrinsicContentSize().height});
    // The row's top is the header's height less the row and the 12 below it: 48 − 34 = 14 without
    // a notice, 72 − 34 = 38 under one 16 high.
    placer.row({frequencyLabel, recurrenceFrequency}, margin, after - rowHeight - 12);
    recurrenceTabView->setFrame({0, footerHeight, content->bounds().width, tabHeight});
    return after - before;
}

}
