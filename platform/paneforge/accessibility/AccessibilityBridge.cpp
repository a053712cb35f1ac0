/*
 * Presents the application's own accessibility elements to Qt, so that a screen reader can walk
 * from a window's widget down to views, cells and drawn parts. Qt asks a factory for the window's
 * interface; those beneath it come from accessibleInterfaceFor, which keeps one interface per
 * living element in a shared registry. An interface holds only a weak reference and asks the
 * element anew for its content, so nothing has to be kept in step. In the other direction, focus
 * changes and notifications from elements become Qt events. The registry has no lock, so all of
 * this belongs on one thread.
 */
#include "paneforge/accessibility/AccessibilityBridgePrivate.h"

#include "paneforge/controls/MenuWidgetPrivate.h"
#include "paneforge/text/UxTokenAttachmentCell.h"
#include "paneforge/windows/QtPrivate.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QAccessibleWidget>
#include <QWindow>
#include <unordered_map>

namespace dayloom {
namespace {

using Attribute = UxAccessibilityAttribute;
using Role = UxAccessibilityRole;

// Empty when the attribute holds another type, so a missing value and one of an unexpected type
// look the same to callers.
template<class T>
std::optional<T> valueOf(UxAccessibilityElement& element, Attribute attribute)
{
    auto value = element.accessibilityAttributeValue(attribute);
    auto* wanted = std::get_if<T>(&value);
    return wanted ? std::optional(std::move(*wanted)) : std::nullopt;
}

// Strings pass through, numbers are written out, and true and false become "1" and "0". Any other
// type gives an empty string. The checked state below relies on the "1".
QString textOf(UxAccessibilityElement& element, Attribute attribute)
{
    const auto value = element.accessibilityAttributeValue(attribute);
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    if (const auto* number = std::get_if<int>(&value))
        return QString::number(*number);
    if (const auto* truth = std::get_if<bool>(&value))
        return QString::number(*truth ? 1 : 0);
    return {};
}

QAccessible::Role toQt(Role role)
{
    switch (role) {
    case Role::Unknown: return QAccessible::Client;
    case Role::Window: return QAccessible::Window;
    case Role::Group:
    case Role::RadioGroup: return QAccessible::Grouping;
    case Role::ScrollArea: return QAccessible::Pane;
    case Role::StaticText: return QAccessible::StaticText;
    case Role::TextField:
    case Role::TextArea:
    case Role::DateField: return QAccessible::EditableText;
    case Role::Link: return QAccessible::Link;
    case Role::Image: return QAccessible::Graphic;
    case Role::Button: return QAccessible::Button;
    case Role::CheckBox: return QAccessible::CheckBox;
    case Role::RadioButton: return QAccessible::RadioButton;
    case Role::PopUpButton: return QAccessible::ButtonMenu;
    case Role::ComboBox: return QAccessible::ComboBox;
    case Role::Slider: return QAccessible::Slider;
    case Role::BusyIndicator: return QAccessible::ProgressBar;
    case Role::List: return QAccessible::List;
    case Role::Table:
    case Role::Grid: return QAccessible::Table;
    case Role::Row: return QAccessible::Row;
    case Role::Cell: return QAccessible::Cell;
    }
    // Reached only by a value outside the enumerators, which is then treated like Unknown.
    return QAccessible::Client;
}

// These names are also the way back: doAction() finds an action by comparing its name with the one
// given here. Two actions with the same name could not be told apart.
QString toQt(UxAccessibilityAction action)
{
    switch (action) {
    case UxAccessibilityAction::Press: return QAccessibleActionInterface::pressAction();
    case UxAccessibilityAction::ShowMenu: return QAccessibleActionInterface::showMenuAction();
    case UxAccessibilityAction::Increment: return QAccessibleActionInterface::increaseAction();
    case UxAccessibilityAction::Decrement: return QAccessibleActionInterface::decreaseAction();
    case UxAccessibilityAction::ShowAlternateUI: return QStringLiteral("showAlternateUI");
    case UxAccessibilityAction::ShowDefaultUI: return QStringLiteral("showDefaultUI");
    }
    return {};
}

// Decides which optional interfaces an element offers: having the number is what makes it a table,
// a cell or a bar.
bool hasNumber(UxAccessibilityElement& element, Attribute attribute)
{
    return valueOf<int>(element, attribute).has_value();
}

/// The child interfaces of an element, or of a window.
QAccessibleInterface* childAmong(const UxAccessibilityElements& children, int index)
{
    return index >= 0 && index < static_cast<int>(children.size()) ? accessibleInterfaceFor(children[index]) : nullptr;
}

// Defined after ElementInterface, because its dynamic_cast needs the complete type.
int indexAmong(const UxAccessibilityElements& children, const QAccessibleInterface* child);

// Looks one level down, and the first child whose frame contains the point wins, so the order of
// the children matters where frames overlap. Frames are converted first, since Qt asks in its own
// screen coordinates.
QAccessibleInterface* childAtAmong(const UxAccessibilityElements& children, int x, int y)
{
    for (const auto& child : children) {
        if (toQtScreen(child->accessibilityFrame()).contains(x, y))
            return accessibleInterfaceFor(child);
    }
    return nullptr;
}

/// The element that speaks for the window's first responder, unless that is the window. A responder may name a part
/// of itself, such as the selected row of a table.
Ref<UxAccessibilityElement> focusedElementOf(UxWindow& window)
{
    const auto responder = window.firstResponder();
    // The responder's choice may be an element that is ignored, so the nearest ancestor that is
    // not ignored stands for it. If that climb ends at the window, the result is null, which
    // callers read as the window itself having the focus.
    const auto focused = UxAccessibilityUnignoredAncestor(
        responder.get() == &window ? nullptr : responder->accessibilityFocusedUIElement());
    return focused.get() == &window ? nullptr : focused;
}

bool isText(Role role)
{
    return role == Role::StaticText || role == Role::TextField || role == Role::TextArea || role == Role::DateField;
}

/// Whether the element's value is text that it shows, and that a reader can read as such.
bool showsValueAsText(Role role)
{
    // A pop-up's value can be read as text, but it is not in isText(), so it is never named after
    // a placeholder.
    return isText(role) || role == Role::PopUpButton;
}

/// An element of ours: a view, a cell or a part that is only drawn.
class ElementInterface : public QAccessibleInterface,
                         public QAccessibleActionInterface,
                         public QAccessibleTableInterface,
                         public QAccessibleTableCellInterface,
                         public QAccessibleTextInterface,
                         public QAccessibleValueInterface {
public:
    explicit ElementInterface(const Ref<UxAccessibilityElement>& element)
        : _element(element)
    {
    }

    // Null once the element is gone. The interface may outlive it, so the methods take this strong
    // reference first, which also keeps the element alive while they run, and give an empty answer
    // without it.
    Ref<UxAccessibilityElement> element() const { return _element.lock(); }

    bool isValid() const override { return !_element.expired(); }
    // Elements are not given to Qt as objects, so Qt cannot find their interfaces by object; the
    // registry does that instead.
    QObject* object() const override { return nullptr; }

    QWindow* window() const override
    {
        const auto element = this->element();
        const auto window = element ? valueOf<Ref<UxAccessibilityElement>>(*element, Attribute::Window) : std::nullopt;
        // The attribute holds a general element, so it is cast to a window before its widget is
        // asked. The handle is null while the widget has no native window.
        const auto shown = window ? as<UxWindow>(*window) : nullptr;
        return shown ? shown->privateData().widget().windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        const auto element = this->element();
        const auto parent = element ? element->accessibilityParent() : nullptr;
        // A window is represented by its widget's interface, so the climb passes from elements to
        // Qt's widgets here.
        if (const auto window = as<UxWindow>(parent))
            return QAccessible::queryAccessibleInterface(&window->privateData().widget());
        return parent ? accessibleInterfaceFor(parent) : nullptr;
    }

    QAccessibleInterface* child(int index) const override
    {
        const auto element = this->element();
        // child(), childCount() and indexOfChild() all rely on the element's own indexed methods
        // and must agree, or a reader that goes down and up again ends elsewhere.
        const auto child = element ? element->accessibilityChildAtIndex(index) : nullptr;
        return child ? accessibleInterfaceFor(child) : nullptr;
    }

    int childCount() const override
    {
        const auto element = this->element();
        return element ? element->accessibilityChildCount() : 0;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto element = this->element();
        // An interface that is not for one of our elements, such as a window's or a menu's, gives
        // -1.
        const auto* interface = dynamic_cast<const ElementInterface*>(child);
        const auto wanted = interface ? interface->element() : nullptr;
        return element && wanted ? element->accessibilityIndexOfChild(*wanted) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override { return childAtAmong(_children(), x, y); }

    QString text(QAccessible::Text kind) const override
    {
        const auto element = this->element();
        if (!element)
            return {};
        switch (kind) {
        case QAccessible::Name: {
            // A token is called what it says; a picture in it, such as an invitee's reply, only describes it.
            if (dynamic_cast<const UxTokenAttachmentCell*>(element.get()))
                return textOf(*element, Attribute::Title);
            // A label that the element was given names it before what it shows, such as the arrow of a button.
            auto name = textOf(*element, Attribute::Description);
            // Each step runs only while the name is still empty. A button with the description
            // "Next month" and the title ">" is called "Next month"; without the description it
            // would be called ">".
            if (name.isEmpty())
                name = textOf(*element, Attribute::Title);
            // A label and an unlabelled pop-up are called what they show, and an empty-looking field what it
            // asks for.
            const auto role = element->accessibilityRole();
            if (name.isEmpty() && (role == Role::StaticText || role == Role::PopUpButton))
                name = textOf(*element, Attribute::Value);
            // The value of a field is left out of its name. One that holds "Ann" with the
            // placeholder "Your name", and has no description or title, is named "Your name" and
            // has the value "Ann".
            if (name.isEmpty() && isText(role))
                name = textOf(*element, Attribute::Placeholder);
            return name;
        }
        case QAccessible::Description: {
            auto help = textOf(*element, Attribute::Help);
            // The other half of the token's naming: its description was passed over for the name,
            // so it is told here unless there is a help text.
            if (help.isEmpty() && dynamic_cast<const UxTokenAttachmentCell*>(element.get()))
                help = textOf(*element, Attribute::Description);
            return help;
        }
        case QAccessible::Value: return textOf(*element, Attribute::Value);
        default: return {};
        }
    }

    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const auto element = this->element();
        return element ? toQtScreen(element->accessibilityFrame()) : QRect();
    }

    QAccessible::Role role() const override
    {
        const auto element = this->element();
        return element ? toQt(element->accessibilityRole()) : QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto element = this->element();
        if (!element) {
            state.invalid = true;
            return state;
        }
        // An element that does not say whether it is enabled counts as enabled.
        state.disabled = !valueOf<bool>(*element, Attribute::Enabled).value_or(true);
        // One element has the keyboard: the one that speaks for the key window's first responder. A field that is
        // being edited has handed the keyboard to its editor, which speaks through the field; a window in the
        // background keeps its first responder for later.
        const auto window =
            as<UxWindow>(valueOf<Ref<UxAccessibilityElement>>(*element, Attribute::Window).value_or(nullptr));
        // Compared with the resolved element rather than the first responder itself, so that a
        // table's selected row can be focused in place of the table. This is the same source as
        // the window's focusChild(), which keeps the two in agreement.
        state.focused = window && window->isKeyWindow() && focusedElementOf(*window) == element;
        const auto selected = valueOf<bool>(*element, Attribute::Selected);
        // Merely having the attribute makes an element selectable: false gives selectable but not
        // selected, and no value gives neither.
        state.selectable = selected.has_value();
        state.selected = selected.value_or(false);
        // What a closed pop-up or a hidden view holds is not on the screen, wherever its frame says it is.
        const auto view = as<UxView>(element);
        // An empty frame also counts as invisible. The test for hidden ancestors applies to views
        // alone; cells and drawn parts are judged by their frame and window.
        state.invisible = element->accessibilityFrame().isEmpty() || (window && !window->isVisible())
            || (view && view->isHiddenOrHasHiddenAncestor());
        const auto role = element->accessibilityRole();
        if (role == Role::CheckBox || role == Role::RadioButton) {
            state.checkable = true;
            // textOf() turns both true and the number 1 into "1". Any other number, or no value,
            // leaves the box unchecked.
            state.checked = textOf(*element, Attribute::Value) == "1";
        }
        state.editable = role == Role::TextField || role == Role::TextArea || role == Role::DateField;
        state.multiLine = role == Role::TextArea;
        return state;
    }

    // The class inherits every optional interface, but offers one only if the element supports it
    // at this moment. The casts matter: the result is a void*, and each base lies at its own place
    // in the object, so a plain `this` would be read as the wrong type.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const auto element = this->element();
        if (!element)
            return nullptr;
        switch (type) {
        case QAccessible::ActionInterface:
            // Without actions a reader is not told that it could do something here.
            return element->accessibilityActionNames().empty() ? nullptr
                                                               : static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::TableInterface:
            // Both counts are needed, since a reader walks the table by row and column. table()
            // below also uses this answer to recognise the table above a cell.
            return hasNumber(*element, Attribute::RowCount) && hasNumber(*element, Attribute::ColumnCount)
                ? static_cast<QAccessibleTableInterface*>(this)
                : nullptr;
        case QAccessible::TextInterface:
            return showsValueAsText(element->accessibilityRole()) ? static_cast<QAccessibleTextInterface*>(this)
                                                                  : nullptr;
        case QAccessible::TableCellInterface:
            // The pair that cellAt() searches by, so a cell that offers this interface can also be
            // found from its table.
            return hasNumber(*element, Attribute::RowIndex) && hasNumber(*element, Attribute::ColumnIndex)
                ? static_cast<QAccessibleTableCellInterface*>(this)
                : nullptr;
        // A bar that shows how far some work is.
        case QAccessible::ValueInterface:
            // A busy indicator without a number has no progress to tell, so it offers no value.
            return element->accessibilityRole() == Role::BusyIndicator && hasNumber(*element, Attribute::Value)
                ? static_cast<QAccessibleValueInterface*>(this)
                : nullptr;
        default: return nullptr;
        }
    }

