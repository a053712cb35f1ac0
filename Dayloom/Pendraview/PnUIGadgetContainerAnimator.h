#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"

namespace dayloom {

class PnUIGadgetContainer;
class PnViewController;

/// A stretch of a line: where it starts and how long it is. A plain value record.
struct UxFloatRange {
    double location = 0;
    double length = 0;
};

/// One container's change of height, as the two constants that its bottom constraint runs between. A plain value
/// record.
struct PnUIGadgetContainerAnimation {
    std::string description() const;

    Weak<PnUIGadgetContainer> targetContainer;
    bool expanding = false;
    double startConstant = 0;
    double endConstant = 0;
};

/// Animates the sections of one inspector as they open and close, all in one group.
class PnUIGadgetContainerAnimator : public UxObject {
public:
    void init(const Ref<PnViewController>& viewController);
    static Ref<PnUIGadgetContainerAnimator> animatorForEventViewController(PnViewController& viewController);

    /// Call it after the container's constraints have changed and before it is laid out. Answers false when its
    /// height stays the same.
    bool addExpandCollapseAnimationForGadgetContainer(PnUIGadgetContainer& container, bool isExpanding);
    /// Does nothing, and does not call the completion, during a run or without animations.
    void runAnimationsWithCompletionBlock(std::function<void()> completion);

    bool containsAnimationForGadgetContainer(const PnUIGadgetContainer& container) const;
    bool hasAnimations() const { return !_animations.empty(); }
    bool runningAnimations() const { return _runningAnimations; }
    UxTimeInterval animationLength() const;
    /// The stretch of the window's height that the container would cover, moved and grown by these amounts.
    UxFloatRange rangeForContainer(
        const PnUIGadgetContainer& container, double originOffset, double heightDifference) const;

private:
    void _finish(const std::vector<PnUIGadgetContainerAnimation>& animations, const std::function<void()>& completion);

    Weak<PnViewController> _viewController;
    std::vector<PnUIGadgetContainerAnimation> _animations;
    bool _runningAnimations = false;
    UxHandle _run;
};

}
