#pragma once

#include "basework/UxBorrowed.h"
#include "basework/UxObject.h"
#include "basework/UxOptions.h"

#include <map>

namespace dayloom {

class UxView;
class UxLayoutConstraint;

/// Vertical values grow downwards, flipped or not; leading and trailing ones grow in the reading direction.
enum class UxLayoutAttribute {
    NotAnAttribute = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
    Leading = 5,
    Trailing = 6,
    Width = 7,
    Height = 8,
    CenterX = 9,
    CenterY = 10,
    LastBaseline = 11,
    FirstBaseline = 12,
};

enum class UxLayoutRelation { LessThanOrEqual = -1, Equal = 0, GreaterThanOrEqual = 1 };

enum class UxLayoutOrientation { Horizontal, Vertical };

/// From 1 to 1000, strictly ordered: one constraint outweighs any number of weaker ones.
using UxLayoutPriority = float;
inline constexpr UxLayoutPriority UxLayoutPriorityRequired = 1000;
inline constexpr UxLayoutPriority UxLayoutPriorityDefaultHigh = 750;
inline constexpr UxLayoutPriority UxLayoutPriorityWindowSizeStayPut = 500;
inline constexpr UxLayoutPriority UxLayoutPriorityDefaultLow = 250;
inline constexpr UxLayoutPriority UxLayoutPriorityFittingSizeCompression = 50;

/// Each option aligns all views of a visual format on the attribute of the same name.
enum class UxLayoutFormatOptions {
    None = 0,
    AlignAllLeft = 1 << 1,
    AlignAllRight = 1 << 2,
    AlignAllTop = 1 << 3,
    AlignAllBottom = 1 << 4,
    AlignAllLeading = 1 << 5,
    AlignAllTrailing = 1 << 6,
    AlignAllCenterX = 1 << 9,
    AlignAllCenterY = 1 << 10,
    AlignAllLastBaseline = 1 << 11,
    AlignAllFirstBaseline = 1 << 12,
};
template<>
inline constexpr bool UxIsOptionSet<UxLayoutFormatOptions> = true;

using UxLayoutConstraints = std::vector<Ref<UxLayoutConstraint>>;
using UxLayoutMetrics = std::map<std::string, double, std::less<>>;
using UxLayoutViews = std::map<std::string, Borrowed<UxView>, std::less<>>;

/// first.attribute (relation) second.attribute × multiplier + constant, between alignment rectangles.
/// A constraint has effect while it is installed on a view that contains both its items; that view keeps it alive.
/// It is uninstalled when an item leaves, and may be installed again.
class UxLayoutConstraint : public UxObject {
public:
    /// Constraints come from a pool that keeps those made together side by side.
    static void* operator new(std::size_t size);
    static void operator delete(void* constraint, std::size_t size);

    /// Without a second item the first is related to the constant alone.
    void init(Borrowed<UxView> firstItem, UxLayoutAttribute firstAttribute, UxLayoutRelation relation,
        Borrowed<UxView> secondItem, UxLayoutAttribute secondAttribute, double multiplier = 1, double constant = 0,
        UxLayoutPriority priority = UxLayoutPriorityRequired);

    /// The constraints of a format such as "H:|-(margin)-[label]-[field(>=40@750)]|", not yet installed.
    /// A malformed format, or a name that is not given, is a programming error.
    static UxLayoutConstraints constraintsWithVisualFormat(std::string_view format, UxLayoutFormatOptions options,
        const UxLayoutMetrics& metrics, const UxLayoutViews& views);

    static void activateConstraints(const UxLayoutConstraints& constraints);
    static void deactivateConstraints(const UxLayoutConstraints& constraints);

    bool isActive() const { return _container; }
    /// Installs the constraint on the nearest view that contains both items, or uninstalls it.
    void setActive(bool active);

    Ref<UxView> firstItem() const { return _firstItem.lock(); }
    UxLayoutAttribute firstAttribute() const { return _firstAttribute; }
    UxLayoutRelation relation() const { return _relation; }
    Ref<UxView> secondItem() const { return _secondItem.lock(); }
    UxLayoutAttribute secondAttribute() const { return _secondAttribute; }
    double multiplier() const { return _multiplier; }

    double constant() const { return _constant; }
    void setConstant(double constant);
    UxLayoutPriority priority() const { return _priority; }
    void setPriority(UxLayoutPriority priority);

    std::string description() const;

private:
    friend class LayoutEngine;

    Weak<UxView> _firstItem;
    Weak<UxView> _secondItem;
    // From here to the end, what the solver is told of; layout passes fetch it ahead.
    UxLayoutAttribute _firstAttribute{};
    UxLayoutAttribute _secondAttribute{};
    UxLayoutRelation _relation{};
    UxLayoutPriority _priority = UxLayoutPriorityRequired;
    double _multiplier = 1;
    double _constant = 0;

    // While the constraint is installed, its container keeps the items alive.
    UxView* _container = nullptr;
    UxView* _installedItems[2]{};
    int _marker = -1;
    bool _isStale = false;
};

/// One attribute of one view, to make constraints from. They are not yet installed.
struct UxLayoutAnchor {
    using Constraint = Ref<UxLayoutConstraint>;

    Constraint constraintEqualTo(
        UxLayoutAnchor other, double constant = 0, UxLayoutPriority priority = UxLayoutPriorityRequired) const;
    Constraint constraintGreaterThanOrEqualTo(
        UxLayoutAnchor other, double constant = 0, UxLayoutPriority priority = UxLayoutPriorityRequired) const;
    Constraint constraintLessThanOrEqualTo(
        UxLayoutAnchor other, double constant = 0, UxLayoutPriority priority = UxLayoutPriorityRequired) const;

    Constraint constraintEqualToConstant(double constant, UxLayoutPriority priority = UxLayoutPriorityRequired) const;
    Constraint constraintGreaterThanOrEqualToConstant(
        double constant, UxLayoutPriority priority = UxLayoutPriorityRequired) const;
    Constraint constraintLessThanOrEqualToConstant(
        double constant, UxLayoutPriority priority = UxLayoutPriorityRequired) const;

    UxView* view = nullptr;
    UxLayoutAttribute attribute = UxLayoutAttribute::NotAnAttribute;
};

}