    // Actions.
    QStringList actionNames() const override
    {
        QStringList names;
        if (const auto element = this->element()) {
            for (const auto action : element->accessibilityActionNames())
                names << toQt(action);
        }
        return names;
    }

    void doAction(const QString& name) override
    {
        const auto element = this->element();
        if (!element)
            return;
        // Goes through the actions that the element offers now, so a name that is unknown or no
        // longer offered does nothing.
        for (const auto action : element->accessibilityActionNames()) {
            if (toQt(action) == name) {
                element->accessibilityPerformAction(action);
                // Stops at once, because the action may have changed the element and what it
                // offers.
                return;
            }
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // How far a bar is filled; a screen reader does not change it.
    QVariant currentValue() const override { return _number(Attribute::Value); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return _number(Attribute::MaxValue); }
    QVariant minimumValue() const override { return _number(Attribute::MinValue); }
    QVariant minimumStepSize() const override { return 1; }

    // A grid or table; its cells are its children, or those of its rows.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int columnCount() const override { return _number(Attribute::ColumnCount); }
    int rowCount() const override { return _number(Attribute::RowCount); }

    // Searches by the indexes that the cells report, not by their position among the children, so
    // gaps and a different order do no harm. A child without indexes never matches, because an
    // empty optional is not equal to any number. The result is null when no cell reports the pair.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        for (const auto& cell : _cells()) {
            if (valueOf<int>(*cell, Attribute::RowIndex) == row
                && valueOf<int>(*cell, Attribute::ColumnIndex) == column)
                return accessibleInterfaceFor(cell);
        }
        return nullptr;
    }

