#pragma once

#include "paneforge/views/UxView.h"
#include "pendra/PnChangeSummary.h"
#include "pendra/PnForward.h"

namespace dayloom {

class PnUIGadgetContainer;
struct PnUIGadgetContainerAnimation;
class PnViewController;

/// Content that holds to its height at the first of these resizes the window; at the second it gives way to it.
inline constexpr UxLayoutPriority PnUIPriorityAboveWindow = 510;
inline constexpr UxLayoutPriority PnUIPriorityBelowWindow = 490;

/// A node of an inspector's tree: a gadget or a container. Items are made with `make<Item>(viewController)`.
class PnUILayoutItem : public UxObject {
public:
    using Items = std::vector<Ref<PnUILayoutItem>>;
    using SubitemBlock = std::function<void(const Ref<PnUILayoutItem>& item, std::size_t index, bool& stop)>;

    void init(const Ref<PnViewController>& viewController);

    /// Null once the inspector has been released.
    Ref<PnViewController> viewController() const { return _viewController.lock(); }
    void setViewController(const Ref<PnViewController>& viewController) { _viewController = viewController; }
    Ref<PnUILayoutItem> parentItem() const { return _parentItem.lock(); }
    void setParentItem(const Ref<PnUILayoutItem>& parent) { _parentItem = parent; }
    /// The nearest container above the item.
    Ref<PnUIGadgetContainer> enclosingGadgetContainer() const;
    const std::string& uuid() const;

    /// The inspected object; each of the others is null unless the object is of that kind.
    Ref<PnObject> object() const;
    Ref<PnCalendarItem> item() const;
    Ref<PnEvent> event() const;
    Ref<PnReminder> reminder() const;
    Ref<PnCalendar> calendar() const;

    /// What the parent lays out.
    virtual Ref<UxView> view() const = 0;
    /// The item's inner scroll view, if it has one.
    virtual Ref<UxScrollView> scrollView() const;
    virtual bool shouldDisplay() const = 0;
    /// The inspector has been given a new object, or none.
    virtual void setObject(const Ref<PnObject>& object) = 0;
    /// Refreshes for the changes, or for everything when they are null. Answers whether anything appeared or went.
    virtual bool updateWithDiff(const PnChangeSummary* changes) = 0;

    virtual Ref<UxView> firstKeyView() const = 0;
    virtual Ref<UxView> lastKeyView() const = 0;
    virtual bool isEditable() const = 0;
    /// Whether the item can be used only while its container is expanded.
    virtual bool needsExpansion() const = 0;
    virtual bool isExpanded() const = 0;
    virtual void setExpanded(bool expanded) = 0;
    /// The inspector's body has begun or ceased to scroll.
    virtual void updateScrollState() = 0;

    virtual bool isContainer() const { return false; }
    virtual bool isScrolling() const { return false; }
    virtual bool wantsAnimationSuppression() const { return false; }
    virtual double preferredWidth() const { return 0; }
    virtual Items subItems() const { return {}; }
    virtual void enumerateSubitemsUsingBlock(const SubitemBlock&) const {}

    virtual Ref<UxView> getAlignmentLabelAndAddToSubviewsIfNeeded() { return nullptr; }
    virtual void setNeedsUpdateConstraints(bool needs);
    virtual UxSize intrinsicContentSize() const { return {UxViewNoIntrinsicMetric, UxViewNoIntrinsicMetric}; }
    /// Room beside the item's view, beyond the inspector's margins.
    virtual double horizontalInset() const { return 0; }
    /// Whether the view reaches the container's edges, margins or not.
    virtual bool shouldBeFullWidth() const { return false; }
    /// The container around the item has finished opening or closing.
    virtual void animationDidFinish(const PnUIGadgetContainerAnimation&) {}
    /// The keyboard has come to, or left, the collapsed container around the item.
    virtual void setActiveKeyboardHover(bool) {}

    /// The pasteboard types that the item takes as drops.
    virtual std::vector<std::string> claimedPboardTypes() const { return {}; }
    virtual bool performDragOperation(const UxDraggingInfo& info) = 0;
    /// Writes what the controls still hold into the object, before a commit.
    virtual void savePendingChanges() {}

protected:
    /// How strongly the item's view keeps to the height of its content.
    UxLayoutPriority verticalHuggingPriority() const;

private:
    Weak<PnViewController> _viewController;
    Weak<PnUILayoutItem> _parentItem;
    mutable std::string _uuid;
};

}
