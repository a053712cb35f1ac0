/*
 * Shows the toolkit's basic controls in one window, a row for each, in ordinary and special states
 * such as disabled, empty or truncated. Small functions build the views, and the scene at the end
 * puts them into captioned rows. Two of them also take the stage, because the token field's
 * delegate and the table's data source must live on after the function that makes them returns.
 */
#include "Scene.h"
#include "basework/UxClock.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxDatePicker.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "paneforge/controls/UxTableColumn.h"
#include "paneforge/controls/UxTableView.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/text/UxTokenField.h"
#include "paneforge/views/UxStackView.h"

namespace dayloom::demo {
namespace {

Ref<UxTextField> field(std::string text, std::string placeholder = {})
{
    auto field = make<UxTextField>();
    // Lets text that is longer than the field scroll inside it.
    field->cell()->setScrollable(true);
    field->setStringValue(std::move(text));
    field->setPlaceholderString(std::move(placeholder));
    return field;
}

Ref<UxTextField> styledLabel()
{
    UxAttributedString text("Bold, struck, a link, שלום and 日本語");
    // Ranges are a start and a length: {0, 4} is "Bold", {6, 6} is "struck" and {16, 4} is "link".
    // They all lie before the Hebrew and Japanese, so changing those words leaves them valid,
    // whereas changing the start of the text does not.
    text.addAttributes({.font = UxFont::boldSystemFontOfSize(13)}, {0, 4});
    text.addAttributes({.isStruckThrough = true}, {6, 6});
    text.addAttributes(
        {.foregroundColor = UxColor::linkColor(), .link = "https://example.org", .isUnderlined = true}, {16, 4});
    auto label = UxTextField::labelWithString({});
    label->setAttributedStringValue(text);
    label->setSelectable(true);
    return label;
}

Ref<UxTextField> longLabel(UxLineBreakMode mode)
{
    auto label = UxTextField::labelWithString("A text that is a good deal longer than the room that it has been given");
    label->cell()->setLineBreakMode(mode);
    // The sentence needs more than this width, so the mode decides whether it wraps or where it is
    // cut off.
    label->setPreferredMaxLayoutWidth(280);
    return label;
}

Ref<UxStackView> row(const std::vector<Ref<UxView>>& views)
{
    auto stack = UxStackView::stackViewWithViews(views);
    // Lines the controls up by their text rather than by their edges, as they may differ in
    // height.
    stack->setAlignment(UxLayoutAttribute::FirstBaseline);
    return stack;
}

Ref<UxView> buttons()
{
    const auto disabled = UxButton::buttonWithTitle("Disabled");
    disabled->setEnabled(false);
    return row({UxButton::buttonWithTitle(localizedString("Save")),
        UxButton::buttonWithTitle(localizedString("Cancel")), disabled});
}

Ref<UxView> checkboxes()
{
    const auto on = UxButton::checkboxWithTitle("All-day");
    on->setOn(true);
    const auto disabled = UxButton::checkboxWithTitle("Private");
    disabled->setEnabled(false);
    return row({on, UxButton::checkboxWithTitle(localizedString("Busy")), disabled});
}

Ref<UxView> popUp()
{
    const auto button = make<UxPopUpButton>();
    for (const auto* title : {"Work", "Home", "Family"})
        button->addItemWithTitle(title);
    button->selectItemAtIndex(1);
    return button;
}

Ref<UxView> segments()
{
    const auto control = make<UxSegmentedControl>();
    // The count comes first, because labels are set by index and need segments 0 to 2 to exist.
    control->setSegmentCount(3);
    // The first pair spells out its type so that the list's type can be deduced; the rest follow
    // it.
    for (const auto& [index, label] : {std::pair(0, "Day"), {1, "Week"}, {2, "Month"}})
        control->setLabel(label, index);
    control->setSelectedSegment(1);
    return control;
}

Ref<UxView> datePicker()
{
    const auto picker = make<UxDatePicker>();
    picker->setDatePickerStyle(UxDatePickerStyle::TextFieldAndStepper);
    picker->setDatePickerElements(UxDatePickerElementFlags::YearMonthDay | UxDatePickerElementFlags::HourMinute);
    picker->setDateValue(UxClock::now());
    return picker;
}

/// A name that a token shows.
struct Person : UxObject {
    void init(std::string name) { this->name = std::move(name); }
    std::string name;
};

// Tokens hold objects, and the field asks this delegate for the text to show. The cast's result is
// used at once, so the field's value must consist of Person objects.
struct People : UxObject, UxTokenFieldDelegate {
    std::optional<std::string> tokenFieldDisplayStringForRepresentedObject(
        UxTokenField&, const Ref<UxObject>& object) override
    {
        return as<Person>(object)->name;
    }
};

Ref<UxView> tokens(Stage& stage)
{
    const auto tokens = make<UxTokenField>();
    // The stage owns the delegate, as no other reference to it is kept here.
    tokens->setDelegate(stage.keep(make<People>()));
    tokens->setObjectValue({make<Person>("Ana Ruiz"), make<Person>("Bo Ek"), make<Person>("Chen Wei")});
    tokens->addConstraint(tokens->widthAnchor().constraintEqualToConstant(280));
    return tokens;
}

/// Three calendars, each with its kind.
struct Calendars : UxObject, UxTableViewDataSource, UxTableViewDelegate {
    int numberOfRowsInTableView(UxTableView&) override { return static_cast<int>(rows.size()); }
    UxTableValue tableViewObjectValue(UxTableView&, UxTableColumn& column, int row) override
    {
        // "name" picks the first half of the pair and any other identifier the second, so a third
        // column would repeat the kind until this is extended.
        const auto& [name, kind] = rows[static_cast<std::size_t>(row)];
        return std::string(column.identifier() == "name" ? name : kind);
    }
    Ref<UxView> tableViewViewForTableColumn(UxTableView& table, UxTableColumn& column, int row) override
    {
        // Takes its text from the data source method above, so the two cannot disagree. std::get
        // needs a string in the value, which that method returns for both columns.
        return UxTextField::labelWithString(std::get<std::string>(tableViewObjectValue(table, column, row)));
    }

