/*
 * Keeps an ordered list of entries, one per arranged view, and turns it into layout constraints
 * along and across the stack's axis. The setters and list edits change the entries or settings and
 * then call _changed, which only marks the constraints as out of date. updateConstraints later
 * drops the previous set, picks the attached entries in gravity order and hands them to
 * _arrangeAlong and _arrangeAcross, which share one constraint list. Hiding by visibility priority
 * runs beside this: the stack hides views itself, and a flag lets it tell its own hiding from the
 * owner's.
 */
#include "paneforge/views/UxStackView.h"

#include "basework/UxScopedValue.h"

#include <algorithm>

namespace dayloom {
namespace {

using enum UxLayoutAttribute;

/// The attributes of one axis of the stack: where a view starts, where it ends, its centre and its size.
struct Axis {
    UxLayoutAttribute start;
    UxLayoutAttribute end;
    UxLayoutAttribute center;
    UxLayoutAttribute size;
    // Both insets count inward: the first is added to the stack's start to find the view's, the
    // second to the view's end to find the stack's.
    double startInset;
    double endInset;
};

// The same function serves both directions: pass the stack's orientation for the axis along it, or
// across(orientation) for the other one. Callers that need only the attributes pass empty insets.
Axis axisOf(UxLayoutOrientation orientation, UxEdgeInsets insets)
{
    if (orientation == UxLayoutOrientation::Horizontal)
        return {Leading, Trailing, CenterX, Width, insets.left, insets.right};
    return {Top, Bottom, CenterY, Height, insets.top, insets.bottom};
}

UxLayoutOrientation across(UxLayoutOrientation orientation)
{
    return orientation == UxLayoutOrientation::Horizontal ? UxLayoutOrientation::Vertical
                                                          : UxLayoutOrientation::Horizontal;
}

UxLayoutAnchor anchor(const Ref<UxView>& view, UxLayoutAttribute attribute)
{
    return {view.get(), attribute};
}

// One step weaker than the given priority, but not under 1: 250 gives 249, and 1 stays 1.
UxLayoutPriority below(UxLayoutPriority priority)
{
    return std::max<UxLayoutPriority>(priority - 1, 1);
}

}

// The views go to the last gravity. With the default distribution they are therefore packed
// against the trailing end when the stack is wider than they need; null views are skipped by
// _insert.
Ref<UxStackView> UxStackView::stackViewWithViews(const std::vector<Ref<UxView>>& views)
{
    auto stack = make<UxStackView>();
    for (const auto& view : views)
        stack->addArrangedSubview(view);
    return stack;
}

void UxStackView::init(UxRect frame)
{
    UxView::init(frame);
    setHasStaticContents(true);
}

// A row centred by CenterY becomes a column centred by CenterX, and the other way round. Other
// alignments are kept as they are. The comparison needs the old orientation, so the new one is
// stored only afterwards.
void UxStackView::setOrientation(UxLayoutOrientation orientation)
{
    if (_orientation == orientation)
        return;
    // A stack that centred its views across the old axis centres them across the new one.
    if (_alignment == axisOf(across(_orientation), {}).center)
        _alignment = axisOf(across(orientation), {}).center;
    _orientation = orientation;
    _changed();
}

void UxStackView::setAlignment(UxLayoutAttribute alignment)
{
    // The exchange stores the new value and yields the old one, so setting an equal value leaves
    // the constraints alone. The setters below work the same way.
    if (std::exchange(_alignment, alignment) != alignment)
        _changed();
}

void UxStackView::setDistribution(UxStackViewDistribution distribution)
{
    if (std::exchange(_distribution, distribution) != distribution)
        _changed();
}

void UxStackView::setSpacing(double spacing)
{
    if (std::exchange(_spacing, spacing) != spacing)
        _changed();
}

void UxStackView::setEdgeInsets(UxEdgeInsets insets)
{
    if (std::exchange(_edgeInsets, insets) != insets)
        _changed();
}

void UxStackView::setDetachesHiddenViews(bool detaches)
{
    if (std::exchange(_detachesHiddenViews, detaches) != detaches)
        _changed();
}

void UxStackView::setCustomSpacing(double spacing, Borrowed<UxView> afterView)
{
    if (auto* entry = _entryFor(afterView.get())) {
        // Once set, even to 0, this value wins over the stack's spacing and later changes to it.
        // It lives in the entry, so it is lost when the view is removed or inserted again.
        entry->customSpacing = spacing;
        _changed();
    }
}

double UxStackView::customSpacingAfterView(Borrowed<UxView> view) const
{
    // A view that is not in the stack gets the general spacing as its answer.
    const auto* entry = _entryFor(view.get());
    return entry ? _spacingAfter(*entry) : _spacing;
}

void UxStackView::setVisibilityPriority(UxStackViewVisibilityPriority priority, Borrowed<UxView> view)
{
    auto* entry = _entryFor(view.get());
    if (!entry || std::exchange(entry->visibility, priority) == priority)
        return;
    // The view is hidden or shown whether or not hidden views are detached, because the priority
    // alone can detach it.
    _hideOrShowForVisibility(*entry);
    _changed();
}

UxStackViewVisibilityPriority UxStackView::visibilityPriorityForView(Borrowed<UxView> view) const
{
    const auto* entry = _entryFor(view.get());
    return entry ? entry->visibility : UxStackViewVisibilityPriorityNotVisible;
}

UxLayoutPriority UxStackView::huggingPriorityForOrientation(UxLayoutOrientation orientation) const
{
    // The orientation's value serves as the index into the array of two.
    return _hugging[static_cast<int>(orientation)];
}

void UxStackView::setHuggingPriority(UxLayoutPriority priority, UxLayoutOrientation orientation)
{
    if (std::exchange(_hugging[static_cast<int>(orientation)], priority) != priority)
        _changed();
}

std::vector<Ref<UxView>> UxStackView::arrangedSubviews() const
{
    std::vector<Ref<UxView>> views;
    // The entries may hold the gravities mixed, so one pass is made for each. Three passes cover
    // them all, since Leading equals Top and Trailing equals Bottom.
    for (const auto gravity : {UxStackViewGravity::Top, UxStackViewGravity::Center, UxStackViewGravity::Bottom}) {
        for (const auto& entry : _entries) {
            if (entry.gravity == gravity)
                views.push_back(entry.view);
        }
    }
    return views;
}

void UxStackView::addArrangedSubview(Ref<UxView> view)
{
    addView(std::move(view), UxStackViewGravity::Bottom);
}

// With A and B in the first gravity and C in the last, index 2 finds C and inserts at position 0
// of the last gravity, while index 1 finds B and inserts at position 1 of the first. An index of 3
// or more appends to the last gravity.
void UxStackView::insertArrangedSubview(Ref<UxView> view, std::size_t index)
{
    // An index into all views in gravity order falls into one gravity, or at the end of the last.
    const auto all = arrangedSubviews();
    if (index >= all.size())
        return addArrangedSubview(std::move(view));
    const auto* before = _entryFor(all[index].get());
    const auto inGravity = viewsInGravity(before->gravity);
    const auto position = std::ranges::find(inGravity, all[index]) - inGravity.begin();
    insertView(std::move(view), static_cast<std::size_t>(position), before->gravity);
}

void UxStackView::removeArrangedSubview(Borrowed<UxView> view)
{
    auto* entry = _entryFor(view.get());
    if (!entry)
        return;
    // This must come before the erase: the entry is the only record that the stack hid the view,
    // and the pointer to it is no longer valid afterwards.
    if (entry->isHiddenByStack)
        _setHiddenByStack(*entry, false);
    std::erase_if(_entries, [&](const Entry& each) { return each.view.get() == view.get(); });
    _changed();
}

std::vector<Ref<UxView>> UxStackView::viewsInGravity(UxStackViewGravity gravity) const
{
    std::vector<Ref<UxView>> views;
    for (const auto& entry : _entries) {
        if (entry.gravity == gravity)
            views.push_back(entry.view);
    }
    return views;
}

void UxStackView::addView(Ref<UxView> view, UxStackViewGravity gravity)
{
    _insert(std::move(view), viewsInGravity(gravity).size(), gravity);
}

void UxStackView::insertView(Ref<UxView> view, std::size_t index, UxStackViewGravity gravity)
{
    _insert(std::move(view), index, gravity);
}

void UxStackView::setViews(const std::vector<Ref<UxView>>& views, UxStackViewGravity gravity)
{
    // Views that are not in the new list leave the stack and its subviews.
    for (const auto& view : viewsInGravity(gravity)) {
        if (std::ranges::find(views, view) == views.end())
            removeView(view);
    }
    // Views that stay lose only their entry and remain subviews, so they are reordered without
    // leaving the view tree. They may come from another gravity of this stack. Their custom
    // spacing and visibility priority start afresh.
    for (const auto& view : views)
        removeArrangedSubview(view);
    for (const auto& view : views)
        addView(view, gravity);
}

void UxStackView::removeView(Borrowed<UxView> view)
{
    // The entry goes first, so a following willRemoveSubview finds none and does nothing.
    removeArrangedSubview(view);
    if (view && view->superview().get() == this)
        view->removeFromSuperview();
}

std::vector<Ref<UxView>> UxStackView::detachedViews() const
{
    std::vector<Ref<UxView>> views;
    for (const auto& view : arrangedSubviews()) {
        if (!_isAttached(*_entryFor(view.get())))
            views.push_back(view);
    }
    return views;
}

// With a top inset of 4 and attached views whose baselines lie 12 and 15 below their tops, a row
// aligned by first baseline answers 19. Aligned by tops, it takes the first attached view alone
// and answers 16 if that is the one with 12. Where no view gives an offset above 0, the base class
// answers.
double UxStackView::firstBaselineOffsetFromTop() const
{
    const bool isRow = _orientation == UxLayoutOrientation::Horizontal;
    if (!isRow || (_alignment != FirstBaseline && _alignment != Top))
        return UxView::firstBaselineOffsetFromTop();
    double offset = 0;
    for (const auto& view : arrangedSubviews()) {
        if (!_isAttached(*_entryFor(view.get())))
            continue;
        // The view that reaches highest above the common baseline sits at the top.
        offset = std::max(offset, view->firstBaselineOffsetFromTop());
        if (_alignment == Top)
            break;
    }
    return offset > 0 ? _edgeInsets.top + offset : UxView::firstBaselineOffsetFromTop();
}

void UxStackView::updateConstraints()
{
    // _constraints is the record of what the stack itself added, so it must be used for the
    // removal before it is cleared. Constraints added by others are left alone.
    removeConstraints(_constraints);
    _constraints.clear();

    // These pointers lead into _entries and hold only until an entry is inserted or erased, so the
    // two arranging methods must not change the list.
    std::vector<const Entry*> attached;
    for (const auto& view : arrangedSubviews()) {
        if (const auto* entry = _entryFor(view.get()); _isAttached(*entry))
            attached.push_back(entry);
    }
    _arrangeAlong(attached, _constraints);
    _arrangeAcross(attached, _constraints);
    addConstraints(_constraints);
    UxView::updateConstraints();
}

void UxStackView::willRemoveSubview(UxView& subview)
{
    removeArrangedSubview(&subview);
}

void UxStackView::subviewDidChangeHidden(UxView& subview)
{
    auto* entry = _entryFor(&subview);
    // While the stack itself calls setHidden, the flag stops this method from clearing the mark
    // just set.
    if (!entry || _isHidingView)
        return;
    // Its owner has the say now; but a view that is not visible stays out of sight.
    entry->isHiddenByStack = false;
    _hideOrShowForVisibility(*entry);
    if (_detachesHiddenViews)
        _changed();
}

// The pointer is valid until the next insertion into or erasure from _entries. A null view finds
// nothing, because _insert refuses null.
UxStackView::Entry* UxStackView::_entryFor(const UxView* view)
{
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.view.get() == view; });
    return found == _entries.end() ? nullptr : &*found;
}