    int selectedCellCount() const override { return static_cast<int>(_selectedCells().size()); }

    // Comes from the element's selected children; the row and column selections below always
    // report nothing, so this is where a reader learns of a selection in a table.
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const auto& cell : _selectedCells())
            cells << accessibleInterfaceFor(cell);
        return cells;
    }

    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // A cell of a grid or table.
    bool isSelected() const override
    {
        const auto element = this->element();
        return element && valueOf<bool>(*element, Attribute::Selected).value_or(false);
    }

    int columnIndex() const override { return _number(Attribute::ColumnIndex); }
    int rowIndex() const override { return _number(Attribute::RowIndex); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }

    QAccessibleInterface* table() const override
    {
        // Climbs past rows and other containers to the nearest interface that offers a table, and
        // gives null if the top is reached first.
        for (auto* above = parent(); above; above = above->parent()) {
            if (above->tableInterface())
                return above;
        }
        return nullptr;
    }

    // Text, which assistive technology reads but does not change through here.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // mid() takes a length, hence the subtraction: offsets 1 and 4 of "Lisbon" give mid(1, 3),
        // which is "isb". An end past the text is cut off there. The offsets count QString's
        // UTF-16 units, as characterCount() does.
        return text(QAccessible::Value).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Value).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    UxAccessibilityElements _children() const
    {
        const auto element = this->element();
        return element ? element->accessibilityChildren() : UxAccessibilityElements();
    }

    int _number(Attribute attribute) const
    {
        const auto element = this->element();
        return element ? valueOf<int>(*element, attribute).value_or(0) : 0;
    }

    UxAccessibilityElements _cells() const
    {
        UxAccessibilityElements cells;
        // Rows are replaced by their children, and any other child is taken as a cell itself. A
        // grid with direct cells and a table with rows thus look the same to cellAt(). A row's own
        // indexes are never looked at.
        for (const auto& child : _children()) {
            if (child->accessibilityRole() == Role::Row)
                std::ranges::move(child->accessibilityChildren(), std::back_inserter(cells));
            else
                cells.push_back(child);
        }
        return cells;
    }

    UxAccessibilityElements _selectedCells() const
    {
        const auto element = this->element();
        return element ? valueOf<UxAccessibilityElements>(*element, Attribute::SelectedChildren)
                             .value_or(UxAccessibilityElements())
                       : UxAccessibilityElements();
    }

    // Weak, because Qt keeps the interface for as long as it is registered, and that must not keep
    // a closed view alive.
    Weak<UxAccessibilityElement> _element;
};

