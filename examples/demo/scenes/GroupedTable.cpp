/*
 * Shows two ways to group a table: flat items gathered by a property they share, and groups that
 * bring their own item arrays. The items answer to string keys, through which the controller
 * groups them and the cells get their titles, so the key names here must match those passed to the
 * controller. A text field narrows the first table by giving the controller all items again with a
 * new filter, then reloading and restoring the selection.
 */
#include "Dayloom/panels/GroupedTableViewController.h"
#include "Scene.h"
#include "paneforge/controls/UxTableColumn.h"
#include "paneforge/text/UxTextField.h"

namespace dayloom::demo {
namespace {

/// A reminder or a calendar of the host, with the list or account it belongs to.
struct Entry : UxObject, UxKeyValueCoding {
    std::optional<UxValue> valueForKey(std::string_view key) const override
    {
        if (key == "title")
            return title;
        // An empty list is answered as no value rather than as an empty string, so an entry
        // without a list differs from one whose list has a name.
        if (key == "list" && !list.empty())
            return list;
        return std::nullopt;
    }

    std::string title;
    std::string list;
};

/// An account and its calendars; the ones that take new calendars end with a row for adding one.
struct Account : UxObject, UxKeyValueCoding {
    std::optional<UxValue> valueForKey(std::string_view key) const override
    {
        if (key == "title")
            return title;
        if (key == "calendars")
            return calendars;
        if (key == "takesNewCalendars")
            return takesNewCalendars;
        return std::nullopt;
    }

    std::string title;
    UxValue::Array calendars;
    bool takesNewCalendars = false;
};

UxValue entry(std::string title, std::string list = {})
{
    auto made = make<Entry>();
    made->title = std::move(title);
    made->list = std::move(list);
    return made;
}

/// The host's cells for the rows that the controller lays out.
struct Rows : GroupedTableViewController {
    Ref<UxView> tableViewViewForTableColumn(UxTableView&, UxTableColumn&, int row) override
    {
        // Summary and blank rows are dealt with before objectAtRow is asked, as their text comes
        // from the table itself and not from an entry.
        if (isSummaryRow(row))
            return UxTextField::labelWithString(summary, UxFont::boldSystemFontOfSize(13));
        if (isBlankRow(row))
            return UxTextField::labelWithString("Add Calendar…", {}, UxColor::tertiaryLabelColor());
        // A group may be an object with a title or a bare value such as the list name "Errands". A
        // bare value has no title to give, so it is shown itself.
        const auto title = objectAtRow(row).valueForKeyPath("title").value_or(objectAtRow(row));
        if (isGroupRow(row)) {
            return UxTextField::labelWithString(
                title.description(), UxFont::boldSystemFontOfSize(11), UxColor::secondaryLabelColor());
        }
        return UxTextField::labelWithString(title.description());
    }

    std::string summary;
};

Ref<UxTableView> tableFor(const Ref<Rows>& rows)
{
    const auto table = make<UxTableView>();
    table->addTableColumn(make<UxTableColumn>("title"));
    table->tableColumns().front()->setFillsTable(true);
    table->setRowHeight(20);
    // The same controller serves as data source and delegate, and both are set before the reload
    // that needs them.
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->reloadData();
    table->addConstraint(table->widthAnchor().constraintEqualToConstant(240));
    return table;
}

/// Narrows the reminders to those whose title holds what is typed.
struct Filter : UxObject, UxTextFieldDelegate {
    void controlTextDidChange(const UxTextNotification&) override
    {
        const auto text = lowercased(field->stringValue());
        // The rows move under the selection, which follows its items rather than its row numbers.
        const auto selected = rows->selectedItemsInTableView(*table);
        // Starts from the full set each time, so deleting a letter can bring rows back.
        rows->setItems(all);
        // Matches anywhere in the title and ignores case: "the" keeps five of the seven reminders,
        // and an empty field keeps all of them, since find returns 0 for an empty string.
        rows->updateItemFilter([text](const UxValue& item, std::size_t, bool&) {
            return lowercased(item.valueForKey("title")->description()).find(text) != std::string::npos;
        });
        table->reloadData();
        table->selectRowIndexes(rows->rowsOfObjects(selected));
    }

    Ref<UxTextField> field;
    Ref<Rows> rows;
    Ref<UxTableView> table;
    std::vector<UxValue> all;
};

const Scene groupedTable("grouped-table", [](Stage& stage) {
    const auto reminders = stage.keep(make<Rows>());
    reminders->summary = "All Reminders";
    reminders->setShowsSummaryRow(true, true);
    reminders->setItems({entry("Buy stamps", "Errands"), entry("Water the ferns", "Home"),
        entry("Return the drill", "Errands"), entry("Call the dentist"), entry("Book the ferry", "Travel"),
        entry("Renew passport", "Travel"), entry("Fix the gate", "Home")});
    reminders->setItemPropertyForGroup("list", "", {{"self"}}, {{"title"}});
    const auto reminderTable = tableFor(reminders);

    const auto filter = stage.keep(make<Filter>());
    filter->field = make<UxTextField>();
    filter->field->setPlaceholderString("Filter");
    filter->field->setDelegate(filter);
    filter->rows = reminders;
    filter->table = reminderTable;
    // Taken before anything is typed, while the controller still holds every reminder.
    filter->all = reminders->items();

    const auto calendars = stage.keep(make<Rows>());
    const auto account = [](std::string title, UxValue::Array calendars, bool takesNew) {
        auto made = make<Account>();
        made->title = std::move(title);
        made->calendars = std::move(calendars);
        made->takesNewCalendars = takesNew;
        return UxValue(made);
    };
    // The keys are named before the groups come in, so the controller knows where to find each
    // account's items when they arrive.
    calendars->setGroupPropertyForItemArray("calendars", "takesNewCalendars", {{"title"}}, {{"title"}});
    calendars->updateGroups({account("On My Computer", {entry("Home"), entry("Birthdays")}, true),
        account("Work", {entry("Team"), entry("Releases"), entry("Rooms")}, true),
        account("Subscriptions", {entry("Holidays")}, false)});
    const auto calendarTable = tableFor(calendars);
    calendarTable->selectRowIndexes({2});

    stage.showRows({{"Filter", filter->field}, {"By list", reminderTable}, {"By account", calendarTable}}, 240);
});

}
}
