#pragma once

#include "Dayloom/Pendraview/PnUILayoutItem.h"
#include "paneforge/drawing/UxColor.h"

namespace dayloom {

class PnUIGadget;
class PnUIGadgetContainerView;

// The keys of a container's spacing: above its first displayed item, below its last, and between neighbours.
inline constexpr std::string_view PnUIGadgetContainerTopSpacing = "topSpacing";
inline constexpr std::string_view PnUIGadgetContainerTopSpacingExpanded = "topSpacingExpanded";
inline constexpr std::string_view PnUIGadgetContainerBottomSpacing = "bottomSpacing";
inline constexpr std::string_view PnUIGadgetContainerBottomSpacingExpanded = "bottomSpacingExpanded";
/// In either state, when the last displayed item is the last of the whole inspector.
inline constexpr std::string_view PnUIGadgetContainerBottomSpacingLast = "bottomSpacingLast";
inline constexpr std::string_view PnUIGadgetContainerBetweenSpacing = "betweenSpacing";
inline constexpr std::string_view PnUIGadgetContainerBetweenSpacingExpanded = "betweenSpacingExpanded";

template<class Item>
concept PnUIIsMadeWithViewController = requires(Item& item, Ref<PnViewController> controller)
{
    item.init(controller);
};

/// The interior node of an inspector's tree. It stacks the views of those of its items that display, with dividers
/// above and below. As a section it opens on a click or a key, and closes the others.
class PnUIGadgetContainer : public PnUILayoutItem {
public:
    /// Is given the inspected event or reminder, which may be null.
    using Condition = std::function<bool(const Ref<PnCalendarItem>& item)>;
    using DescendantBlock = std::function<void(const Ref<PnUILayoutItem>& item, bool& stop)>;
    using Completion = std::function<void()>;

    /// Space after a row, kept only while its condition holds. A plain value record.
    struct ConditionalSpacing {
        double spacing = 0;
        /// Empty for always.
        Condition condition;
    };

    void init(const Ref<PnViewController>& viewController, bool isTopLevel = false);
    /// A container that never opens or closes.
    static Ref<PnUIGadgetContainer> fixedContainer(const Ref<PnViewController>& viewController);
    /// The condition that always holds.
    static bool always(const Ref<PnCalendarItem>&) { return true; }

    // The tree

    /// An item that is already there keeps its place.
    void addSubitem(const Ref<PnUILayoutItem>& item);
    void addSubitems(const Items& items);
    template<class... Classes>
    void addSubitemsByClasses()
    {
        static_assert((PnUIIsMadeWithViewController<Classes> && ...),
            "Classes used as subitems of a PnUIGadgetContainer must have init(viewController)");
        (addSubitem(make<Classes>(viewController())), ...);
    }
    void removeSubitem(const Ref<PnUILayoutItem>& item);
    void removeSubitems(const Items& items);
    static Ref<PnUIGadgetContainer> enclosingGadgetContainerForLayoutItem(const PnUILayoutItem& item);

    void enumerateSubitemsUsingBlock(const SubitemBlock& block) const override;
    void enumerateSubcontainersUsingBlock(const SubitemBlock& block) const;
    /// Each item after those inside it; stopping ends only the level at which it happens.
    void enumerateAllDescendantsDepthFirstUsingBlock(const DescendantBlock& block) const;
    void enumerateAllDescendantsBreadthFirstUsingBlock(const DescendantBlock& block) const;
    void enumerateCurrentlyDisplayedItemsWithNeighborsUsingBlock(
        const std::function<void(const Ref<PnUILayoutItem>& item, const Ref<PnUILayoutItem>& previous,
            const Ref<PnUILayoutItem>& next)>& block) const;

    /// Asks each item whether it displays.
    void updateGadgetVisibility();
    const Items& currentlyDisplayedItems() const { return _displayedItems; }
    /// The last displayed gadget or expanded section.
    Ref<PnUILayoutItem> lastVisibleGadget() const;

    /// The neighbours of a displayed item may lie in the next or the previous top-level container.
    bool itemIsAdjacentlyBelowExpandedContainer(const PnUILayoutItem& item) const;
    bool itemIsAdjacentlyBelowVisibleDividerLine(const PnUILayoutItem& item) const;
    bool itemIsAdjacentToExpandedContainer(const PnUILayoutItem& item) const;

    // Spacing and dividers