int indexAmong(const UxAccessibilityElements& children, const QAccessibleInterface* child)
{
    const auto* element = dynamic_cast<const ElementInterface*>(child);
    const auto wanted = element ? element->element() : nullptr;
    const auto found = std::ranges::find(children, wanted);
    // An interface whose element is gone has nothing to search for. The test of `wanted` keeps it
    // from matching a null entry among the children.
    return wanted && found != children.end() ? static_cast<int>(found - children.begin()) : -1;
}

/// A window of ours: one widget whose children are the elements of its views, and the menu open over it.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(WindowWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Window)
    {
    }

    QAccessibleInterface* child(int index) const override
    {
        const auto children = _children();
        // The open menu comes after the elements. With three elements and a menu, childCount() is
        // 4, child(3) is the menu and indexOfChild() gives 3 for it. The three methods have to
        // keep to this order. Without a menu, this index gives null.
        if (index == static_cast<int>(children.size()))
            return _openMenu();
        return childAmong(children, index);
    }
    int childCount() const override { return static_cast<int>(_children().size()) + (_openMenu() ? 1 : 0); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto children = _children();
        // Comparing pointers is enough, because Qt returns the same interface for the same menu
        // each time.
        if (child && child == _openMenu())
            return static_cast<int>(children.size());
        return indexAmong(children, child);
    }
    QAccessibleInterface* childAt(int x, int y) const override { return childAtAmong(_children(), x, y); }

    QAccessibleInterface* focusChild() const override
    {
        // Gives the focused element itself, however deep it lies, not the direct child that
        // contains it. Null means that the window has the focus.
        const auto window = _window();
        const auto focused = window ? focusedElementOf(*window) : nullptr;
        return focused ? accessibleInterfaceFor(focused) : nullptr;
    }

    /// The window itself has the keyboard only while it is key and none of its elements has it.
    QAccessible::State state() const override
    {
        auto state = QAccessibleWidget::state();
        const auto window = _window();
        // Replaces what Qt worked out for the widget, since the first responder decides here.
        // Without the last test, the window and one of its elements would both claim the focus.
        state.focused = window && window->isKeyWindow() && !focusedElementOf(*window);
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto window = _window();
        // The name comes from our window; anything else, or a widget that shows no window, is left
        // to Qt.
        if (kind == QAccessible::Name && window)
            return QString::fromStdString(window->title());
        return QAccessibleWidget::text(kind);
    }

