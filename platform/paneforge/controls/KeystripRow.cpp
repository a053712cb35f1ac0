/*
 * Turns a strip's item identifiers into entries and lines up their views in one row by
 * constraints. `entriesOf` settles which items and spaces there are; `setEntries` then swaps the
 * old views and constraints for new ones and may be called again with another list. How the width
 * is shared out rests on the order of the priorities, not on any arithmetic here.
 */
#include "paneforge/controls/KeystripRowPrivate.h"

namespace dayloom {
namespace {

constexpr double itemGap = 8;
constexpr double spaceGap = 4;
/// Asked of views without a width of their own, so that they take all that the bar has left.
constexpr double greedyWidth = 100000;
// The order of these matters more than the numbers. Items pull for width harder than flexible
// spaces (200 over 150), equal shares outweigh both pulls (300), and centring the principal item
// outweighs equal shares (700).
constexpr UxLayoutPriority greedyPriority = 200;
constexpr UxLayoutPriority flexibleSpacePriority = 150;
constexpr UxLayoutPriority sharingPriority = 300;
constexpr UxLayoutPriority centringPriority = 700;
constexpr UxLayoutPriority fullHeightPriority = UxLayoutPriorityDefaultHigh + 10;

double widthOf(KeystripEntry::Kind kind)
{
    switch (kind) {
    case KeystripEntry::Kind::FixedSpaceSmall: return 8;
    case KeystripEntry::Kind::FixedSpaceLarge: return 24;
    case KeystripEntry::Kind::EscapeGap: return 8;
    default: return 0;
    }
}

/// A view whose constraints leave its width free: a bare container, a scrubber.
bool asksForNoWidth(UxView& view)
{
    // Both tests are needed: a view without an intrinsic width can still get one from its own
    // constraints, which the fitting size shows.
    return view.intrinsicContentSize().width == UxViewNoIntrinsicMetric && view.fittingSize().width <= 0;
}

}

std::optional<KeystripEntry::Kind> spaceNamed(std::string_view identifier)
{
    if (identifier == UxKeystripItemIdentifierFixedSpaceSmall)
        return KeystripEntry::Kind::FixedSpaceSmall;
    if (identifier == UxKeystripItemIdentifierFixedSpaceLarge)
        return KeystripEntry::Kind::FixedSpaceLarge;
    if (identifier == UxKeystripItemIdentifierFlexibleSpace)
        return KeystripEntry::Kind::FlexibleSpace;
    return std::nullopt;
}

std::vector<KeystripEntry> entriesOf(UxKeystrip& strip)
{
    std::vector<KeystripEntry> entries;
    for (const auto& identifier : strip.defaultItemIdentifiers()) {
        // Spaces may repeat, but an item is taken only at its first place, and an identifier for
        // which the strip has no item is skipped.
        if (const auto space = spaceNamed(identifier)) {
            entries.push_back({*space, nullptr});
        } else if (auto item = strip.itemForIdentifier(identifier);
                   item && std::ranges::find(entries, item, &KeystripEntry::item) == entries.end()) {
            entries.push_back({KeystripEntry::Kind::Item, std::move(item)});
        }
    }
    return entries;
}

void KeystripRowView::init(bool fillsWidth)
{
    UxView::init();
    _fillsWidth = fillsWidth;
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::vector<Ref<UxKeystripItem>> KeystripRowView::items() const
{
    std::vector<Ref<UxKeystripItem>> items;
    for (const auto& entry : _entries) {
        if (entry.item)
            items.push_back(entry.item);
    }
    return items;
}

void KeystripRowView::setEntries(std::vector<KeystripEntry> entries, const Ref<UxKeystripItem>& principal)
{
    // The old constraints go before any view is moved or removed, so they never compete with the
    // new ones.
    UxLayoutConstraint::deactivateConstraints(std::exchange(_constraints, {}));

    // Views without an item view are dropped; spaces are layout guides of the row's own.
    std::vector<KeystripEntry> shown;
    std::vector<Ref<UxView>> views;
    for (auto& entry : entries) {
        // A space gets a new guide on each call, so guides of the last call are never found among
        // the new views and are removed below.
        auto view = entry.item ? entry.item->view() : Ref<UxView>(make<UxLayoutGuide>());
        // A view can stand in only one place, so a second item with the same view is dropped.
        // `shown` and `views` grow together, which lets one index serve both.
        if (!view || std::ranges::find(views, view) != views.end())
            continue;
        shown.push_back(std::move(entry));
        views.push_back(std::move(view));
    }
    // `_placed` takes the new list while the loop walks the old one. Views that stay are not
    // removed and added again, and a view that has since moved to another superview is left alone.
    for (const auto& old : std::exchange(_placed, views)) {
        if (std::ranges::find(views, old) == views.end() && old->superview().get() == this)
            old->removeFromSuperview();
    }
    _entries = std::move(shown);

    // Refers to the member, so what is gathered here is what the next call deactivates.
    UxLayoutConstraints& made = _constraints;
    std::vector<UxView*> sharing;
    std::vector<UxView*> flexible;
    UxView* previous = nullptr;
    KeystripEntry::Kind previousKind = KeystripEntry::Kind::Item;
    for (std::size_t index = 0; index < views.size(); ++index) {
        auto& view = *views[index];
        const auto kind = _entries[index].kind;
        if (view.superview().get() != this)
            addSubview(views[index]);
        view.setTranslatesAutoresizingMaskIntoConstraints(false);
        // Items are as high as the row unless they insist on a height of their own.
        made.push_back(view.centerYAnchor().constraintEqualTo(centerYAnchor()));
        made.push_back(view.heightAnchor().constraintLessThanOrEqualTo(heightAnchor()));
        made.push_back(view.heightAnchor().constraintEqualTo(heightAnchor(), 0, fullHeightPriority));

        if (kind == KeystripEntry::Kind::Item) {
            // No real row is this wide, so the constraint is not met but pulls the item as wide as
            // the stronger ones allow.
            made.push_back(view.widthAnchor().constraintEqualToConstant(greedyWidth, greedyPriority));
            if (asksForNoWidth(view))
                sharing.push_back(&view);
        } else if (kind == KeystripEntry::Kind::FlexibleSpace) {
            made.push_back(view.widthAnchor().constraintGreaterThanOrEqualToConstant(0));
            made.push_back(view.widthAnchor().constraintEqualToConstant(greedyWidth, flexibleSpacePriority));
            flexible.push_back(&view);
        } else {
            made.push_back(view.widthAnchor().constraintEqualToConstant(widthOf(kind)));
        }

        if (!previous) {
            made.push_back(view.leadingAnchor().constraintEqualTo(leadingAnchor()));
        } else {
            const bool betweenItems = kind == KeystripEntry::Kind::Item && previousKind == KeystripEntry::Kind::Item;
            // Gaps apply on both sides of a space: item, small fixed space, item puts 4 + 8 + 4 =
            // 16 between the items, against 8 without the space.
            const double gap = betweenItems ? itemGap : spaceGap;
            // `index - 1` is valid here, since `previous` is set only after the first view.
            const bool besidePrincipal =
                principal && (_entries[index].item == principal || _entries[index - 1].item == principal);
            if (besidePrincipal) {
                // Beside the principal item the gap may grow, or the item could not move to the
                // centre; the weak equality keeps the gap from growing without need.
                made.push_back(view.leadingAnchor().constraintGreaterThanOrEqualTo(previous->trailingAnchor(), gap));
                made.push_back(view.leadingAnchor().constraintEqualTo(
                    previous->trailingAnchor(), gap, UxLayoutPriorityDefaultLow));
            } else {
                made.push_back(view.leadingAnchor().constraintEqualTo(previous->trailingAnchor(), gap));
            }
        }
        if (_entries[index].item && _entries[index].item == principal)
            made.push_back(view.centerXAnchor().constraintEqualTo(centerXAnchor(), 0, centringPriority));
        previous = &view;
        previousKind = kind;
    }
    // A row that fills its width may end before its trailing edge. Otherwise the last view fixes
    // the row's width, and an empty row needs a width of 0 stated, having no view to set it.
    if (previous) {
        made.push_back(_fillsWidth ? previous->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor())
                                   : previous->trailingAnchor().constraintEqualTo(trailingAnchor()));
    } else if (!_fillsWidth) {
        made.push_back(widthAnchor().constraintEqualToConstant(0));
    }
    // Ties the others to the first of their group, so three views need two constraints and a
    // single one needs none.
    for (const auto* group : {&sharing, &flexible}) {
        for (std::size_t index = 1; index < group->size(); ++index)
            made.push_back(
                (*group)[index]->widthAnchor().constraintEqualTo((*group)[0]->widthAnchor(), 0, sharingPriority));
    }
    // Activated together at the end, when the views they join are all in the row.
    UxLayoutConstraint::activateConstraints(made);
    setNeedsLayout();
    setNeedsDisplay();
}

}
