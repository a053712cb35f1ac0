/*
 * Turns the constraints, content sizes and window sizes of views into relations of one shared
 * solver and writes the solved values back as frames. Changes such as install, invalidate or
 * frameDidChange mark constraints stale and request work on a view; solving waits for layOut or
 * placeSubviews. layOut climbs to the root of the problem and runs rounds there: update
 * constraints, pass stale ones to the solver, solve, then lay out views and settle the problems
 * inside. Work bits are cleared before the step they stand for, so requests made during a step
 * lead to another round. fittingSize measures with a solver and variables of its own.
 */
#include "basework/UxClassName.h"
#include "basework/UxScopedValue.h"
#include "paneforge/layout/LayoutEnginePrivate.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"
#include "zebcore/ZebLog.h"

namespace dayloom {
namespace {

constexpr std::string_view logCategory = "com.vorlent.paneforge.layout";
// These index the pairs in LayoutState and LayoutVariables, so they have to stay 0 and 1.
constexpr int horizontal = 0;
constexpr int vertical = 1;
/// A pass that keeps asking for itself is given up after this many rounds.
constexpr int mostRounds = 40;
/// An inner loop leaves the rest to the outermost: it cannot finish for views that are in the middle of their layout.
constexpr int quickRounds = 3;
// A root counts as settled once none of these bits is left in its subtree.
constexpr auto layoutWork =
    ViewWork::UpdateConstraints | ViewWork::Solve | ViewWork::Layout | ViewWork::Place | ViewWork::InnerProblem;

/// Where constraints leave a choice, views are as small and as near to their superview's origin as can be.
constexpr Solver::Penalty positionPenalty{0.1F, 0.1F};
// The first number weighs a value below the target, the second one above it. A negative size thus
// costs 999.9, more than any content priority, which is capped at 999.8, while a positive size
// costs a mere 0.2 and gives way to every constraint.
constexpr Solver::Penalty sizePenalty{999.9F, 0.2F};
constexpr float strongestContentPriority = 999.8F;

Solver& sharedSolver()
{
    // Views in other statics may be destroyed after this one would have been.
    static auto& solver = *new Solver;
    return solver;
}

// Counts nested calls of layOut. Above one, a call runs a few rounds and leaves error reports and
// the window's size to the outermost call.
int layoutDepth = 0;

LayoutState& stateOf(const UxView& view)
{
    return view.privateData().layout;
}

UxView* superviewOf(const UxView& view)
{
    return view.privateData().superview;
}

double along(int axis, UxSize size)
{
    return axis == horizontal ? size.width : size.height;
}

/// The insets at the leading or top edge, and at the opposite one.
std::pair<double, double> insetsAlong(int axis, const UxView& view)
{
    const auto insets = view.alignmentRectInsets();
    if (axis == vertical)
        return {insets.top, insets.bottom};
    // The leading edge is the right one in right-to-left layouts: insets of 2 on the left and 5 on
    // the right give {5, 2}.
    return UxApplication::isRightToLeft() ? std::pair(insets.right, insets.left) : std::pair(insets.left, insets.right);
}

/// Turns the start of a stretch in the superview's coordinates into its distance from the leading or top edge, and
/// back.
double mirrored(int axis, double start, double length, const UxView& superview)
{
    // Vertical variables count downwards from the top, so a superview that is not flipped needs
    // its y turned round. In a superview 100 high, a stretch of 30 starting at 10 becomes 100 - 10
    // - 30 = 60, and 60 becomes 10 again, which is why one function serves both directions.
    const bool runsBackwards = axis == horizontal ? UxApplication::isRightToLeft() : !superview.isFlipped();
    return runsBackwards ? along(axis, superview.frame().size()) - start - length : start;
}

/// Whether the solver decides the view's size.
bool hasSolvedSize(const UxView& view)
{
    // The content view of a window may be placed by its frame and still have its size solved,
    // because the window's wish competes with the constraints.
    return !stateOf(view).isPlacedByFrame || stateOf(view).windowSize;
}

/// The outermost view whose size can depend on this one.
UxView& problemRoot(UxView& view)
{
    auto* root = &view;
    // A view without outer constraints that is placed by its frame ends the climb, as does a
    // dormant view or one without a superview. The result may be the view itself.
    while (superviewOf(*root) && !root->privateData().isDormant() && !stateOf(*root).isOwnProblem())
        root = superviewOf(*root);
    return *root;
}

UxRect solvedFrame(const UxView& view)
{
    const auto& state = stateOf(view);
    const auto* superview = superviewOf(view);
    const double scale = view.backingScaleFactor();
    // The offset keeps a value that is half a pixel but for rounding errors from going either way.
    const auto snapped = [scale](double value) { return std::floor(value * scale + 0.499) / scale; };

    // Starts from the present frame, so whatever has no variable keeps its value.
    auto frame = view.frame();
    for (const int axis : {horizontal, vertical}) {
        auto& start = axis == horizontal ? frame.x : frame.y;
        auto& length = axis == horizontal ? frame.width : frame.height;
        const auto position = state.variables.position[axis];
        const auto size = state.variables.size[axis];
        const auto [before, after] = insetsAlong(axis, view);
        // The variable places the alignment rectangle; taking off the leading inset gives the edge
        // of the frame.
        const double distance = position == Solver::none ? 0 : sharedSolver().value(position) - before;
        // Both edges are snapped and the length is their difference, so neighbours that share an
        // edge still meet. At scale 1 and without insets, a distance of 10.4 and a size of 20.3
        // end at 30.7: the edges become 10 and 31 and the length 21, where rounding the size alone
        // would leave a gap.
        if (size != Solver::none)
            length = snapped(distance + std::max(sharedSolver().value(size), 0.0) + before + after) - snapped(distance);
        // Mirroring needs the new length, so it comes second. It also reads the superview's
        // current size, so a superview has to get its frame before its subviews.
        if (position != Solver::none && superview)
            start = mirrored(axis, snapped(distance), length, *superview);
    }
    return frame;
}

// Inlined, because a call whose only effect is to prefetch may be dropped as one without effect.
[[gnu::always_inline]] inline void prefetchLines(const void* start, std::size_t length)
{
    constexpr std::uintptr_t lineSize = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    // Begins at the line that contains the start: 60 bytes from address 100 touch the lines at 64
    // and 128.
    for (auto line = first & ~(lineSize - 1); line < first + length; line += lineSize)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

template<class T>
void prefetchItems(const std::vector<T>& items)
{
    prefetchLines(items.data(), items.size() * sizeof(T));
}

bool isBaseline(UxLayoutAttribute attribute)
{
    return attribute == UxLayoutAttribute::FirstBaseline || attribute == UxLayoutAttribute::LastBaseline;
}

void eraseLast(auto& list, const UxLayoutConstraint* constraint)
{
    // Searching from the back suits detach and forget, which remove the last entry first. One
    // entry goes per call: a view below the container that holds both items lists the constraint
    // twice, and uninstall walks both chains. The constraint has to be in the list.
    const auto found = std::find_if(
        list.rbegin(), list.rend(), [&](const auto& entry) { return std::to_address(entry) == constraint; });
    list.erase(std::next(found).base());
}

}

/// Writes constraints as relations of one solver.
class LayoutEngine::Translator {
public:
    /// For the shared solver.
    Translator() = default;
    /// For a solver of its own, in which the size of the root is open.
    Translator(Solver& solver, const UxView& root)
        : _solver(&solver)
        , _root(&root)
    {
    }

