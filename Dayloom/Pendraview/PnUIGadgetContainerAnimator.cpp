/*
 * Turns a container's change of height into a movement of its bottom constraint's constant, and
 * moves the queued containers in one group. A caller queues a container once its new constraints
 * stand, then starts the run. The queue and the running flag stay set until _finish has told the
 * targets, so a container counts as animating from queueing to that point. Targets and controller
 * are held weakly, and a target that has gone is skipped.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainerAnimator.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxClassName.h"
#include "paneforge/views/UxAnimationGroup.h"
#include "zebcore/ZebPerfLog.h"

namespace dayloom {
namespace {

constexpr std::string_view performanceMark = "InspectorGadgetAnimate";

auto targets(const PnUIGadgetContainer& container)
{
    return [&container](const auto& animation) { return animation.targetContainer.lock().get() == &container; };
}

}

std::string PnUIGadgetContainerAnimation::description() const
{
    const auto target = targetContainer.lock();
    return stringWithFormat(
        "Gadget Container Animation (target: %@, startConstant: %lf, endConstant: %lf, expanding: %@)",
        target ? UxClassName(*target) : "(null)", startConstant, endConstant, expanding ? "YES" : "NO");
}

void PnUIGadgetContainerAnimator::init(const Ref<PnViewController>& viewController)
{
    _viewController = viewController;
}

Ref<PnUIGadgetContainerAnimator> PnUIGadgetContainerAnimator::animatorForEventViewController(
    PnViewController& viewController)
{
    return viewController.animator();
}

bool PnUIGadgetContainerAnimator::addExpandCollapseAnimationForGadgetContainer(
    PnUIGadgetContainer& container, bool isExpanding)
{
    const auto view = container.view();
    // The frame still has the height of the last layout, while the fitting size follows the new
    // constraints. With a frame of 40, a fitting height of 120, a top constant of 0 and a bottom
    // constant of 8, the difference is -80 and the constant runs from -72 to 8.
    const double difference = view->frame().height - view->fittingSize().height;
    if (difference == 0 || !container.bottomConstraint())
        return false;
    const double end = container.bottomConstraint()->constant();
    // A container has at most one entry, so a newer change replaces the one queued before it.
    std::erase_if(_animations, targets(container));
    _animations.push_back(
        {refTo(&container), isExpanding, container.topConstraint()->constant() + difference + end, end});
    return true;
}

void PnUIGadgetContainerAnimator::runAnimationsWithCompletionBlock(std::function<void()> completion)
{
    const auto controller = _viewController.lock();
    if (_runningAnimations || _animations.empty() || !controller)
        return;
    ZebPerfLog(DlmSharedUx_Log_Inspector, ZebPerfPhase::Start, performanceMark);
    _runningAnimations = true;

    UxAnimationGroup group(animationLength());
    double heightChange = 0;
    for (const auto& animation : _animations) {
        const auto target = animation.targetContainer.lock();
        if (!target)
            continue;
        // The constraint already holds its end value, so it is set back before the group animates
        // it forward.
        target->bottomConstraint()->setConstant(animation.startConstant);
        group.animateConstant(target->bottomConstraint(), animation.endConstant);
        heightChange += animation.endConstant - animation.startConstant;
    }
    // The controller gets the net change before the group starts: one section growing by 80 while
    // another shrinks by 52 gives 28.
    controller->animatorCalculatedHeightChange(*this, heightChange);
    _run = group.start(weakly(this, [this, animations = _animations, completion] { _finish(animations, completion); }));
}

void PnUIGadgetContainerAnimator::_finish(
    const std::vector<PnUIGadgetContainerAnimation>& animations, const std::function<void()>& completion)
{
    const auto controller = _viewController.lock();
    for (const auto& animation : animations) {
        if (const auto target = animation.targetContainer.lock())
            target->animationDidFinish(animation);
    }
    // Cleared after the targets are told but before the completion, which can therefore queue and
    // start another run.
    _animations.clear();
    _runningAnimations = false;
    if (completion)
        completion();
    ZebPerfLog(DlmSharedUx_Log_Inspector, ZebPerfPhase::End, performanceMark);
}

bool PnUIGadgetContainerAnimator::containsAnimationForGadgetContainer(const PnUIGadgetContainer& container) const
{
    return std::ranges::any_of(_animations, targets(container));
}

UxTimeInterval PnUIGadgetContainerAnimator::animationLength() const
{
    const auto controller = _viewController.lock();
    return controller && controller->isVisible() ? 0.25 : 0;
}

UxFloatRange PnUIGadgetContainerAnimator::rangeForContainer(
    const PnUIGadgetContainer& container, double originOffset, double heightDifference) const
{
    const auto controller = _viewController.lock();
    const auto rect = container.view()->convertRectToView(container.view()->bounds(), nullptr);
    return {
        rect.y + originOffset - (controller ? controller->transparentBorderSize() : 0), rect.height + heightDifference};
}

}
