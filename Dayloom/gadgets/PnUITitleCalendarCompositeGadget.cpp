/*
 * Lays out the top row of an inspector: a header image behind, the title with a subtitle below it,
 * and the calendar chooser at the right. init makes the four parts, then _buildLayout installs the
 * fixed constraints and prepares those that change. Each updateWithDiff ends in updateConstraints,
 * which shows or hides the chooser and sets its preferred width, and then in
 * adjustConstraintsInResponseToLayout, which caps that width and decides whether the chooser
 * collapses. That last step depends on the row's current width.
 */
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUICalendarPopUpButton.h"
#include "Dayloom/gadgets/PnUICalendarGadget.h"
#include "Dayloom/gadgets/PnUIHeaderImageView.h"
#include "Dayloom/gadgets/PnUISubtitleGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/views/UxScrollView.h"

namespace dayloom {
namespace {

/// The room that the chooser's swatch, arrow and border take beside the calendar's name.
constexpr double calendarChromeWidth = 46;
// Only a starting value for the maximum and preferred widths, until the first update and layout
// set real ones.
constexpr double initialCalendarWidth = 100;

}

void PnUITitleCalendarCompositeGadget::init(const Ref<PnViewController>& viewController)
{
    PnUICompositeGadget::init(viewController);
    _headerImageView = make<PnUIHeaderImageView>(viewController);
    _headerImageView->setGadgetScrollsOutsideMainScrollArea(true);
    _titleGadget = make<PnUITitleGadget>(viewController);
    _titleGadget->setGadgetScrollsOutsideMainScrollArea(true);
    _calendarGadget = make<PnUICalendarGadget>(viewController);
    _calendarGadget->setCompositeParent(refTo(this));
    _subtitleGadget = make<PnUISubtitleGadget>(viewController);
    _subtitleGadget->setGadgetScrollsOutsideMainScrollArea(true);
    for (const auto& part :
        std::initializer_list<Ref<PnUIGadget>>{_headerImageView, _titleGadget, _calendarGadget, _subtitleGadget})
        part->setParentItem(refTo(this));
    // Needs the views of all four parts, so it comes after they are made.
    _buildLayout(*viewController);
    updateKeyViewLoop();
}

void PnUITitleCalendarCompositeGadget::_buildLayout(const PnViewController& controller)
{
    const auto& root = view();
    const auto header = _headerImageView->view();
    header->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Added before the container, so the header is drawn behind the title and the chooser.
    root->addSubview(header);
    DlmAutoLayout::spanContainerWidthForView(header);
    // A bottom gap of at most zero makes the header at least as tall as the row.
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "V:|[headerImageGadget]-(<=0)-|", {{"headerImageGadget", header}});

    const auto container = make<UxView>();
    root->addSubview(container);
    DlmAutoLayout::fillContainerWithView(container);
    const auto title = _titleGadget->view();
    const auto calendar = _calendarGadget->view();
    const auto subtitle = _subtitleGadget->view();
    for (const auto& part : {title, calendar, subtitle}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(part);
    }
    // Keeps the scrolled text exactly as wide as its scroll view, so a long title has nowhere to
    // scroll sideways.
    if (const auto scrollView = _titleGadget->scrollView())
        scrollView->documentView()->widthAnchor().constraintEqualTo(scrollView->widthAnchor())->setActive(true);

    // Three constraints share the chooser's width. The collapsed width and the maximum are
    // required; the preferred width has priority 999, so it yields to either. With a preferred
    // width of 146 and a maximum of 120, the chooser gets 120. The collapsed one is active from
    // the start, so the chooser begins collapsed.
    _collapsedWidth = calendar->widthAnchor().constraintEqualToConstant(collapsedCalendarWidth);
    _maxWidth = calendar->widthAnchor().constraintLessThanOrEqualToConstant(initialCalendarWidth);
    _preferredWidth = calendar->widthAnchor().constraintEqualToConstant(initialCalendarWidth, 999);
    UxLayoutConstraint::activateConstraints({_collapsedWidth, _maxWidth, _preferredWidth});

    const UxLayoutViews views{
        {"titleGadgetView", title}, {"calendarGadgetView", calendar}, {"subtitleGadgetView", subtitle}};
    const UxLayoutMetrics metrics{{"leftMargin", controller.leftMargin()}, {"rightMargin", controller.rightMargin()}};
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(1)-[titleGadgetView][subtitleGadgetView]-(>=2)-|", views,
        metrics, UxLayoutFormatOptions::AlignAllLeading);
    // The chooser is always 21 high. The zero gap below it draws the row towards 2 + 21 = 23, but
    // at priority 749 it gives way when the title and subtitle need more height.
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(2)-[calendarGadgetView(==21)]-(0@749)-|", views, metrics);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(leftMargin)-[titleGadgetView]", views, metrics);
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "H:|-(leftMargin)-[subtitleGadgetView]-(rightMargin)-|", views, metrics);
    // This set and the next are alternatives and are only created here. Both at once would ask the
    // title to end at the chooser and at the right margin, so updateConstraints keeps just one of
    // them active.
    _titleCalendarHorizontalConstraints = UxLayoutConstraint::constraintsWithVisualFormat(
        "H:[titleGadgetView]-(4)-[calendarGadgetView]-(rightMargin)-|", {}, metrics, views);
    _titleWithoutCalendarHorizontalConstraints =
        UxLayoutConstraint::constraintsWithVisualFormat("H:[titleGadgetView]-(rightMargin)-|", {}, metrics, views);
}