    // The result is the translator's own buffer and is overwritten by the next relation, so it has
    // to be used before another is asked for.
    const Solver::Relation& relationFor(const UxLayoutConstraint& constraint)
    {
        // The relation is compared with zero, so "at most" puts its priority on the excess alone,
        // {0, p}, "at least" gives {p, 0} and "equal" {p, p}. The lower bound of 1 keeps even the
        // weakest constraint above the 0.1 and 0.2 of the default penalties.
        const float priority = std::clamp(constraint._priority, 1.0F, Solver::required);
        _begin({constraint._relation != UxLayoutRelation::LessThanOrEqual ? priority : 0,
            constraint._relation != UxLayoutRelation::GreaterThanOrEqual ? priority : 0});

        // The variables run in the reading direction; a constraint between plain left and right runs against them.
        const auto isDirectional = [](UxLayoutAttribute attribute) {
            return attribute == UxLayoutAttribute::Leading || attribute == UxLayoutAttribute::Trailing;
        };
        _runsBackwards = UxApplication::isRightToLeft() && !isDirectional(constraint._firstAttribute)
            && !isDirectional(constraint._secondAttribute);
        _container = constraint._container;

        _addAttribute(*constraint._installedItems[0], constraint._firstAttribute, 1);
        if (auto* second = constraint._installedItems[1])
            _addAttribute(*second, constraint._secondAttribute, -constraint._multiplier);
        // Everything moves to one side: width = 2 * height + 10 is written as width - 2 * height -
        // 10.
        _relation.constant -= constraint._constant;
        _makeFinite();
        return _relation;
    }

