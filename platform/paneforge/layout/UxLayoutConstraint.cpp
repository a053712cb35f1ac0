/*
 * Builds layout constraints and passes their changes on to LayoutEngine. The anchor methods all
 * end in one helper that makes a constraint with multiplier 1, not yet active; activating it
 * installs it through the engine. Later changes of constant or priority are stored first and then
 * announced to the engine, but only if the value differs.
 */
#include "paneforge/layout/UxLayoutConstraint.h"

#include "basework/UxClassName.h"
#include "basework/UxFormat.h"
#include "paneforge/layout/BlockPool.h"
#include "paneforge/layout/LayoutEnginePrivate.h"
#include "paneforge/views/UxView.h"

namespace dayloom {
namespace {

// The names are indexed by the attribute's number, so their order must follow the enum. An item
// that no longer exists prints as (gone).
std::string describe(const Ref<UxView>& item, UxLayoutAttribute attribute)
{
    static constexpr const char* names[] = {"", "left", "right", "top", "bottom", "leading", "trailing", "width",
        "height", "centerX", "centerY", "lastBaseline", "firstBaseline"};
    return stringWithFormat("%@.%@", item ? UxClassName(*item) : "(gone)", names[static_cast<int>(attribute)]);
}

Ref<UxLayoutConstraint> relate(
    UxLayoutAnchor first, UxLayoutRelation relation, UxLayoutAnchor second, double constant, UxLayoutPriority priority)
{
    return make<UxLayoutConstraint>(
        first.view, first.attribute, relation, second.view, second.attribute, 1, constant, priority);
}

}

void* UxLayoutConstraint::operator new(std::size_t size)
{
    return BlockPool::allocate(size);
}

void UxLayoutConstraint::operator delete(void* constraint, std::size_t size)
{
    BlockPool::deallocate(constraint, size);
}

void UxLayoutConstraint::init(Borrowed<UxView> firstItem, UxLayoutAttribute firstAttribute, UxLayoutRelation relation,
    Borrowed<UxView> secondItem, UxLayoutAttribute secondAttribute, double multiplier, double constant,
    UxLayoutPriority priority)
{
    UxAssert(firstItem, "A layout constraint needs a first item");
    _firstItem = refTo(firstItem.get());
    _firstAttribute = firstAttribute;
    _relation = relation;
    _secondItem = refTo(secondItem.get());
    // Without a second item its attribute is dropped too, whatever was passed, so description can
    // tell from the attribute alone that there is no second side.
    _secondAttribute = secondItem ? secondAttribute : UxLayoutAttribute::NotAnAttribute;
    _multiplier = multiplier;
    _constant = constant;
    _priority = priority;
}

void UxLayoutConstraint::activateConstraints(const UxLayoutConstraints& constraints)
{
    for (const auto& constraint : constraints)
        constraint->setActive(true);
}

void UxLayoutConstraint::deactivateConstraints(const UxLayoutConstraints& constraints)
{
    // The list may be a view's own, which shrinks on the way.
    for (const auto& constraint : UxLayoutConstraints(constraints))
        constraint->setActive(false);
}

void UxLayoutConstraint::setActive(bool active)
{
    // Only installing is guarded by isActive; switching off goes to the engine each time, also for
    // a constraint that is not installed.
    if (!active)
        LayoutEngine::uninstall(*this);
    else if (!isActive())
        LayoutEngine::install(*this, nullptr);
}

void UxLayoutConstraint::setConstant(double constant)
{
    if (std::exchange(_constant, constant) != constant)
        LayoutEngine::invalidate(*this);
}

void UxLayoutConstraint::setPriority(UxLayoutPriority priority)
{
    if (std::exchange(_priority, priority) != priority)
        LayoutEngine::invalidate(*this);
}

// The relation counts from -1, hence the + 1 into the table. A full result reads like A.left >=
// B.right * 1 + 8 @750, and one without a second item like A.width == 100 @1000.
std::string UxLayoutConstraint::description() const
{
    static constexpr const char* relations[] = {"<=", "==", ">="};
    const auto second = _secondAttribute == UxLayoutAttribute::NotAnAttribute
        ? ""
        : stringWithFormat("%@ * %g + ", describe(secondItem(), _secondAttribute), _multiplier);
    return stringWithFormat("%@ %@ %@%g @%g", describe(firstItem(), _firstAttribute),
        relations[static_cast<int>(_relation) + 1], second, _constant, double(_priority));
}

Ref<UxLayoutConstraint> UxLayoutAnchor::constraintEqualTo(
    UxLayoutAnchor other, double constant, UxLayoutPriority priority) const
{
    return relate(*this, UxLayoutRelation::Equal, other, constant, priority);
}

Ref<UxLayoutConstraint> UxLayoutAnchor::constraintGreaterThanOrEqualTo(
    UxLayoutAnchor other, double constant, UxLayoutPriority priority) const
{
    return relate(*this, UxLayoutRelation::GreaterThanOrEqual, other, constant, priority);
}

// The constant is added to the other side: between two right edges, a constant of -20 keeps this
// one at least 20 short of the other.
Ref<UxLayoutConstraint> UxLayoutAnchor::constraintLessThanOrEqualTo(
    UxLayoutAnchor other, double constant, UxLayoutPriority priority) const
{
    return relate(*this, UxLayoutRelation::LessThanOrEqual, other, constant, priority);
}

Ref<UxLayoutConstraint> UxLayoutAnchor::constraintEqualToConstant(double constant, UxLayoutPriority priority) const
{
    // The empty anchor has no view, so init relates the first item to the constant alone.
    return constraintEqualTo({}, constant, priority);
}

Ref<UxLayoutConstraint> UxLayoutAnchor::constraintGreaterThanOrEqualToConstant(
    double constant, UxLayoutPriority priority) const
{
    return constraintGreaterThanOrEqualTo({}, constant, priority);
}

Ref<UxLayoutConstraint> UxLayoutAnchor::constraintLessThanOrEqualToConstant(
    double constant, UxLayoutPriority priority) const
{
    return constraintLessThanOrEqualTo({}, constant, priority);
}

}