private:
    // The cast holds because interfaceForWidget() makes this interface for a WindowWidget only.
    Ref<UxWindow> _window() const { return static_cast<WindowWidget*>(widget())->shownWindow(); }

    /// Qt lists no pop-up among the application's windows, so a reader finds an open menu beneath the window that
    /// it belongs to.
    QAccessibleInterface* _openMenu() const
    {
        auto* menu = MenuWidget::outermost();
        const auto* handle = widget()->isWindow() ? widget()->windowHandle() : nullptr;
        // The transient parent ties the menu to a single window. Without that test each open
        // window would list the same menu as its child. A widget that is not a top-level window
        // has no handle here and so lists none.
        if (!menu || !menu->isVisible() || !handle || !menu->windowHandle()
            || menu->windowHandle()->transientParent() != handle)
            return nullptr;
        return QAccessible::queryAccessibleInterface(menu);
    }

    UxAccessibilityElements _children() const
    {
        const auto window = _window();
        return window ? window->accessibilityChildren() : UxAccessibilityElements();
    }
};

// Qt asks this for objects of any kind. Null means that it is not ours, and Qt goes on to its
// other factories.
QAccessibleInterface* interfaceForWidget(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<WindowWidget*>(object);
    return widget ? new WindowInterface(widget) : nullptr;
}