    const Solver::Relation& relationForSize(UxView& view, int axis, double length, Solver::Penalty penalty)
    {
        _begin(penalty);
        _addSize(view, axis, 1);
        _relation.constant -= length;
        _makeFinite();
        return _relation;
    }

    void setContentConstraints(UxView& view, std::array<Solver::Id, 2>& markers)
    {
        // Where the frame fixes the size there is nothing for the content to pull on, except at
        // the root of a measurement, whose size is open. The size of -1 makes the loop below
        // remove any earlier content relation.
        const bool counts = !stateOf(view).isPlacedByFrame || &view == _root;
        const auto size = counts ? view.intrinsicContentSize() : UxSize{-1, -1};
        for (const int axis : {horizontal, vertical}) {
            const auto [resistance, hugging] = stateOf(view).contentPriorities[axis];
            // With the default priorities of 750 and 250, a content width of 80 resists 70 with
            // weight 750 but 95 with just 250. The cap makes content yield before some view is
            // given a negative size.
            const Solver::Penalty penalty{
                std::min(resistance, strongestContentPriority), std::min(hugging, strongestContentPriority)};
            if (along(axis, size) >= 0)
                _solver->setConstraint(markers[axis], relationForSize(view, axis, along(axis, size), penalty));
            else
                _solver->removeConstraint(markers[axis]);
        }
    }

    void addSubtree(UxView& view)
    {
        std::array markers{Solver::none, Solver::none};
        setContentConstraints(view, markers);
        for (const auto& subview : view.subviews()) {
            // No constraint held further up reaches into a subview without outer constraints, so
            // it cannot influence the size being measured. The markers here are dropped because
            // the solver lasts for one measurement.
            if (!stateOf(*subview).outerConstraints.empty())
                addSubtree(*subview);
        }
        for (const auto& constraint : view.constraints()) {
            auto marker = Solver::none;
            _solver->setConstraint(marker, relationFor(*constraint));
        }
    }

    // Identifiers belong to one solver. A measurement therefore keeps its own map and leaves those
    // stored in the views alone.
    LayoutVariables& variablesOf(const UxView& view) { return _root ? _ownVariables[&view] : stateOf(view).variables; }

private:
    void _begin(Solver::Penalty penalty)
    {
        _relation.terms.clear();
        _relation.constant = 0;
        _relation.penalty = penalty;
    }

    /// One infinity would poison every row it reaches, for good.
    void _makeFinite()
    {
        // NaN is tested separately because clamping would let it through.
        constexpr double largest = 1e7;
        _relation.constant = std::isnan(_relation.constant) ? 0 : std::clamp(_relation.constant, -largest, largest);
    }

