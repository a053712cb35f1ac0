/*
 * Runs a list of step functions together over one duration. The `animate...` methods record the
 * starting value when they are called, not when the group starts, and add a step that interpolates
 * from it. `start` copies the steps into a `Run`, so steps added later don't affect a group under
 * way. One timer applies frames and another applies the final values and calls the completion.
 */
#include "paneforge/views/UxAnimationGroup.h"

#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "basework/UxTimer.h"

namespace dayloom {
namespace {

constexpr UxTimeInterval frameInterval = 1.0 / 60;

struct Run {
    void apply(double fraction) const
    {
        for (const auto& step : steps)
            step(fraction * fraction * (3 - 2 * fraction));
    }

    std::vector<std::function<void(double)>> steps;
    UxHandle frames;
    UxHandle end;
};

}

UxAnimationGroup::UxAnimationGroup(UxTimeInterval duration)
    : _duration(duration)
{
}

void UxAnimationGroup::animateConstant(const Ref<UxLayoutConstraint>& constraint, double end)
{
    auto* subject = constraint.get();
    animate(weakly(subject,
        [=, start = subject->constant()](double fraction) { subject->setConstant(std::lerp(start, end, fraction)); }));
}

void UxAnimationGroup::animateFrame(const Ref<UxView>& view, UxRect end)
{
    auto* subject = view.get();
    animate(weakly(subject,
        [=, start = subject->frame()](double fraction) { subject->setFrame(interpolated(start, end, fraction)); }));
}

void UxAnimationGroup::animateAlphaValue(const Ref<UxView>& view, double end)
{
    auto* subject = view.get();
    animate(weakly(subject, [=, start = subject->alphaValue()](double fraction) {
        subject->setAlphaValue(std::lerp(start, end, fraction));
    }));
}

void UxAnimationGroup::animate(std::function<void(double)> step)
{
    _steps.push_back(std::move(step));
}

UxHandle UxAnimationGroup::start(std::function<void()> completion) const
{
    const auto run = std::make_shared<Run>(Run{_steps});
    // The timers refer to the run weakly, so the returned handle holds the only lasting reference
    // to it, and the caller must keep that handle.
    const Weak<Run> weakRun = run;
    run->end = UxTimer::after(_duration, [weakRun, completion = std::move(completion)] {
        const auto run = weakRun.lock();
        // Frames stop first, so that none can follow the final values.
        run->frames.cancel();
        run->apply(1);
        if (completion)
            completion();
    });
    // A zero duration needs no frames and would divide by zero below; the end timer alone applies
    // the result.
    if (_duration > 0) {
        run->frames = UxTimer::every(frameInterval, [weakRun, start = UxClock::uptime(), duration = _duration] {
            // Capped because a frame may come after the duration has passed.
            weakRun.lock()->apply(std::min((UxClock::uptime() - start) / duration, 1.0));
        });
    }
    return UxHandle([run] {
        run->frames.cancel();
        run->end.cancel();
    });
}

void UxAnimationGroup::runAndWait() const
{
    bool hasEnded = false;
    // The handle must live until the loop below returns, since it keeps the run alive.
    const auto handle = start([&] { hasEnded = true; });
    if (UxClock::isStopped())
        UxClock::advance(_duration);
    UxRunLoop::runUntil([&] { return hasEnded; });
}

UxRect interpolated(UxRect start, UxRect end, double fraction)
{
    return {std::lerp(start.x, end.x, fraction), std::lerp(start.y, end.y, fraction),
        std::lerp(start.width, end.width, fraction), std::lerp(start.height, end.height, fraction)};
}

}
