#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

/// Changes that run together, easing in and out, from their present values. It keeps none of its subjects alive.
class UxAnimationGroup {
public:
    explicit UxAnimationGroup(UxTimeInterval duration);

    void animateConstant(const Ref<UxLayoutConstraint>& constraint, double end);
    void animateFrame(const Ref<UxView>& view, UxRect end);
    void animateAlphaValue(const Ref<UxView>& view, double end);
    /// Calls `step` for each frame, with a fraction that ends at exactly 1.
    void animate(std::function<void(double fraction)> step);

    /// The completion runs on a later turn, however short the duration. Ending the handle stops the group where it is.
    UxHandle start(std::function<void()> completion = {}) const;
    /// Returns when the group has ended. Queues and timers go on meanwhile; a stopped clock is advanced.
    void runAndWait() const;

private:
    UxTimeInterval _duration;
    std::vector<std::function<void(double)>> _steps;
};

/// The rectangle that lies the fraction of the way from one to the other.
UxRect interpolated(UxRect start, UxRect end, double fraction);

}