    /// The expanded spacings become 0.
    void setSpacing(double top, double bottom, double between);
    void setSpacing(
        double top, double topExpanded, double bottom, double bottomExpanded, double between, double betweenExpanded);
    /// Replaces a top or bottom spacing for as long as the condition holds.
    void setConditionalSpacing(double spacing, std::string_view key, Condition condition);
    /// Replaces the spacing between these two items, in this order.
    void setSpacingBetween(double spacing, const PnUILayoutItem& topSubitem, const PnUILayoutItem& bottomSubitem,
        Condition condition = {});
    double getSpacingForKey(std::string_view key) const;
    /// Without conditions; 0 for a key that is not set.
    double metric(std::string_view key) const;
    const UxLayoutMetrics& metrics() const { return _metrics; }
    const std::map<std::string, ConditionalSpacing, std::less<>>& conditionalMetrics() const
    {
        return _conditionalMetrics;
    }
    /// By the `uuid` of the upper and of the lower item.
    const std::map<std::pair<std::string, std::string>, ConditionalSpacing>& spacingOverrides() const
    {
        return _spacingOverrides;
    }

    /// Makes all constraints of the container's view anew.
    void updateConstraints();
    void updateConstraintsIncludingSubtree();
    /// Null until an item has been displayed.
    const Ref<UxLayoutConstraint>& topConstraint() const { return _topConstraint; }
    const Ref<UxLayoutConstraint>& bottomConstraint() const { return _bottomConstraint; }

    bool shouldDrawTopDivider() const;
    bool shouldDrawBottomDivider() const;
    void updateDividers();
    /// Gives the container a ground of its own, in place of the faint one that shows while it is expanded.
    void configureWithBackgroundColor(const UxColor& color);
    const Ref<UxView>& topDivider() const { return _topDivider; }
    const Ref<UxView>& bottomDivider() const { return _bottomDivider; }
    const Ref<UxView>& backgroundView() const { return _backgroundView; }

    // Opening and closing

    bool isExpanded() const override { return _isExpanded; }
    void setExpanded(bool expanded) override { setExpanded(expanded, false); }
    void setExpanded(bool expanded, bool updateFirstResponder);
    /// The completion is not called when nothing changes, nor when another section's animation carries this one's.
    void setExpandedWithCompletionBlock(bool expanded, const Completion& completion);
    /// Acts as a click does.
    void toggleIsExpanded() { mouseUpInContainerView(nullptr); }
    bool isExpansionAllowed() const;
    /// Closes the sections of this container and of the others in its ring. The item may be null.
    void collapseAllSubitemsExceptItem(const PnUILayoutItem* item);
    bool isAnimating() const;
    bool subItemsAreAnimating() const;
    void animationDidFinish(const PnUIGadgetContainerAnimation& animation) override;

    // The pointer and the keyboard

    void mouseUpInContainerView(const UxEvent* event);
    /// Space or Return on the container's view; answers whether the section opened.
    bool containerViewDidReceiveOpenEvent();
    void containerViewBecameFirstResponder();
    void containerViewResignedFirstResponder();
    void firstResponderChanged(const Ref<UxResponder>& responder);
    void subitemWantsFirstResponder();
    void subitemDidBecomeFirstResponder();
    bool hasKeyboardFocus() const { return _activeKeyboardHover; }
    void setActiveKeyboardHover(bool hover) override;

    Ref<UxView> firstKeyView() const override;
    Ref<UxView> lastKeyView() const override;
    Ref<UxView> firstValidKeyView() const;
    bool makeFirstValidKeyViewFirstResponder();
    void calculateKeyViewLoop();
    /// Logs the chain of key views from the first responder on.
    void printKeyViewLoop() const;

    Ref<UxView> view() const override;
    bool shouldDisplay() const override;
    void setObject(const Ref<PnObject>& object) override;
    bool updateWithDiff(const PnChangeSummary* changes) override;
    bool isContainer() const override { return true; }
    bool isEditable() const override;
    bool needsExpansion() const override;
    bool wantsAnimationSuppression() const override;
    void updateScrollState() override;
    double preferredWidth() const override;
    Items subItems() const override { return _subitems; }
    void setNeedsUpdateConstraints(bool needs) override;
    std::vector<std::string> claimedPboardTypes() const override;
    bool performDragOperation(const UxDraggingInfo& info) override;
    void savePendingChanges() override;

