#pragma once

#include "paneforge/drawing/UxGeometry.h"
#include "paneforge/layout/SolverPrivate.h"
#include "paneforge/layout/UxLayoutConstraint.h"

#include <array>

namespace dayloom {

/// The unknowns of one view: where its alignment rectangle lies from the leading top corner of its superview, and
/// its size. Each is made when a constraint first needs it.
struct LayoutVariables {
    std::array<Solver::Id, 2> position{Solver::none, Solver::none};
    std::array<Solver::Id, 2> size{Solver::none, Solver::none};
};

/// What the engine keeps in each view. Pairs are indexed by orientation.
struct LayoutState {
    /// Whether nothing outside the view depends on what happens inside it.
    bool isOwnProblem() const { return isPlacedByFrame && outerConstraints.empty(); }

    bool isPlacedByFrame = true;
    /// The document of a clip view takes only its size from constraints.
    bool isDocument = false;
    bool isContentStale = false;
    bool isInLayout = false;

    UxLayoutConstraints constraints;
    /// The constraints on ancestors that involve this view or one inside it.
    std::vector<UxLayoutConstraint*> outerConstraints;
    LayoutVariables variables;
    std::array<Solver::Id, 2> contentMarkers{Solver::none, Solver::none};

    std::array<Solver::Id, 2> windowMarkers{Solver::none, Solver::none};
    std::array<Solver::Penalty, 2> contentPriorities{{{750, 250}, {750, 250}}};
    /// The alignment insets as the solver last saw them.
    UxEdgeInsets insets;
    /// For the content view of a window: the size that the window would like to keep.
    std::optional<UxSize> windowSize;
};

/// Keeps one solver in step with the constraints of all views, and runs the layout passes. The frame of a view that
/// is placed by its frame enters the solver as constants, so what lies inside such a view is a problem of its own.
class LayoutEngine {
public:
    /// Without a container, the nearest view that holds both items is taken.
    static void install(UxLayoutConstraint& constraint, UxView* container);
    static void uninstall(UxLayoutConstraint& constraint);
    static UxView* containerOf(const UxLayoutConstraint& constraint) { return constraint._container; }
    static void invalidate(UxLayoutConstraint& constraint);
    /// Has everything that involves the view worked out again.
    static void invalidateAll(UxView& view);
    static void frameDidChange(UxView& view, bool wasResized);
    static void setWindowSize(UxView& contentView, std::optional<UxSize> size);
    /// The view is about to leave its superview.
    static void detach(UxView& view);
    /// The view is being destroyed.
    static void forget(UxView& view);

    static void updateConstraintsForSubtree(UxView& view);
    /// Leaves out the problems of their own inside the view.
    static void updateConstraints(UxView& view);
    static void layOut(UxView& view);
    static void placeSubviews(UxView& view);
    static UxSize fittingSize(UxView& view);

private:
    class Translator;

    /// Starts to fetch what laying out the view and its subviews reads, so that its memory arrives while the views
    /// before it are laid out. Each step reads only what the step before fetched, a view earlier, so that none waits.
    static void _prefetchSubtree(const UxView& view, std::size_t distance);
    static constexpr std::size_t _prefetchSteps = 5;
    static void _tellSolver(UxView& view);
    static void _solve(UxView& root);
    static void _runLayoutPass(UxView& view);
    /// Answers whether no work is left.
    static bool _settle(UxView& root, int rounds);
    static void _reportConflicts();
};

}