const UxStackView::Entry* UxStackView::_entryFor(const UxView* view) const
{
    return const_cast<UxStackView*>(this)->_entryFor(view);
}

// A hidden view keeps its room when detachesHiddenViews is off, but one with priority 0 takes none
// in either case.
bool UxStackView::_isAttached(const Entry& entry) const
{
    return entry.visibility > UxStackViewVisibilityPriorityNotVisible
        && !(_detachesHiddenViews && entry.view->isHidden());
}

void UxStackView::_insert(Ref<UxView> view, std::size_t index, UxStackViewGravity gravity)
{
    if (!view)
        return;
    // A view that is already arranged moves instead of appearing twice, and the index counts the
    // views left after this removal.
    removeArrangedSubview(view);
    // The index counts the views of the gravity; the entries keep them in that order among the others.
    auto position = _entries.end();
    std::size_t seen = 0;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        // Only entries of the same gravity advance the count. With A (Top), B (Bottom), C (Top)
        // and index 1 in Top, A raises the count to 1, B is passed over and the new view lands
        // before C. If the count never reaches the index, the view goes to the end of the list,
        // which is also the end of its gravity.
        if (entry->gravity == gravity && seen++ == index) {
            position = entry;
            break;
        }
    }
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    _entries.insert(position, {view, gravity, std::nullopt});
    if (view->superview().get() != this)
        addSubview(view);
    _changed();
}