    void _addAttribute(UxView& view, UxLayoutAttribute attribute, double factor)
    {
        using enum UxLayoutAttribute;
        const double leftFraction = UxApplication::isRightToLeft() ? 1 : 0;
        // In right-to-left layouts, left = other.left + 10 means that the distance from the
        // leading edge is 10 smaller. Negating both points but not the constant gives -a + b - 10,
        // which is zero when a = b - 10.
        const double physicalFactor = _runsBackwards ? -factor : factor;
        switch (attribute) {
        case NotAnAttribute: break;
        case Width: return _addSize(view, horizontal, factor);
        case Height: return _addSize(view, vertical, factor);
        case Leading: return _addPoint(view, horizontal, 0, factor);
        case Trailing: return _addPoint(view, horizontal, 1, factor);
        case Left: return _addPoint(view, horizontal, leftFraction, physicalFactor);
        case Right: return _addPoint(view, horizontal, 1 - leftFraction, physicalFactor);
        case CenterX: return _addPoint(view, horizontal, 0.5, physicalFactor);
        case Top: return _addPoint(view, vertical, 0, factor);
        case Bottom: return _addPoint(view, vertical, 1, factor);
        case CenterY: return _addPoint(view, vertical, 0.5, factor);
        // Baseline offsets enter as constants, so _tellSolver has to renew these constraints when
        // the content changes. With a height of 30 and a last baseline 6 above the bottom, the
        // point lies 24 below the top.
        case FirstBaseline:
            _relation.constant += factor * view.firstBaselineOffsetFromTop();
            return _addPoint(view, vertical, 0, factor);
        case LastBaseline:
            _relation.constant -= factor * view.lastBaselineOffsetFromBottom();
            return _addPoint(view, vertical, 1, factor);
        }
    }

    /// The place that lies a fraction of the way through the view's alignment rectangle, seen from the container.
    void _addPoint(UxView& view, int axis, double fraction, double factor)
    {
        if (fraction != 0)
            _addSize(view, axis, fraction * factor);
        // Steps from the frame's edge to the alignment rectangle; the loop then adds the frame's
        // edge in each superview up to the container. With an inset of 3, a view placed by its
        // frame at 20 contributes 23, while for a solved position p the inset cancels out and p
        // remains. If the view is the container, the inset alone counts.
        _relation.constant += factor * insetsAlong(axis, view).first;
        for (auto* node = &view; node != _container; node = superviewOf(*node)) {
            // A document's position is not the solver's to choose, so it counts as lying at its
            // superview's origin.
            if (stateOf(*node).isDocument)
                continue;
            // The frame is copied in as a constant, so frameDidChange has to mark these
            // constraints stale whenever it moves.
            if (stateOf(*node).isPlacedByFrame) {
                const auto frame = node->frame();
                const double start = axis == horizontal ? frame.x : frame.y;
                _relation.constant += factor * mirrored(axis, start, along(axis, frame.size()), *superviewOf(*node));
            } else {
                _addVariable(*node, variablesOf(*node).position[axis], positionPenalty, factor);
                _relation.constant -= factor * insetsAlong(axis, *node).first;
            }
        }
    }

    void _addSize(UxView& view, int axis, double factor)
    {
        if (hasSolvedSize(view) || &view == _root)
            _addVariable(view, variablesOf(view).size[axis], sizePenalty, factor);
        else
            _relation.constant += factor * along(axis, view.alignmentRectForFrame(view.frame()).size());
    }

    void _addVariable(UxView& view, Solver::Id& variable, Solver::Penalty penalty, double factor)
    {
        // The view goes along as a tag, which _solve casts back to find out whose values moved.
        if (variable == Solver::none)
            variable = _solver->addVariable(penalty, &view);
        _relation.add(variable, factor);
    }

