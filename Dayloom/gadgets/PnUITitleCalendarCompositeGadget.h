/*
 * Declares one row made of four gadgets, together with the layout constraints that let the
 * calendar chooser give way to the title. The chooser has separate collapsed, maximum and
 * preferred width constraints, and the horizontal layout comes in two sets, one with the calendar
 * and one without. The accessors return references to the row's own members, so a caller that
 * needs one past the row's life must copy the Ref.
 */
#pragma once

#include "Dayloom/Pendraview/PnUICompositeGadget.h"

namespace dayloom {

// Forward declarations are enough here because the class only holds Refs to these types; code that
// calls into them must include their own headers.
class PnUICalendarGadget;
class PnUIHeaderImageView;
class PnUISubtitleGadget;
class PnUITitleGadget;

/// The first row of an item: its title, and beside it the calendar chooser, which shrinks to a swatch when the
/// title needs the room.
class PnUITitleCalendarCompositeGadget : public PnUICompositeGadget {
public:
    static constexpr double collapsedCalendarWidth = 39;

    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUITitleGadget>& titleGadget() const { return _titleGadget; }
    const Ref<PnUICalendarGadget>& calendarGadget() const { return _calendarGadget; }
    const Ref<PnUIHeaderImageView>& headerImageView() const { return _headerImageView; }
    const Ref<PnUISubtitleGadget>& subtitleGadget() const { return _subtitleGadget; }
    const Ref<UxLayoutConstraint>& calendarGadgetCollapsedWidthConstraint() const { return _collapsedWidth; }
    const Ref<UxLayoutConstraint>& calendarGadgetMaxWidthConstraint() const { return _maxWidth; }
    const Ref<UxLayoutConstraint>& calendarGadgetPreferredWidthConstraint() const { return _preferredWidth; }

    /// Selects the whole title; with the trailing cursor, the caret then goes to its end.
    void selectTitleWithTrailingCursor(bool trailingCursor);

    std::vector<Ref<PnUIGadget>> subgadgets() const override;
    bool updateWithDiff(const PnChangeSummary* changes) override;
    std::vector<std::string> claimedPboardTypes() const override;
    bool performDragOperation(const UxDraggingInfo& info) override;
    bool shouldBeFullWidth() const override { return true; }
    void updateConstraints() override;
    bool adjustConstraintsInResponseToLayout() override;

private:
    void _buildLayout(const PnViewController& controller);
    void _setCollapsed(bool collapsed);

    // None of these Refs has an initializer, so each is null until code run after construction
    // fills it.
    Ref<PnUITitleGadget> _titleGadget;
    Ref<PnUICalendarGadget> _calendarGadget;
    Ref<PnUIHeaderImageView> _headerImageView;
    Ref<PnUISubtitleGadget> _subtitleGadget;
    UxLayoutConstraints _titleCalendarHorizontalConstraints;
    UxLayoutConstraints _titleWithoutCalendarHorizontalConstraints;
    Ref<UxLayoutConstraint> _collapsedWidth;
    Ref<UxLayoutConstraint> _maxWidth;
    Ref<UxLayoutConstraint> _preferredWidth;
};

}