    /// The items are not told when the container opens or closes.
    bool doNotPassdownExpandedState() const { return _doNotPassdownExpandedState; }
    void setDoNotPassdownExpandedState(bool doNotPassdown) { _doNotPassdownExpandedState = doNotPassdown; }
    /// The container never opens or closes.
    bool ignoresMouseEvents() const { return _ignoresMouseEvents; }
    void setIgnoresMouseEvents(bool ignores) { _ignoresMouseEvents = ignores; }
    /// While collapsed, the container is one stop for Tab. Setting it computes the key-view loop again.
    bool canBecomeKey() const { return _canBecomeKey; }
    void setCanBecomeKey(bool canBecomeKey);
    bool selectsFirstKeyViewOnClick() const { return _selectsFirstKeyViewOnClick; }
    void setSelectsFirstKeyViewOnClick(bool selects) { _selectsFirstKeyViewOnClick = selects; }
    /// The section's name for assistive technology.
    const std::string& accessibilityDescription() const { return _accessibilityDescription; }
    void setAccessibilityDescription(std::string description) { _accessibilityDescription = std::move(description); }
    /// Gets the keyboard when the container opens. Held weakly.
    Ref<PnUIGadget> firstGadget() const { return _firstGadget.lock(); }
    void setFirstGadget(Weak<PnUIGadget> gadget) { _firstGadget = std::move(gadget); }

    /// The ring of top-level containers, from the top down: each is the previous of the one below it, and Tab goes
    /// from each to the next and from the last back to the first. Held weakly.
    static void linkTopLevelContainers(const std::vector<Ref<PnUIGadgetContainer>>& containers);
    Ref<PnUIGadgetContainer> nextContainer() const { return _nextContainer.lock(); }
    /// Null for the top one.
    Ref<PnUIGadgetContainer> previousContainer() const { return _previousContainer.lock(); }

    /// An empty condition means no divider. Setting one shows or hides the dividers at once.
    const Condition& shouldDisplayDividerAboveBlock() const { return _shouldDisplayDividerAboveBlock; }
    void setShouldDisplayDividerAboveBlock(Condition condition);
    const Condition& shouldDisplayDividerBelowBlock() const { return _shouldDisplayDividerBelowBlock; }
    void setShouldDisplayDividerBelowBlock(Condition condition);
    const Condition& shouldDisplayDividerExpandedAboveBlock() const { return _shouldDisplayDividerExpandedAboveBlock; }
    void setShouldDisplayDividerExpandedAboveBlock(Condition condition);

    /// These three are kept for the host.
    bool isTopLevelContainer() const { return _isTopLevelContainer; }
    void setIsTopLevelContainer(bool isTopLevel) { _isTopLevelContainer = isTopLevel; }
    bool isHovered() const { return _isHovered; }
    void setIsHovered(bool isHovered) { _isHovered = isHovered; }
    double maximumHeightBeforeScrolling() const { return _maximumHeightBeforeScrolling; }
    void setMaximumHeightBeforeScrolling(double height) { _maximumHeightBeforeScrolling = height; }

private:
    Ref<PnUIGadgetContainer> _containerAbove(const PnUILayoutItem& item) const;
    bool _holds(const Condition& condition) const;
    void _addFormat(std::string_view format, const UxLayoutViews& views, const UxLayoutMetrics& metrics = {});
    void _addDecorationConstraints();
    void _addTopAndBottomConstraints();
    double _spacingBetween(const PnUILayoutItem& topItem, const PnUILayoutItem& bottomItem) const;
    void _addHorizontalConstraints(const PnUILayoutItem& item);
    void _subItemDidSetExpandedState(const PnUIGadgetContainer& subItem, bool isAnimated, const Completion& completion);
    bool _isOneKeyView() const;

    Items _subitems;
    Items _displayedItems;
    Ref<PnUIGadgetContainerView> _containerView;
    Ref<UxView> _topDivider;
    Ref<UxView> _bottomDivider;
    Ref<UxView> _backgroundView;
    std::optional<UxColor> _backgroundColor;

    UxLayoutMetrics _metrics;
    std::map<std::string, ConditionalSpacing, std::less<>> _conditionalMetrics;
    std::map<std::pair<std::string, std::string>, ConditionalSpacing> _spacingOverrides;
    Ref<UxLayoutConstraint> _topConstraint;
    Ref<UxLayoutConstraint> _bottomConstraint;

    bool _isExpanded = false;
    bool _activeKeyboardHover = false;
    bool _doNotPassdownExpandedState = false;
    bool _ignoresMouseEvents = false;
    bool _canBecomeKey = false;
    bool _selectsFirstKeyViewOnClick = false;
    std::string _accessibilityDescription;
    Weak<PnUIGadget> _firstGadget;
    Weak<PnUIGadgetContainer> _nextContainer;
    Weak<PnUIGadgetContainer> _previousContainer;
    Condition _shouldDisplayDividerAboveBlock;
    Condition _shouldDisplayDividerBelowBlock;
    Condition _shouldDisplayDividerExpandedAboveBlock = always;
    bool _isTopLevelContainer = false;
    bool _isHovered = false;
    double _maximumHeightBeforeScrolling = 0;
};

}