    Solver* _solver = &sharedSolver();
    const UxView* _root = nullptr;
    std::map<const UxView*, LayoutVariables> _ownVariables;
    Solver::Relation _relation;
    const UxView* _container = nullptr;
    bool _runsBackwards = false;
};

namespace {

/// A view's own layout may depend on which constraints it holds, though no frame moves when they come or go. What
/// the view changes in its own layout it has taken into account already.
void requestLayoutForChangedConstraints(UxView& container)
{
    if (!stateOf(container).isInLayout)
        container.privateData().request(ViewWork::Layout);
}

}

void LayoutEngine::install(UxLayoutConstraint& constraint, UxView* container)
{
    const auto first = constraint.firstItem();
    const auto second = constraint.secondItem();
    // Without a second item the second attribute must be the default one; otherwise the constraint
    // would refer to something that is not there.
    const auto holdsItems = [&](const UxView* view) {
        return first && first->isDescendantOf(view)
            && (second ? second->isDescendantOf(view) : constraint._secondAttribute == UxLayoutAttribute{});
    };
    if (!container) {
        container = first.get();
        while (container && !holdsItems(container))
            container = superviewOf(*container);
    }
    // Items in separate trees end the climb at null. Nothing has been recorded yet, so the
    // constraint stays uninstalled and a later uninstall returns at once.
    if (!container || !holdsItems(container)) {
        ZebLog(logCategory, ZebLogLevel::Error, "No view holds both items of %@", constraint.description());
        return;
    }

    // uninstall walks the same chains from these pointers, so the views between the items and the
    // container must stay in place until then. That is why detach runs before a view leaves its
    // superview.
    constraint._container = container;
    constraint._installedItems[0] = first.get();
    constraint._installedItems[1] = second.get();
    stateOf(*container).constraints.push_back(refTo(&constraint));
    for (auto* item : constraint._installedItems) {
        // For a button inside a panel inside the container, both button and panel list the
        // constraint, but the container does not: it holds it in its own list.
        for (auto* node = item; node && node != container; node = superviewOf(*node)) {
            // With its first tie to the outside, what the view still has to do becomes its ancestors' concern.
            stateOf(*node).outerConstraints.push_back(&constraint);
            if (stateOf(*node).outerConstraints.size() == 1)
                node->privateData().request(ViewWork::None);
        }
    }
    invalidate(constraint);
    requestLayoutForChangedConstraints(*container);
}

void LayoutEngine::uninstall(UxLayoutConstraint& constraint)
{
    // Emptying the container first makes a second call do nothing.
    auto* container = std::exchange(constraint._container, nullptr);
    if (!container)
        return;
    for (auto* item : constraint._installedItems) {
        for (auto* node = item; node && node != container; node = superviewOf(*node))
            eraseLast(stateOf(*node).outerConstraints, &constraint);
    }
    sharedSolver().removeConstraint(constraint._marker);
    // No constraint is stale after a removal, but the request is what makes the next layout solve
    // again.
    container->privateData().request(ViewWork::Solve);
    requestLayoutForChangedConstraints(*container);
    // This comes last because the list holds a reference that may be the final one, and the
    // constraint is used up to here.
    eraseLast(stateOf(*container).constraints, &constraint);
}

void LayoutEngine::invalidate(UxLayoutConstraint& constraint)
{
    constraint._isStale = true;
    if (constraint._container)
        constraint._container->privateData().request(ViewWork::Solve);
}

void LayoutEngine::invalidateAll(UxView& view)
{
    auto& state = stateOf(view);
    // A flag is enough for constraints held by this view, as it requests Solve below. The outer
    // ones are held by ancestors, each of which has to be asked. The superview gets Place because
    // it is the one that sets this view's frame.
    for (const auto& constraint : state.constraints)
        constraint->_isStale = true;
    for (auto* constraint : state.outerConstraints)
        invalidate(*constraint);
    state.isContentStale = true;
    view.privateData().request(ViewWork::Solve | ViewWork::Place);
    if (auto* superview = superviewOf(view))
        superview->privateData().request(ViewWork::Place);
}

void LayoutEngine::frameDidChange(UxView& view, bool wasResized)
{
    // Only frames that entered relations as constants matter here; a solved position is a variable
    // and needs no new relation.
    const auto invalidateOuterConstraints = [](const UxView& item) {
        if (!stateOf(item).isPlacedByFrame)
            return;
        for (auto* constraint : stateOf(item).outerConstraints)
            invalidate(*constraint);
    };
    invalidateOuterConstraints(view);
    if (!wasResized)
        return;
    // A frame's distance from the top or the leading edge can change with the size of its superview.
    for (const auto& subview : view.subviews())
        invalidateOuterConstraints(*subview);
    if (hasSolvedSize(view))
        return;
    // When the size is not solved, constraints held by the view that name the view itself contain
    // its old width or height as a number.
    for (const auto& constraint : view.constraints()) {
        if (constraint->_installedItems[0] == &view || constraint->_installedItems[1] == &view)
            invalidate(*constraint);
    }
}

void LayoutEngine::setWindowSize(UxView& contentView, std::optional<UxSize> size)
{
    const auto previous = std::exchange(stateOf(contentView).windowSize, size);
    // Gaining or losing a window size switches hasSolvedSize, so relations must swap a constant
    // for a variable or back. A mere change of size affects nothing but the window's own
    // relations.
    if (previous.has_value() != size.has_value()) {
        invalidateAll(contentView);
    } else if (previous != size) {
        stateOf(contentView).isContentStale = true;
        contentView.privateData().request(ViewWork::Solve);
    }
}

void LayoutEngine::detach(UxView& view)
{
    auto& state = stateOf(view);
    while (!state.outerConstraints.empty())
        uninstall(*state.outerConstraints.back());
    // With the outer constraints gone, no relation uses the position any more, since a position is
    // used for containers above the view. The size variables stay, as constraints held by the view
    // may still need them.
    for (auto& variable : state.variables.position) {
        if (variable != Solver::none)
            sharedSolver().removeVariable(std::exchange(variable, Solver::none));
    }
}

void LayoutEngine::forget(UxView& view)
{
    // Relations go before the variables they mention: the view's own constraints, the outer ones
    // through detach, then content and window relations, and each size variable last.
    auto& state = stateOf(view);
    while (!state.constraints.empty()) {
        sharedSolver().discardConstraint(state.constraints.back()->_marker);
        uninstall(*state.constraints.back());
    }
    detach(view);
    for (const int axis : {horizontal, vertical}) {
        sharedSolver().discardConstraint(state.contentMarkers[axis]);
        sharedSolver().discardConstraint(state.windowMarkers[axis]);
        if (state.variables.size[axis] != Solver::none)
            sharedSolver().removeVariable(state.variables.size[axis]);
    }
}

void LayoutEngine::updateConstraintsForSubtree(UxView& view)
{
    // Works on a copy, since the calls may add or remove subviews. Unlike updateConstraints, this
    // also enters problems of their own.
    for (const auto& subview : std::vector(view.subviews())) {
        if (!subview->privateData().isDormant())
            updateConstraintsForSubtree(*subview);
    }
    updateConstraints(view);
}

void LayoutEngine::updateConstraints(UxView& view)
{
    auto& data = view.privateData();
    // Subviews go first, and an update may ask for more updates above or below, hence the rounds
    // and their limit.
    for (int round = 0; round < mostRounds && data.hasWorkInSubtree(ViewWork::UpdateConstraints); ++round) {
        data.forSubviewsWith(ViewWork::UpdateConstraints, [](auto& subview) {
            if (!subview.layout.isOwnProblem())
                updateConstraints(subview.view);
        });
        if (!has(data.work, ViewWork::UpdateConstraints))
            continue;
        // Cleared before, for a view that lays out from here, and after, for one that invalidates itself.
        view.setNeedsUpdateConstraints(false);
        view.updateConstraints();
        view.setNeedsUpdateConstraints(false);
    }
}

// Inlined for the same reason as the helpers.
[[gnu::always_inline]] inline void LayoutEngine::_prefetchSubtree(const UxView& view, std::size_t distance)
{
    const auto& data = view.privateData();
    const auto& subviews = data.subviews;
    const auto& constraints = data.layout.constraints;
    // The greatest distance is the earliest step: the private state first, then the arrays it
    // points to, then what those arrays point to.
    switch (distance) {
    case 5: prefetchLines(&data, sizeof(data)); break;
    case 4:
        prefetchItems(subviews);
        prefetchItems(constraints);
        break;
    case 3:
        for (const auto& subview : subviews)
            prefetchLines(subview.get(), sizeof(UxView));
        // Only what a constraint has for the solver, which is a line or two of it.
        for (const auto& constraint : constraints) {
            // Covers the members from _firstAttribute to _isStale, so it relies on their being
            // declared in that order.
            const auto* first = reinterpret_cast<const char*>(&constraint->_firstAttribute);
            prefetchLines(first, reinterpret_cast<const char*>(&constraint->_isStale + 1) - first);
        }
        break;
    case 2:
        for (const auto& subview : subviews)
            prefetchLines(&subview->privateData(), sizeof(UxView::Private));
        break;
    case 1:
        for (const auto& subview : subviews)
            prefetchItems(subview->privateData().layout.outerConstraints);
        break;
    default: break;
    }
}

void LayoutEngine::_tellSolver(UxView& view)
{
    auto& data = view.privateData();
    // Subviews go first because their changed insets or baselines can make constraints of an
    // ancestor stale; the ancestor, visited afterwards, then translates them in the same pass.
    data.forSubviewsWith(ViewWork::Solve, [](auto& subview) {
        if (!subview.layout.isOwnProblem())
            _tellSolver(subview.view);
    });
    if (!has(data.work, ViewWork::Solve))
        return;
    data.work = data.work & ~ViewWork::Solve;

    auto& state = data.layout;
    Translator translator;
    if (std::exchange(state.isContentStale, false)) {
        translator.setContentConstraints(view, state.contentMarkers);
        for (const int axis : {horizontal, vertical}) {
            constexpr Solver::Penalty stayPut{UxLayoutPriorityWindowSizeStayPut, UxLayoutPriorityWindowSizeStayPut};
            if (state.windowSize) {
                sharedSolver().setConstraint(state.windowMarkers[axis],
                    translator.relationForSize(view, axis, along(axis, *state.windowSize), stayPut));
            } else {
                sharedSolver().removeConstraint(state.windowMarkers[axis]);
            }
        }
        // Insets are constants in the relations. If they are unchanged, just the constraints on
        // baselines need writing again, because those offsets may follow the content.
        const auto insets = view.alignmentRectInsets();
        const bool haveInsetsChanged = std::exchange(state.insets, insets) != insets;
        for (auto* constraint : state.outerConstraints) {
            if (haveInsetsChanged || isBaseline(constraint->_firstAttribute)
                || isBaseline(constraint->_secondAttribute))
                invalidate(*constraint);
        }
    }
    for (const auto& constraint : state.constraints) {
        if (std::exchange(constraint->_isStale, false))
            sharedSolver().setConstraint(constraint->_marker, translator.relationFor(*constraint), constraint.get());
    }
}

void LayoutEngine::_solve(UxView& root)
{
    // Updating can make constraints stale and translating can request more work, so both repeat
    // until neither is left or the limit is reached.
    constexpr auto preparation = ViewWork::UpdateConstraints | ViewWork::Solve;
    for (int round = 0; round < mostRounds && root.privateData().hasWorkInSubtree(preparation); ++round) {
        updateConstraints(root);
        _tellSolver(root);
    }
    sharedSolver().solve();
    // The solver is shared, so views of other problems may be among those moved. Place goes to the
    // superview, or to the view itself if it has none.
    for (auto* tag : sharedSolver().takeMoved()) {
        const auto& view = *static_cast<UxView*>(tag);
        auto& placer = (superviewOf(view) ? *superviewOf(view) : view).privateData();
        // Comparing snapped frames avoids passes for moves that cannot be seen: at scale 1, going
        // from 10.0 to 10.2 still gives 10.
        if (!has(placer.work, ViewWork::Place) && hasSolvedSize(view) && solvedFrame(view) != view.frame())
            placer.request(ViewWork::Place);
    }
}

void LayoutEngine::placeSubviews(UxView& view)
{
    // Solving first lets the frames reflect changes made since the last solve, including those
    // from the layout in progress.
    _solve(problemRoot(view));
    auto& data = view.privateData();
    data.work = data.work & ~ViewWork::Place;
    if (!data.superview && hasSolvedSize(view))
        view.setFrameSize(solvedFrame(view).size());
    // Observers of a frame may change the tree.
    for (std::size_t index = 0; index < data.subviews.size(); ++index) {
        const auto& subview = data.subviews[index];
        // The extra reference keeps the subview alive if an observer removes it during the call.
        if (!stateOf(*subview).isPlacedByFrame && !subview->privateData().isDormant())
            Ref(subview)->setFrame(solvedFrame(*subview));
    }
}

void LayoutEngine::_runLayoutPass(UxView& view)
{
    constexpr auto kinds = ViewWork::Layout | ViewWork::Place;
    auto& data = view.privateData();
    // A view whose layout is already running is not entered again; its bits stay set for a later
    // round.
    if (has(data.work, kinds) && !data.layout.isInLayout) {
        const UxScopedValue inLayout(data.layout.isInLayout, true);
        data.work = data.work & ~kinds;
        view.layout();
    }
    // Each problem of its own is seen through before the next, while all that belongs to it is in the cache.
    data.forSubviewsWith(
        kinds | ViewWork::InnerProblem,
        [](auto& subview) {
            // Whatever an inner problem leaves unfinished after its few rounds stays as work in
            // the subtree and brings the outer loop round again.
            if (subview.layout.isOwnProblem())
                _settle(subview.view, quickRounds);
            else
                _runLayoutPass(subview.view);
        },
        _prefetchSteps, [](const auto& later, std::size_t distance) { _prefetchSubtree(later.view, distance); });
}

bool LayoutEngine::_settle(UxView& root, int rounds)
{
    auto& data = root.privateData();
    for (; rounds > 0 && data.hasWorkInSubtree(layoutWork); --rounds) {
        data.work = data.work & ~ViewWork::InnerProblem;
        _solve(root);
        // The root has no superview within the problem to place it, so it takes its solved size
        // here, before its subviews are placed against it.
        if (hasSolvedSize(root))
            root.setFrameSize(solvedFrame(root).size());
        _runLayoutPass(root);
    }
    // Asked again because the last permitted round may have finished the work.
    return !data.hasWorkInSubtree(layoutWork);
}

void LayoutEngine::layOut(UxView& view)
{
    // The reference keeps the root alive while layouts and observers run.
    const auto root = refTo(&problemRoot(view));
    if (!root || !root->privateData().hasWorkInSubtree(layoutWork))
        return;
    const UxScopedValue depth(layoutDepth, layoutDepth + 1);
    if (layoutDepth > 1) {
        _settle(*root, quickRounds);
        return;
    }
    if (!_settle(*root, mostRounds))
        ZebLog(logCategory, ZebLogLevel::Error, "The layout of %@ does not settle", UxClassName(*root));
    _reportConflicts();
    // When constraints had a say in the content view's size, the window has to follow it.
    if (const auto window = root->window(); window && stateOf(*root).windowSize)
        window->privateData().adoptContentSize();
}

void LayoutEngine::_reportConflicts()
{
    for (auto* tag : sharedSolver().takeBroken()) {
        const auto& constraint = *static_cast<UxLayoutConstraint*>(tag);
        // A view that has not been given a frame yet has no room for anything.
        const auto& root = problemRoot(*constraint._container);
        if (!hasSolvedSize(root) && root.frame().isEmpty())
            continue;
        ZebLog(logCategory, ZebLogLevel::Error, "Required constraints conflict in %@; breaking %@",
            UxClassName(*constraint._container), constraint.description());
    }
}

UxSize LayoutEngine::fittingSize(UxView& view)
{
    // Pending updates come first, so that the measurement sees the current constraints.
    updateConstraints(view);
    Solver solver;
    Translator translator(solver, view);
    translator.addSubtree(view);
    for (const int axis : {horizontal, vertical}) {
        // Pulls the size towards zero, with a cost for being larger and none for being smaller.
        // This also makes sure that both size variables exist when they are read below.
        auto marker = Solver::none;
        solver.setConstraint(
            marker, translator.relationForSize(view, axis, 0, {0, UxLayoutPriorityFittingSizeCompression}));
    }
    solver.solve();

    const auto [width, height] = translator.variablesOf(view).size;
    const double scale = view.backingScaleFactor();
    const auto length = [&](Solver::Id variable) {
        // Rounds up to whole pixels but forgives solver noise: at scale 2, 20.0001 stays 20, while
        // 20.1 becomes 20.5. Zero would come out as negative zero, which adding 0.0 turns into
        // plain zero.
        return std::ceil(solver.value(variable) * scale - 1e-3) / scale + 0.0;
    };
    return view.frameForAlignmentRect({0, 0, length(width), length(height)}).size();
}

}
