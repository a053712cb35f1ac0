#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxGeometry.h"

#include <variant>

namespace dayloom {

class UxAccessibilityElement;
using UxAccessibilityElements = std::vector<Ref<UxAccessibilityElement>>;

enum class UxAccessibilityRole {
    Unknown,
    Window,
    Group,
    ScrollArea,
    StaticText,
    TextField,
    TextArea,
    DateField,
    Link,
    Image,
    Button,
    CheckBox,
    RadioButton,
    RadioGroup,
    PopUpButton,
    ComboBox,
    Slider,
    BusyIndicator,
    List,
    Table,
    Grid,
    Row,
    Cell,
};

/// Each attribute's comment gives the type of its value.
enum class UxAccessibilityAttribute {
    Role, ///< `UxAccessibilityRole`
    RoleDescription, ///< text
    Title, ///< text that the element shows
    Description, ///< text that names an element which shows none
    Help, ///< text
    Placeholder, ///< text
    Value, ///< text, truth or number
    Enabled, ///< truth
    Focused, ///< truth
    Selected, ///< truth
    Position, ///< the lower left corner on the screen
    Size, ///< a size
    Parent, ///< an element
    Window, ///< an element
    TopLevelUIElement, ///< an element
    Children, ///< elements
    SelectedChildren, ///< elements
    RowCount, ///< number
    ColumnCount, ///< number
    OrderedByRow, ///< truth
    RowIndex, ///< number, of a cell in its grid or table
    ColumnIndex, ///< number, of a cell in its grid or table
    MinValue, ///< number, the least value of a bar
    MaxValue, ///< number, the most value of a bar
};

enum class UxAccessibilityAction {
    Press,
    ShowMenu,
    Increment,
    Decrement,
    /// Shows the controls that appear only on demand (`UxAccessibilityContainsTransientUI`).
    ShowAlternateUI,
    /// Hides them again.
    ShowDefaultUI,
};

/// What changed in an element, for assistive technology that follows it.
enum class UxAccessibilityNotification {
    TitleChanged,
    ValueChanged,
    SelectedChildrenChanged,
    /// Children came or went, or moved.
    LayoutChanged,
    FocusedUIElementChanged,
};

/// The first alternative stands for no value.
using UxAccessibilityValue = std::variant<std::monostate, bool, int, std::string, UxAccessibilityRole, UxPoint, UxSize,
    Ref<UxAccessibilityElement>, UxAccessibilityElements>;

/// What assistive technology sees of a view, a cell, a window or a part that is only drawn.
/// Subclasses override the attributes they know better and pass the others to their base.
class UxAccessibilityElement : public UxObject {
public:
    /// An ignored element is left out, and its children take its place.
    virtual bool accessibilityIsIgnored() const;

    virtual std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const;
    virtual UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute);
    virtual bool accessibilityIsAttributeSettable(UxAccessibilityAttribute attribute) const;
    /// Answers whether the value was taken.
    virtual bool accessibilitySetValue(const UxAccessibilityValue& value, UxAccessibilityAttribute attribute);

    virtual std::vector<UxAccessibilityAction> accessibilityActionNames() const;
    virtual std::string accessibilityActionDescription(UxAccessibilityAction action) const;
    /// Answers whether the action was carried out.
    virtual bool accessibilityPerformAction(UxAccessibilityAction action);

    /// The deepest element at the screen point that is not ignored.
    virtual Ref<UxAccessibilityElement> accessibilityHitTest(UxPoint point);
    /// The element to announce while this one has the keyboard.
    virtual Ref<UxAccessibilityElement> accessibilityFocusedUIElement();
    /// Elements that the keyboard steers too while this one has it, such as a list of suggestions.
    virtual UxAccessibilityElements accessibilitySharedFocusElements();

    /// The value of a text attribute; empty when there is none.
    std::string accessibilityText(UxAccessibilityAttribute attribute);
    UxAccessibilityRole accessibilityRole();
    Ref<UxAccessibilityElement> accessibilityParent();
    UxAccessibilityElements accessibilityChildren();
    /// How many children assistive technology walks, the one at a place among them, and the place of one; as
    /// `accessibilityChildren` gives them, unless an element that makes its children only as they are needed, such as
    /// a long table, makes just the one asked for.
    virtual int accessibilityChildCount();
    virtual Ref<UxAccessibilityElement> accessibilityChildAtIndex(int index);
    /// -1 for an element that is not a child.
    virtual int accessibilityIndexOfChild(const UxAccessibilityElement& child);
    /// On the screen.
    UxRect accessibilityFrame();
};

/// The element, or its nearest ancestor that is not ignored.
Ref<UxAccessibilityElement> UxAccessibilityUnignoredAncestor(Ref<UxAccessibilityElement> element);
/// The elements, with each ignored one replaced by its children.
UxAccessibilityElements UxAccessibilityUnignoredChildren(const UxAccessibilityElements& elements);
/// Tells assistive technology of a change; costs nothing while none is listening.
void UxAccessibilityPostNotification(
    const Ref<UxAccessibilityElement>& element, UxAccessibilityNotification notification);
/// The same, for a change that brought the elements into view or took them out of it.
void UxAccessibilityPostNotification(const Ref<UxAccessibilityElement>& element,
    UxAccessibilityNotification notification, const UxAccessibilityElements& changedElements);
/// The usual name of the role in the user's language.
std::string UxAccessibilityRoleDescription(UxAccessibilityRole role);

}
