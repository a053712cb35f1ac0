#pragma once

#include "Dayloom/Pendraview/PnUILayoutItem.h"
#include "Dayloom/PnUIInspectorContext.h"
#include "basework/dates/UxTimeZone.h"

namespace dayloom {

class PnUIGadget;

/// The view that a gadget puts its controls in. It passes the layout passes, the pointer and drops to the gadget.
class PnUIGadgetView : public UxView {
public:
    void init(const Ref<PnUIGadget>& gadget);

    Ref<PnUIGadget> gadget() const { return _gadget.lock(); }

    void updateConstraints() override;
    void layout() override;
    UxSize intrinsicContentSize() const override;
    void updateTrackingAreas() override;
    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
    UxDragOperation draggingEntered(const UxDraggingInfo& info) override;
    bool performDragOperation(const UxDraggingInfo& info) override;

private:
    Weak<PnUIGadget> _gadget;
    UxTrackingArea _trackingArea;
};

/// The base of every row of an inspector: it shows and edits one aspect of the inspected object.
/// A subclass names its change keys, fills its controls in `updateWithChanges`, and saves after each edit.
class PnUIGadget : public PnUILayoutItem, public PnUIGadgetContext {
public:
    /// Asks `claimedPboardTypes` and `maxHeight` before a subclass has made its controls.
    void init(const Ref<PnViewController>& viewController);

    /// The changes that concern the class; none for all. A change of calendar concerns every gadget.
    virtual std::optional<PnChangeSummary> interestedChangeKeys() const { return std::nullopt; }
    virtual bool isInterestedInChanges(const PnChangeSummary* changes) const;
    /// Fills the controls from the object; null changes mean everything. Called only while the gadget displays.
    virtual void updateWithChanges(const PnChangeSummary*) {}
    /// The place to install the gadget's own constraints.
    void updateConstraints() override {}
    /// Called after each layout of the gadget's view; true has it laid out once more.
    virtual bool adjustConstraintsInResponseToLayout() { return false; }
    /// The constant height above which the gadget scrolls inside itself; 0 for none.
    virtual double maxHeight() const { return 0; }
    virtual void mouseEnteredGadgetView() {}
    virtual void mouseExitedGadgetView() {}

    /// Null for the kinds that bring a view of their own.
    const Ref<PnUIGadgetView>& gadgetView() const { return _gadgetView; }
    /// As of the last update that concerned the gadget.
    bool isVisible() const { return _isVisible; }
    void setIsVisible(bool isVisible) { _isVisible = isVisible; }
    void setFirstKeyView(Borrowed<UxView> view) { _firstKeyView = refTo(view.get()); }
    void setLastKeyView(Borrowed<UxView> view) { _lastKeyView = refTo(view.get()); }

    void savePartialChange();
    void saveCompleteChange();
    void saveCompleteChangeWithoutPromptingUserAboutDecline();

    /// Whether the inspector forbids all edits, or is gone.
    bool isReadOnly() const;
    bool isInProposedEventController() const;
    UxTimeZone timeZoneToDisplayIn() const;

    /// On the main queue's next turn.
    void scrollToTop();
    void scrollToBottom() override;
    void expandParentItem() override;
    void expandEnclosingGadgetContainer() override;
    bool scrollsOutsideMainScrollArea() const { return _scrollsOutsideMainScrollArea; }
    /// For a gadget in the header or the footer, which must scroll by itself even while the body does.
    void setGadgetScrollsOutsideMainScrollArea(bool scrollsOutside);

    Ref<UxView> view() const override;
    Ref<UxScrollView> scrollView() const override;
    /// At first: while there is an event or a reminder and the container is expanded.
    bool shouldDisplay() const override;
    void setObject(const Ref<PnObject>& object) override;
    bool updateWithDiff(const PnChangeSummary* changes) override;
    Ref<UxView> firstKeyView() const override { return _firstKeyView.lock(); }
    Ref<UxView> lastKeyView() const override { return _lastKeyView.lock(); }
    bool isScrolling() const override { return _isScrolling; }
    bool isEditable() const override;
    bool needsExpansion() const override { return isEditable(); }
    bool isExpanded() const override;
    void setExpanded(bool) override {}
    void updateScrollState() override;
    /// At first, passes the drop to the inspector.
    bool performDragOperation(const UxDraggingInfo& info) override;

private:
    class ScrollView;

    void _makeScrollView();
    bool _scrollsWithBody() const;
    void _scrollViewFrameDidChange();

    Ref<PnUIGadgetView> _gadgetView;
    Weak<UxView> _firstKeyView;
    Weak<UxView> _lastKeyView;
    bool _isVisible = false;

    Ref<UxScrollView> _scrollView;
    Ref<UxLayoutConstraint> _scrollContentHeightConstraint;
    Ref<UxLayoutConstraint> _scrollViewMaxHeightConstraint;
    UxHandle _pendingScrollUpdate;
    bool _constrainedForRequiredContentHeight = false;
    bool _shouldScrollToTop = false;
    bool _isScrolling = false;
    bool _scrollsOutsideMainScrollArea = false;
};

}