/// The interface of each element that Qt has been shown, so that an element keeps one identity.
struct Registry {
    struct Entry {
        Weak<UxAccessibilityElement> element;
        QAccessible::Id id;
    };

    /// Forgets the elements that are gone, once the registry has doubled since the last time.
    void prune()
    {
        // Keeps the cost low by waiting for growth. The first pass happens when 64 entries are
        // there; if 40 of them remain, the next waits for 2 * 40 + 64 = 144.
        if (entries.size() < 2 * sizeAfterPruning + 64)
            return;
        std::erase_if(entries, [](const auto& entry) {
            if (!entry.second.element.expired())
                return false;
            // The interface is registered with Qt, so it has to be deleted through its id;
            // dropping the entry alone would leave it behind.
            QAccessible::deleteAccessibleInterface(entry.second.id);
            return true;
        });
        sizeAfterPruning = entries.size();
    }

    // Keyed by bare address, which may be used again after an element is released.
    // knownInterfaceFor() therefore checks the weak reference before it believes an entry.
    std::unordered_map<const UxAccessibilityElement*, Entry> entries;
    std::size_t sizeAfterPruning = 0;
};

Registry& registry()
{
    static Registry shared;
    return shared;
}

QAccessibleInterface* knownInterfaceFor(const UxAccessibilityElement* element)
{
    auto& entries = registry().entries;
    const auto found = entries.find(element);
    if (found == entries.end())
        return nullptr;
    // The address matched, but only a living element behind the weak reference proves that it is
    // still the same one. A released element locks to null, which never equals the address asked
    // for.
    if (found->second.element.lock().get() == element)
        return QAccessible::accessibleInterface(found->second.id);
    // Another element lives where a released one did.
    QAccessible::deleteAccessibleInterface(found->second.id);
    // Removed together with its interface, so that accessibleInterfaceFor() can register a new one
    // under this address.
    entries.erase(found);
    return nullptr;
}

}

