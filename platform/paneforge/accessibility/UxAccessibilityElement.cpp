/*
 * Holds the fallback answers for elements of the accessibility tree, and the typed shortcuts over
 * them. Role, parent, children, frame and text are all read through the virtual
 * `accessibilityAttributeValue`, so a subclass that answers an attribute there also changes the
 * shortcut that reads it, and hit testing with it. Children lead downward in hit tests, parents
 * lead upward to the window. Ignored elements are skipped by the two free functions, one climbing
 * to an ancestor, the other putting children in place.
 */
#include "paneforge/accessibility/UxAccessibilityElement.h"

#include "basework/UxFormat.h"

#include <algorithm>
#include <ranges>

namespace dayloom {
namespace {

using Attribute = UxAccessibilityAttribute;

// A value of another type, no value included, becomes a default `T`: a null element, an empty list
// or text, a zero point, the role `Unknown`. Callers therefore can't tell a missing value from an
// empty one.
template<class T>
T valueOf(UxAccessibilityElement& element, Attribute attribute)
{
    auto value = element.accessibilityAttributeValue(attribute);
    auto* wanted = std::get_if<T>(&value);
    return wanted ? std::move(*wanted) : T{};
}

}

bool UxAccessibilityElement::accessibilityIsIgnored() const
{
    return false;
}

std::vector<Attribute> UxAccessibilityElement::accessibilityAttributeNames() const
{
    using enum UxAccessibilityAttribute;
    // Help, Focused, Position, Size, Parent and Children are listed although the base has no value
    // for them; a subclass has to answer them.
    return {Role, RoleDescription, Help, Enabled, Focused, Position, Size, Parent, Window, TopLevelUIElement, Children};
}

UxAccessibilityValue UxAccessibilityElement::accessibilityAttributeValue(Attribute attribute)
{
    switch (attribute) {
    case Attribute::Role: return UxAccessibilityRole::Unknown;
    // Asks for the role through the virtual call, so a subclass that overrides only Role gets the
    // matching description.
    case Attribute::RoleDescription: return UxAccessibilityRoleDescription(accessibilityRole());
    case Attribute::Enabled: return true;
    case Attribute::Window:
    case Attribute::TopLevelUIElement:
        // The question climbs from parent to parent until an override answers it itself, as a
        // window would have to; without a parent there is no value.
        if (const auto parent = accessibilityParent())
            return parent->accessibilityAttributeValue(attribute);
        return {};
    default: return {};
    }
}

bool UxAccessibilityElement::accessibilityIsAttributeSettable(Attribute) const
{
    return false;
}

bool UxAccessibilityElement::accessibilitySetValue(const UxAccessibilityValue&, Attribute)
{
    return false;
}

std::vector<UxAccessibilityAction> UxAccessibilityElement::accessibilityActionNames() const
{
    return {};
}

std::string UxAccessibilityElement::accessibilityActionDescription(UxAccessibilityAction action) const
{
    static constexpr const char* descriptions[] = {
        textKey("press"), textKey("show menu"), textKey("increment"), textKey("decrement")};
    return localizedString(descriptions[static_cast<int>(action)]);
}

bool UxAccessibilityElement::accessibilityPerformAction(UxAccessibilityAction)
{
    return false;
}

// Goes down by the frames of the children, not by this element's own frame. Walking backwards lets
// the later of two overlapping children win, and the first one that contains the point decides
// alone: its siblings are not tried after it.
Ref<UxAccessibilityElement> UxAccessibilityElement::accessibilityHitTest(UxPoint point)
{
    const auto children = accessibilityChildren();
    for (const auto& child : children | std::views::reverse) {
        if (child->accessibilityFrame().contains(point))
            return child->accessibilityHitTest(point);
    }
    // No child holds the point, so this element answers, or its nearest ancestor that is not
    // ignored; null if the climb runs out of parents.
    return UxAccessibilityUnignoredAncestor(refTo(this));
}

Ref<UxAccessibilityElement> UxAccessibilityElement::accessibilityFocusedUIElement()
{
    return UxAccessibilityUnignoredAncestor(refTo(this));
}

UxAccessibilityElements UxAccessibilityElement::accessibilitySharedFocusElements()
{
    return {};
}

std::string UxAccessibilityElement::accessibilityText(Attribute attribute)
{
    return valueOf<std::string>(*this, attribute);
}

UxAccessibilityRole UxAccessibilityElement::accessibilityRole()
{
    return valueOf<UxAccessibilityRole>(*this, Attribute::Role);
}

Ref<UxAccessibilityElement> UxAccessibilityElement::accessibilityParent()
{
    return valueOf<Ref<UxAccessibilityElement>>(*this, Attribute::Parent);
}

UxAccessibilityElements UxAccessibilityElement::accessibilityChildren()
{
    return valueOf<UxAccessibilityElements>(*this, Attribute::Children);
}

int UxAccessibilityElement::accessibilityChildCount()
{
    return static_cast<int>(accessibilityChildren().size());
}

Ref<UxAccessibilityElement> UxAccessibilityElement::accessibilityChildAtIndex(int index)
{
    const auto children = accessibilityChildren();
    // `std::ssize` is signed, so a negative index is not turned into a huge unsigned one in the
    // comparison.
    return index >= 0 && index < std::ssize(children) ? children[index] : nullptr;
}

int UxAccessibilityElement::accessibilityIndexOfChild(const UxAccessibilityElement& child)
{
    const auto children = accessibilityChildren();
    // Compares addresses, so only the very same object counts as the child.
    const auto found = std::ranges::find_if(children, [&](const auto& element) { return element.get() == &child; });
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

UxRect UxAccessibilityElement::accessibilityFrame()
{
    // A missing position or size counts as zero, which gives an empty frame or one at the origin.
    return UxRect::at(valueOf<UxPoint>(*this, Attribute::Position), valueOf<UxSize>(*this, Attribute::Size));
}

Ref<UxAccessibilityElement> UxAccessibilityUnignoredAncestor(Ref<UxAccessibilityElement> element)
{
    while (element && element->accessibilityIsIgnored())
        element = element->accessibilityParent();
    return element;
}

UxAccessibilityElements UxAccessibilityUnignoredChildren(const UxAccessibilityElements& elements)
{
    UxAccessibilityElements result;
    // Keeps the order: A, an ignored B with children C and D, then E gives A, C, D, E. One level
    // is opened; C and D go in as B gives them, without being asked whether they are ignored.
    for (const auto& element : elements) {
        if (element->accessibilityIsIgnored())
            std::ranges::move(element->accessibilityChildren(), std::back_inserter(result));
        else
            result.push_back(element);
    }
    return result;
}

std::string UxAccessibilityRoleDescription(UxAccessibilityRole role)
{
    static constexpr const char* descriptions[] = {textKey("unknown"), textKey("window"), textKey("group"),
        textKey("scroll area"), textKey("text"), textKey("text field"), textKey("text area"), textKey("date field"),
        textKey("link"), textKey("image"), textKey("button"), textKey("check box"), textKey("radio button"),
        textKey("radio group"), textKey("pop-up button"), textKey("combo box"), textKey("slider"),
        textKey("busy indicator"), textKey("list"), textKey("table"), textKey("grid"), textKey("row"), textKey("cell")};
    // Stops the build when a role is added without its text. It checks the count only, so the
    // texts must also follow the order of the enum.
    static_assert(std::size(descriptions) == static_cast<int>(UxAccessibilityRole::Cell) + 1);
    return localizedString(descriptions[static_cast<int>(role)]);
}

}