// A view that its owner has already hidden is not marked as hidden by the stack, so raising its
// priority later does not show it against the owner's wish.
void UxStackView::_hideOrShowForVisibility(Entry& entry)
{
    const bool isVisible = entry.visibility > UxStackViewVisibilityPriorityNotVisible;
    if (!isVisible && !entry.view->isHidden())
        _setHiddenByStack(entry, true);
    else if (isVisible && entry.isHiddenByStack)
        _setHiddenByStack(entry, false);
}

void UxStackView::_setHiddenByStack(Entry& entry, bool hidden)
{
    entry.isHiddenByStack = hidden;
    const UxScopedValue quiet(_isHidingView, true);
    entry.view->setHidden(hidden);
}

void UxStackView::_changed()
{
    setNeedsUpdateConstraints();
    // Which views are attached decides the baseline.
    invalidateIntrinsicContentSize();
}

// Places the views along the axis in the order given, which must be gravity order. Without views
// it adds nothing, so the stack gets no size from here.
void UxStackView::_arrangeAlong(const std::vector<const Entry*>& views, UxLayoutConstraints& constraints)
{
    if (views.empty())
        return;
    const auto axis = axisOf(_orientation, _edgeInsets);
    const auto hugging = huggingPriorityForOrientation(_orientation);
    const Ref<UxView> self = refTo(this);
    const auto& first = views.front()->view;
    const auto& last = views.back()->view;
    // The gap may not fall below its least size and is held to it with the hugging priority.
    // Stronger constraints, such as a fixed width of the stack, can therefore widen it.
    const auto hug = [&](UxLayoutAnchor later, UxLayoutAnchor earlier, double gap) {
        constraints.push_back(later.constraintGreaterThanOrEqualTo(earlier, gap));
        constraints.push_back(later.constraintEqualTo(earlier, gap, hugging));
    };

    if (_distribution != UxStackViewDistribution::GravityAreas) {
        constraints.push_back(anchor(first, axis.start).constraintEqualTo(anchor(self, axis.start), axis.startInset));
        constraints.push_back(anchor(self, axis.end).constraintEqualTo(anchor(last, axis.end), axis.endInset));
        for (std::size_t index = 1; index < views.size(); ++index) {
            const auto& previous = *views[index - 1];
            const auto& view = views[index]->view;
            const double gap = _spacingAfter(previous);
            // Each gap gets a spacer view, and all spacers are as large as the first. Three views
            // of 50 in a stack of 250 without insets leave 100, so each of the two spacers is 50.
            // A custom spacing acts as a minimum, and because the spacers are equal, the largest
            // minimum applies to all of them.
            if (_distribution == UxStackViewDistribution::EqualSpacing) {
                const auto spacer = _guide(index - 1);
                constraints.push_back(anchor(spacer, axis.start).constraintEqualTo(anchor(previous.view, axis.end)));
                constraints.push_back(anchor(view, axis.start).constraintEqualTo(anchor(spacer, axis.end)));
                constraints.push_back(anchor(spacer, axis.size).constraintGreaterThanOrEqualToConstant(gap));
                // The views keep their size before the room between them does.
                if (index == 1)
                    constraints.push_back(anchor(spacer, axis.size).constraintEqualToConstant(gap, 1));
                else
                    constraints.push_back(anchor(spacer, axis.size).constraintEqualTo(anchor(_guide(0), axis.size)));
            } else {
                constraints.push_back(anchor(view, axis.start).constraintEqualTo(anchor(previous.view, axis.end), gap));
            }
            // In a stack of 220 without insets and with a spacing of 8, three views share 220 - 16
            // = 204 and get 68 each.
            if (_distribution == UxStackViewDistribution::FillEqually)
                constraints.push_back(anchor(view, axis.size).constraintEqualTo(anchor(first, axis.size)));
        }
        return;
    }

    // Within a gravity the views keep their spacing; between gravities the spacing is the least room.
    for (std::size_t index = 1; index < views.size(); ++index) {
        const auto& previous = *views[index - 1];
        const auto& view = views[index]->view;
        const double gap = _spacingAfter(previous);
        if (previous.gravity == views[index]->gravity)
            constraints.push_back(anchor(view, axis.start).constraintEqualTo(anchor(previous.view, axis.end), gap));
        else
            hug(anchor(view, axis.start), anchor(previous.view, axis.end), gap);
    }
    // Only a view of the first gravity is fixed to the start. If the first attached view belongs
    // to another gravity, it may stand further in; the end is treated in the same way.
    if (views.front()->gravity == UxStackViewGravity::Leading)
        constraints.push_back(anchor(first, axis.start).constraintEqualTo(anchor(self, axis.start), axis.startInset));
    else
        hug(anchor(first, axis.start), anchor(self, axis.start), axis.startInset);
    if (views.back()->gravity == UxStackViewGravity::Trailing)
        constraints.push_back(anchor(self, axis.end).constraintEqualTo(anchor(last, axis.end), axis.endInset));
    else
        hug(anchor(self, axis.end), anchor(last, axis.end), axis.endInset);

    // The centre gravity is centred as a whole, where the room around it allows.
    std::vector<const Entry*> centre;
    std::ranges::copy_if(views, std::back_inserter(centre),
        [](const Entry* entry) { return entry->gravity == UxStackViewGravity::Center; });
    if (!centre.empty()) {
        // The span reaches from the start of the first centre view to the end of the last, so the
        // group is centred and not each view. Its centring ranks one step below the hugging, so
        // that it does not outweigh the gaps asked for above.
        const auto span = _guide(0);
        constraints.push_back(anchor(span, axis.start).constraintEqualTo(anchor(centre.front()->view, axis.start)));
        constraints.push_back(anchor(span, axis.end).constraintEqualTo(anchor(centre.back()->view, axis.end)));
        constraints.push_back(
            anchor(span, axis.center).constraintEqualTo(anchor(self, axis.center), 0, below(hugging)));
    }
}