void installAccessibilityBridge()
{
    // The static makes later calls do nothing. The first has to come before Qt is asked about a
    // window, because Qt keeps the interface it made then, and that would be its own for a plain
    // widget.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceForWidget);
        return true;
    }();
    (void)installed;
}

void announceAccessibilityFocus(UxWindow& window)
{
    // Without a reader there is nobody to tell, and no interface is made.
    if (!QAccessible::isActive())
        return;
    if (const auto focused = focusedElementOf(window)) {
        // Makes the interface if Qt has not seen the element yet, unlike the notifications below,
        // because a reader has to be able to follow the focus anywhere. If the window itself has
        // the focus, nothing is sent from here.
        QAccessibleEvent event(accessibleInterfaceFor(focused), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// The one place where interfaces for elements are made, so that asking twice gives the same one.
// The result belongs to Qt and must not be deleted by the caller. A null element gives null.
QAccessibleInterface* accessibleInterfaceFor(const Ref<UxAccessibilityElement>& element)
{
    if (!element)
        return nullptr;
    if (auto* known = knownInterfaceFor(element.get()))
        return known;
    // A window never enters the registry; Qt keeps the interface of its widget.
    if (const auto window = as<UxWindow>(element))
        return QAccessible::queryAccessibleInterface(&window->privateData().widget());
    auto& shared = registry();
    // Before the new entry is added, so the pass looks at older entries only. The new element is
    // held by the caller and could not be pruned anyway.
    shared.prune();
    auto* interface = new ElementInterface(element);
    // Registering hands the interface to Qt and gives the id by which it is found and deleted
    // later.
    shared.entries[element.get()] = {element, QAccessible::registerAccessibleInterface(interface)};
    return interface;
}

void UxAccessibilityPostNotification(
    const Ref<UxAccessibilityElement>& element, UxAccessibilityNotification notification)
{
    if (!element || !QAccessible::isActive())
        return;
    // An element that Qt was never shown is unknown to any reader, so its changes are dropped
    // rather than filling the registry with interfaces nobody asked for. A window can always be
    // reached through its widget.
    auto* interface = as<UxWindow>(element) ? accessibleInterfaceFor(element) : knownInterfaceFor(element.get());
    if (!interface)
        return;
    const auto type = [&] {
        switch (notification) {
        case UxAccessibilityNotification::TitleChanged: return QAccessible::NameChanged;
        case UxAccessibilityNotification::ValueChanged: return QAccessible::ValueChanged;
        case UxAccessibilityNotification::SelectedChildrenChanged: return QAccessible::SelectionWithin;
        case UxAccessibilityNotification::LayoutChanged: return QAccessible::ObjectReorder;
        case UxAccessibilityNotification::FocusedUIElementChanged: return QAccessible::Focus;
        }
        // A notification outside the enumerators is sent as a change of the children, like
        // LayoutChanged.
        return QAccessible::ObjectReorder;
    }();
    // Qt has an event class of its own for this type, which carries the new value. The text is
    // read here, so the element must already hold its new value when it posts the notification.
    if (type == QAccessible::ValueChanged) {
        QAccessibleValueChangeEvent event(interface, interface->text(QAccessible::Value));
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(interface, type);
    QAccessible::updateAccessibility(&event);
}

void UxAccessibilityPostNotification(const Ref<UxAccessibilityElement>& element,
    UxAccessibilityNotification notification, const UxAccessibilityElements& changedElements)
{
    // The container is told first, then each changed element with the same notification. Those
    // that are null or that Qt has not seen are skipped one by one.
    UxAccessibilityPostNotification(element, notification);
    for (const auto& changed : changedElements)
        UxAccessibilityPostNotification(changed, notification);
}

}