void PnUITitleCalendarCompositeGadget::selectTitleWithTrailingCursor(bool trailingCursor)
{
    const auto& field = _titleGadget->textField();
    // Selecting the text starts editing, which is what gives the field a current editor to ask for
    // below.
    field->selectText();
    if (!trailingCursor)
        return;
    // An empty range at the end places the cursor there: for "Lunch" it is {5, 0}.
    if (const auto editor = field->currentEditor())
        editor->setSelectedRange({editor->attributedString().length(), 0});
}

std::vector<Ref<PnUIGadget>> PnUITitleCalendarCompositeGadget::subgadgets() const
{
    return {_titleGadget, _calendarGadget};
}

bool PnUITitleCalendarCompositeGadget::updateWithDiff(const PnChangeSummary* changes)
{
    const bool changed = PnUICompositeGadget::updateWithDiff(changes);
    // subgadgets() leaves out the header and the subtitle, so they are updated here by hand, and
    // the result does not reflect them.
    _headerImageView->updateWithChanges(changes);
    _subtitleGadget->updateWithChanges(changes);
    // Comes after the parts have been updated, because it reads the calendar gadget's visibility
    // and preferred width.
    updateConstraints();
    return changed;
}

std::vector<std::string> PnUITitleCalendarCompositeGadget::claimedPboardTypes() const
{
    return _titleGadget->claimedPboardTypes();
}

bool PnUITitleCalendarCompositeGadget::performDragOperation(const UxDraggingInfo& info)
{
    return _titleGadget->performDragOperation(info);
}

void PnUITitleCalendarCompositeGadget::updateConstraints()
{
    const bool showsCalendar = _calendarGadget->shouldDisplay();
    _calendarGadget->view()->setHidden(!showsCalendar);
    // The set that goes is deactivated before the other is activated, so the two never conflict
    // even for a moment.
    if (showsCalendar) {
        UxLayoutConstraint::deactivateConstraints(_titleWithoutCalendarHorizontalConstraints);
        UxLayoutConstraint::activateConstraints(_titleCalendarHorizontalConstraints);
    } else {
        UxLayoutConstraint::deactivateConstraints(_titleCalendarHorizontalConstraints);
        UxLayoutConstraint::activateConstraints(_titleWithoutCalendarHorizontalConstraints);
    }
    _preferredWidth->setConstant(_calendarGadget->preferredWidth() + calendarChromeWidth);
    adjustConstraintsInResponseToLayout();
}

// Returns whether a constraint changed. Running it again at the same width, with the same
// contents, changes nothing and returns false, so repeated layout passes settle.
bool PnUITitleCalendarCompositeGadget::adjustConstraintsInResponseToLayout()
{
    const auto controller = viewController();
    const auto& root = view();
    if (!controller || root->isHiddenOrHasHiddenAncestor())
        return false;
    const double width = root->frame().width;
    // The chooser may take up to half the row, but the cap never drops below the collapsed width,
    // which is required and would otherwise conflict with it.
    const double maximum = std::max(width / 2, collapsedCalendarWidth);
    bool changed = false;
    if (_maxWidth->constant() != maximum) {
        _maxWidth->setConstant(maximum);
        _maxWidth->setActive(true);
        changed = true;
    }

    bool collapse = false;
    // A resizable window always collapses the chooser. With dynamic spacing it collapses only when
    // both parts do not fit: in a row of 300, a name of 80 takes 80 + 46 = 126, so a title of 180
    // makes 306 and collapses it, while one of 170 makes 296 and does not. In other cases it stays
    // open.
    if (controller->canResizeWindow()) {
        collapse = true;
    } else if (controller->useDynamicSpacing()) {
        const double calendarWidth = std::min(maximum, _calendarGadget->preferredWidth() + calendarChromeWidth);
        collapse = calendarWidth + _titleGadget->preferredWidth() > width;
    }
    // The constraint's active state is the only record of whether the chooser is collapsed.
    if (_collapsedWidth->isActive() == collapse)
        return changed;
    _setCollapsed(collapse);
    return true;
}

void PnUITitleCalendarCompositeGadget::_setCollapsed(bool collapsed)
{
    _collapsedWidth->setActive(collapsed);
    // Reached only when the state flips, so the icon is not refreshed on every layout pass.
    _calendarGadget->calendarPicker()->updateIcon();
}

}