// Places each view on its own across the axis, except that baselines tie the views to the first
// one.
void UxStackView::_arrangeAcross(const std::vector<const Entry*>& views, UxLayoutConstraints& constraints)
{
    const auto axis = axisOf(across(_orientation), _edgeInsets);
    const auto hugging = huggingPriorityForOrientation(across(_orientation));
    const Ref<UxView> self = refTo(this);
    // The two inequalities make the stack at least as large as each view plus the insets. A side
    // that the caller has not pinned is also drawn to its inset with the hugging priority, which
    // keeps the stack from growing larger than its largest view needs.
    const auto keepInside = [&](const Ref<UxView>& view, bool pinsStart, bool pinsEnd) {
        const auto start =
            anchor(view, axis.start).constraintGreaterThanOrEqualTo(anchor(self, axis.start), axis.startInset);
        const auto end = anchor(self, axis.end).constraintGreaterThanOrEqualTo(anchor(view, axis.end), axis.endInset);
        constraints.push_back(start);
        constraints.push_back(end);
        if (!pinsStart)
            constraints.push_back(
                anchor(view, axis.start).constraintEqualTo(anchor(self, axis.start), axis.startInset, hugging));
        if (!pinsEnd)
            constraints.push_back(
                anchor(self, axis.end).constraintEqualTo(anchor(view, axis.end), axis.endInset, hugging));
    };

    // Left and right are not mirrored, so either may be the end of the axis: the view hugs both ways.
    const bool isStart = _alignment == axis.start;
    const bool isEnd = _alignment == axis.end;
    const bool isPhysical =
        _orientation == UxLayoutOrientation::Vertical && (_alignment == Left || _alignment == Right);
    for (const auto* entry : views) {
        const auto& view = entry->view;
        // Aligning by the size of the cross axis fixes both ends, so every attached view fills the
        // stack between the insets.
        if (_alignment == axis.size) {
            constraints.push_back(
                anchor(view, axis.start).constraintEqualTo(anchor(self, axis.start), axis.startInset));
            constraints.push_back(anchor(self, axis.end).constraintEqualTo(anchor(view, axis.end), axis.endInset));
        } else if (isPhysical) {
            // The right inset is negative because the constant is added to the stack's edge: with
            // the edge at 200 and an inset of 10, the view ends at 190.
            constraints.push_back(anchor(view, _alignment)
                                      .constraintEqualTo(anchor(self, _alignment),
                                          _alignment == Left ? _edgeInsets.left : -_edgeInsets.right));
            keepInside(view, false, false);
        } else if (isStart) {
            constraints.push_back(
                anchor(view, _alignment).constraintEqualTo(anchor(self, _alignment), axis.startInset));
            keepInside(view, true, false);
        } else if (isEnd) {
            constraints.push_back(anchor(self, _alignment).constraintEqualTo(anchor(view, _alignment), axis.endInset));
            keepInside(view, false, true);
        } else if (_alignment == FirstBaseline || _alignment == LastBaseline) {
            // The first view has nothing to line up with; its place follows from keeping all the
            // views inside.
            if (entry != views.front())
                constraints.push_back(
                    anchor(view, _alignment).constraintEqualTo(anchor(views.front()->view, _alignment)));
            keepInside(view, false, false);
        } else {
            // This also takes any alignment that does not fit the axis, such as Top in a column.
            constraints.push_back(anchor(view, axis.center).constraintEqualTo(anchor(self, axis.center)));
            keepInside(view, false, false);
        }
    }
}

// Guides are made on demand and kept for reuse. They are subviews without an entry, so they do not
// show up among the arranged views. Guide 0 serves as the first spacer in one distribution and as
// the centre span in another; the two do not clash, as one pass uses one distribution and the old
// constraints are removed beforehand.
Ref<UxView> UxStackView::_guide(std::size_t index)
{
    while (_guides.size() <= index) {
        _guides.push_back(make<UxLayoutGuide>());
        addSubview(_guides.back(), UxWindowOrderingMode::Below);
    }
    return _guides[index];
}

}