    std::vector<std::pair<std::string, std::string>> rows{
        {"Work", "Shared"}, {"Home", "On this computer"}, {"Holidays", "Subscribed"}};
};

Ref<UxView> table(Stage& stage)
{
    // Kept by the stage because this one object serves the table as both data source and delegate,
    // and the local reference ends with the function.
    const auto calendars = stage.keep(make<Calendars>());
    const auto table = make<UxTableView>();
    for (const auto* identifier : {"name", "kind"}) {
        table->addTableColumn(make<UxTableColumn>(identifier));
        // back() is the column that was just added, so the width goes to the right one.
        table->tableColumns().back()->setWidth(130);
    }
    table->tableColumns().front()->setFillsTable(true);
    table->setRowHeight(20);
    table->setDataSource(calendars);
    table->setDelegate(calendars);
    // The data source and delegate must be set before the reload, and the rows loaded before one
    // is selected. Index 1 is "Home".
    table->reloadData();
    table->selectRowIndexes({1});
    // 72 by 280. The three rows of 20 take up 60 of the height, and the two columns of 130 start
    // out at 260 of the width; the first column is the one set to fill the table.
    table->addConstraints(
        {table->heightAnchor().constraintEqualToConstant(3 * 24), table->widthAnchor().constraintEqualToConstant(280)});
    return table;
}

Ref<UxView> spinner()
{
    const auto spinner = make<UxProgressIndicator>();
    spinner->setControlSize(UxControlSize::Small);
    spinner->startAnimation();
    return spinner;
}

const Scene controls("controls", [](Stage& stage) {
    const auto first = field("Lunch at noon");
    const auto disabled = field("Cannot be changed");
    disabled->setEnabled(false);
    stage.showRows({
        {"Buttons", buttons()},
        {"Check boxes", checkboxes()},
        {"Pop-up", popUp()},
        {"Segments", segments()},
        {"Date", datePicker()},
        {"Tokens", tokens(stage)},
        {"Table", table(stage)},
        {"Spinner", spinner()},
        {"Text field", first},
        {"Empty", field({}, "Placeholder")},
        {"Disabled", disabled},
        {"Styles", styledLabel()},
        {"Wrapping", longLabel(UxLineBreakMode::WordWrapping)},
        {"Truncated", longLabel(UxLineBreakMode::TruncatingTail)},
        {"In the middle", longLabel(UxLineBreakMode::TruncatingMiddle)},
    });
    // Comes after showRows, because the field has to be in a window before its text can be
    // selected for editing.
    first->selectText();
});

}
}
