/*
 * Arranges the time, title, location, account icon, status icons and travel band of a calendar box
 * by swapping sets of layout constraints. Each layout pass computes the inner bounds, updates the
 * constants of long-lived constraints, then picks a single row or stacked rows depending on the
 * height left. Both arrangements return which fields to hide, and the pass applies that before the
 * base class layout runs. The title and location layout states record the arrangement already
 * installed, so that unchanged ones are mostly left alone. Constraints come from a cache, and the
 * lists of title and location constraints record what has to be taken out before a new arrangement
 * goes in.
 */
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentViewLayout.h"

#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTextField.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTravelTimeView.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "Dayloom/calendar-views/DlmRowView.h"
#include "paneforge/views/UxScrollView.h"
#include "pendra/PnEvent.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

// Inner bounds already take this off both sides, so width sums made from them must not subtract it
// again.
constexpr double horizontalInset = 8;
constexpr double statusInsetFromEdge = 3;
// Text left with less width than this is hidden rather than squeezed. The title field also gets it
// as its minimum width through the minText metric.
constexpr double smallestTitleWidth = 14;
/// What the scroll inset leaves of the box on its far side.
constexpr double farEdgeRoom = 50;

using Constraints = UxLayoutConstraints;

// Adds to the list alone; nothing is installed in a view until the list is handed to the box.
void append(Constraints& constraints, const Constraints& more)
{
    constraints.insert(constraints.end(), more.begin(), more.end());
}

/// Takes the members of the part out of the whole, without uninstalling them.
void removeMembers(Constraints& whole, const Constraints& part)
{
    std::erase_if(whole, [&](const auto& constraint) { return std::ranges::find(part, constraint) != part.end(); });
}

}

// The bookkeeping

namespace {

// The p entries are priorities used after @ in the format strings. Ties to the status icons rank
// one above the matching ties to the box edge (499 over 498, 496 over 495), so text ends at the
// icons when they are shown and at the edge otherwise. The 999 entries give way to required
// constraints, which lets the account icon push the time to the right.
const UxLayoutMetrics& boxMetrics()
{
    static const UxLayoutMetrics metrics{{"vinset", 2}, {"hinset", horizontalInset}, {"vinsetAccount", 5},
        {"vinsetStatus", 4}, {"spacing", 5.0}, {"statusSpacing", 2.0}, {"row1", 0.0}, {"row2", 0.0},
        {"minText", smallestTitleWidth}, {"pTitleVInset", 996}, {"pTitleStatus", 499}, {"pTitleEdge", 498},
        {"pLocationStatus", 496}, {"pLocationEdge", 495}, {"pTimeStatus", 499}, {"pTimeEdge", 498}, {"pEdgeTitle", 999},
        {"pEdgeTime", 999}};
    return metrics;
}

}

// Builds the constraints whose constants later passes change, so resizing adjusts numbers instead
// of making new objects. The account, status and travel constraints stay null until the matching
// adopt method runs, hence the null checks elsewhere. The view table holds raw pointers, so the
// box's fields must outlive it.
DlmBoxOccurrenceContentView::Layout::Layout(DlmBoxOccurrenceContentView& box)
    : box(box)
    , metrics(boxMetrics())
{
    views = {{"time", box._timeField.get()}, {"title", box._titleField.get()}, {"location", box._locationField.get()},
        {"top", box._topAlignmentView.get()}};

    auto& title = *box._titleField;
    auto& top = *box._topAlignmentView;
    // Centring is measured upwards from the bottom of the box, so the layout pass sets a negative
    // constant. At 997 it beats the preferred top gap at 996 but yields to required constraints.
    centeringTitle = title.centerYAnchor().constraintEqualTo(box.bottomAnchor(), 0, 997);
    pinningTopAlignmentViewToTop = top.bottomAnchor().constraintEqualTo(box.topAnchor(), 0, 998);
    pushingDownTopAlignmentView = box.bottomAnchor().constraintLessThanOrEqualTo(top.bottomAnchor());
    // One below required, so an account icon or start time tied in front of the title can push it
    // past this inset.
    titleInset = title.leadingAnchor().constraintEqualTo(box.leadingAnchor(), horizontalInset, 999);
    minTitleHeight = title.heightAnchor().constraintGreaterThanOrEqualToConstant(0);
    maxTitleHeight = title.heightAnchor().constraintLessThanOrEqualToConstant(0);
    maxLocationHeight = box._locationField->heightAnchor().constraintLessThanOrEqualToConstant(0);
}

// Caches by format and options, so asking again yields the same constraint objects, and those can
// be matched and removed later. Every view a format names must be in the view table before the
// format is first requested. Changing a metric or a view afterwards has no effect on formats
// already cached.
const UxLayoutConstraints& DlmBoxOccurrenceContentView::Layout::constraintsWithVisualFormat(
    std::string_view format, UxLayoutFormatOptions options)
{
    auto byFormat = cachedConstraints.find(format);
    if (byFormat == cachedConstraints.end())
        byFormat = cachedConstraints.emplace(std::string(format), std::map<unsigned, UxLayoutConstraints>()).first;
    auto& byOptions = byFormat->second;
    const auto key = static_cast<unsigned>(options);
    auto made = byOptions.find(key);
    if (made == byOptions.end())
        made = byOptions.emplace(key, UxLayoutConstraint::constraintsWithVisualFormat(format, options, metrics, views))
                   .first;
    return made->second;
}

void DlmBoxOccurrenceContentView::Layout::addConstraintsWithVisualFormat(
    std::string_view format, UxLayoutFormatOptions options)
{
    box.addConstraints(constraintsWithVisualFormat(format, options));
}

// Installs the whole recorded list, not just the new members. Icon ties recorded beforehand go
// into the box through this call.
void DlmBoxOccurrenceContentView::Layout::addTitleConstraints(const UxLayoutConstraints& constraints)
{
    append(titleFieldConstraints, constraints);
    box.addConstraints(titleFieldConstraints);
}

void DlmBoxOccurrenceContentView::Layout::removeExistingTitleFieldConstraints()
{
    // Must come first: the next two calls drop the icon ties from the list, and ties no longer
    // listed would stay installed in the box.
    box.removeConstraints(titleFieldConstraints);
    removeStatusConstraintsInvolvingTitle();
    removeAccountConstraintsInvolvingTitle();
    titleFieldConstraints.clear();
}

// Records the tie in two lists without installing it. The title list gets it installed and removed
// with the rest, and the account list lets it be singled out when the icon alone changes.
void DlmBoxOccurrenceContentView::Layout::addAccountConstraintsInvolvingTitle(const UxLayoutConstraints& constraints)
{
    append(accountViewConstraintsInvolvingTitleField, constraints);
    append(titleFieldConstraints, constraints);
}

void DlmBoxOccurrenceContentView::Layout::addStatusConstraintsInvolvingTitle(const UxLayoutConstraints& constraints)
{
    append(statusViewConstraintsInvolvingTitleField, constraints);
    append(titleFieldConstraints, constraints);
}

// Call after the old title constraints are cleared and before addTitleConstraints, which does the
// installing. The account tie is required, while the status tie at 499 can stretch.
void DlmBoxOccurrenceContentView::Layout::tieShownIconsToTitle()
{
    if (box._showsAccountIcon)
        addAccountConstraintsInvolvingTitle(constraintsWithVisualFormat("H:[account]-spacing-[title]"));
    if (box._showsStatusIcons)
        addStatusConstraintsInvolvingTitle(
            constraintsWithVisualFormat("H:[title]-statusSpacing@pTitleStatus-[status]"));
}

// Edits the lists only. A caller that wants the tie gone from the box must uninstall it before
// calling, as removeExistingTitleFieldConstraints does.
void DlmBoxOccurrenceContentView::Layout::removeAccountConstraintsInvolvingTitle()
{
    removeMembers(titleFieldConstraints, accountViewConstraintsInvolvingTitleField);
    accountViewConstraintsInvolvingTitleField.clear();
}

void DlmBoxOccurrenceContentView::Layout::removeStatusConstraintsInvolvingTitle()
{
    removeMembers(titleFieldConstraints, statusViewConstraintsInvolvingTitleField);
    statusViewConstraintsInvolvingTitleField.clear();
}

void DlmBoxOccurrenceContentView::Layout::addLocationConstraints(const UxLayoutConstraints& constraints)
{
    append(locationFieldConstraints, constraints);
    box.addConstraints(locationFieldConstraints);
}

void DlmBoxOccurrenceContentView::Layout::removeExistingLocationFieldConstraints()
{
    box.removeConstraints(locationFieldConstraints);
    locationFieldConstraints.clear();
}

// Registers the icon under the name the formats use and builds the constraints that need it. It
// must run before any format naming account is requested. The three vertical offsets are
// alternatives, chosen between in _addOrRemoveAccountConstraints.
void DlmBoxOccurrenceContentView::Layout::adoptAccountView(UxView& account)
{
    views.emplace("account", &account);
    centeringAccount = account.centerYAnchor().constraintEqualTo(box.bottomAnchor(), 0, 997);
    accountVerticalOffsetFromTime = account.bottomAnchor().constraintEqualTo(box._timeField->bottomAnchor());
    accountVerticalOffsetFromTitle = account.bottomAnchor().constraintEqualTo(box._titleField->bottomAnchor());
    accountVerticalOffsetFromTop = account.topAnchor().constraintEqualTo(box._topAlignmentView->bottomAnchor(), 5.0);
    accountInset = account.leadingAnchor().constraintEqualTo(box.leadingAnchor(), horizontalInset);
}

void DlmBoxOccurrenceContentView::Layout::adoptStatusView(UxView& status)
{
    views.emplace("status", &status);
    centeringStatus = status.centerYAnchor().constraintEqualTo(box.bottomAnchor(), 0, 997);
    statusInset = box.trailingAnchor().constraintEqualTo(status.trailingAnchor(), statusInsetFromEdge);
}

// The band's bottom edge is set by a constant from the layout pass. The top alignment view is then
// pinned one point above that edge, so text hangs from the band instead of from the top of the
// box.
void DlmBoxOccurrenceContentView::Layout::adoptTravelBand(DlmBoxOccurrenceTravelTimeView& band)
{
    views.emplace("travel", &band);
    travelTimePosition = band.bottomAnchor().constraintEqualTo(box.bottomAnchor(), 0, 999);
    pinningTopAlignmentViewToTravel =
        box._topAlignmentView->bottomAnchor().constraintEqualTo(band.bottomAnchor(), -1.0, 998);
}

// The height limits belong to the title field itself and go on once, when it enters the box. Later
// swaps of title constraints leave them in place.
void DlmBoxOccurrenceContentView::Layout::addTitleFieldIfNeeded()
{
    if (isSubviewOf(box._titleField, box))
        return;
    box.addSubview(box._titleField);
    box._titleField->addConstraints({minTitleHeight, maxTitleHeight});
    addConstraintsWithVisualFormat("H:[title(>=minText)]");
}

// arrangeRows adds the cap while the visible height is locked but does not rebuild a stacked
// location once the lock ends, so the cap stays installed until this is called.
void DlmBoxOccurrenceContentView::removeMaxLocationHeightConstraint()
{
    _layout->maxLocationHeight->setActive(false);
}

// The travel band

void DlmBoxOccurrenceContentView::updateTravelTimeView()
{
    // An event without travel time counts as not wanted. When the answer is unchanged nothing is
    // touched, which keeps the band's constraints from being added twice.
    const bool wanted = shouldShowTravelTime() && _event && _event->travelDuration() > 0;
    if (wanted == _showsTravelTime)
        return;
    if (wanted) {
        // The band has to be in the box, and known to the layout, before the formats and
        // constraints below refer to it.
        addSubview(travelTimeView());
        _layout->addConstraintsWithVisualFormat("V:|[travel]");
        _layout->addConstraintsWithVisualFormat("H:|[travel]|");
        addConstraint(_layout->travelTimePosition);
        // Both pins place the same view at priority 998, so one must leave before the other takes
        // over.
        removeConstraint(_layout->pinningTopAlignmentViewToTop);
        addConstraint(_layout->pinningTopAlignmentViewToTravel);
    } else {
        _travelTimeView->removeFromSuperview();
        addConstraint(_layout->pinningTopAlignmentViewToTop);
    }
    _showsTravelTime = wanted;
}

// Insets that keep the text in sight while the box is scrolled partly away

UxRect DlmBoxOccurrenceContentView::_innerBoundsWithTravelTime(bool withTravelTime)
{
    const auto b = bounds();
    double left = horizontalInset;
    double right = b.x + b.width - horizontalInset;
    double top = b.y + b.height;
    if (shouldInsetForEnclosingScrollView()) {
        auto visible = visibleRect();
        // With no visible rectangle reported, the visible part is worked out from the scroll
        // view's document. For a box spanning 300 to 500 and a document shown from 350 to 650, x
        // is 50 + 4 = 54 and the width 500 - 350 - 4 = 146.
        if (visible == UxRect{}) {
            const auto scrollView = enclosingScrollView();
            const auto document = scrollView ? scrollView->documentView() : nullptr;
            const auto frame = document ? document->convertRectFromView(bounds(), this) : UxRect{};
            const auto shown = scrollView ? scrollView->documentVisibleRect() : UxRect{};
            visible = frame;
            visible.x = std::max(0.0, shown.x - frame.x) + 4;
            visible.width = std::min(shown.maxX(), frame.maxX()) - std::max(frame.x, shown.x) - 4;
        }
        // Insets are measured from the leading side, so for right-to-left text the hidden part is
        // counted from the right edge of the box.
        const double x = ZebTextDirectionIsLeftToRight() ? visible.x : b.width - (visible.x + visible.width);
        // Text follows the visible edge until farEdgeRoom is reached. In a box 200 wide with 100
        // scrolled away the left is 108; with 180 scrolled away it stops at 150, and the text
        // slides out with the box.
        left = std::max(horizontalInset, std::min(x + horizontalInset, b.x + b.width - farEdgeRoom));
        right = std::min(right, std::max(b.x + farEdgeRoom, x + visible.width - horizontalInset));
    }
    top = withTravelTime ? frame().height - _travelTimeHeight - 1 : top - 2;
    return {left, 2, right - left, top - 2};
}

// Does nothing for boxes that don't follow a scroll view, so earlier constants stay until
// resetInsets restores them.
void DlmBoxOccurrenceContentView::_updateInsetsWithInnerBounds(UxRect inner)
{
    if (!shouldInsetForEnclosingScrollView())
        return;
    const auto b = bounds();
    _layout->titleInset->setConstant(inner.x);
    if (_layout->accountInset)
        _layout->accountInset->setConstant(inner.x);
    if (_layout->statusInset)
        _layout->statusInset->setConstant(b.x + b.width - (inner.x + inner.width) - 5);
}

void DlmBoxOccurrenceContentView::updateInsets()
{
    // Only the horizontal values are used here, so the travel band can be left out of the
    // calculation.
    if (shouldInsetForEnclosingScrollView())
        _updateInsetsWithInnerBounds(_innerBoundsWithTravelTime(false));
}

void DlmBoxOccurrenceContentView::resetInsets()
{
    _layout->titleInset->setConstant(horizontalInset);
    if (_layout->accountInset)
        _layout->accountInset->setConstant(horizontalInset);
    if (_layout->statusInset)
        _layout->statusInset->setConstant(statusInsetFromEdge);
}

void DlmBoxOccurrenceContentView::viewDidMoveToSuperview()
{
    DlmLayerBackedView::viewDidMoveToSuperview();
    updateInsets();
}

// The layout pass

void DlmBoxOccurrenceContentView::layout()
{
    auto& constraints = *_layout;
    const auto inner = _innerBoundsWithTravelTime(_showsTravelTime);
    // Clears the wrapping widths of the previous pass, so a width from an older box size doesn't
    // influence the heights measured below.
    _titleField->setPreferredMaxLayoutWidth(0);
    _locationField->setPreferredMaxLayoutWidth(0);
    _updateInsetsWithInnerBounds(inner);
    if (_showsTravelTime)
        constraints.travelTimePosition->setConstant(-(inner.y + inner.height + 1));

    const double accountWidth = _accountView ? _accountView->intrinsicContentSize().width : 0;
    const double statusWidth = _statusView ? _statusView->intrinsicContentSize().width : 0;
    const double timeHeight = _timeField->intrinsicContentSize().height;
    double rowHeight = timeHeight;
    if (_showsAccountIcon)
        rowHeight = std::max(rowHeight, _accountView->intrinsicContentSize().height);
    if (_showsStatusIcons)
        rowHeight = std::max(rowHeight, _statusView->intrinsicContentSize().height);
    // The height needed to put the title below the time and icons. With a row of 12 and a title
    // line of 14 it is 28: a box 24 high has 20 available and gets one row, a box 40 high has 36
    // and gets stacked rows.
    const double need = rowHeight + _singleLineTitleSize.height + 2;
    // Must be set before arranging, because arrangeRows reads it. On a later day of a timed event
    // the start time is left out.
    _hidesTimeForEarlierStart = _event && !_event->isAllDay() && !occurrenceIsFirstVisibleDayOfEvent();
    constraints.pushingDownTopAlignmentView->setConstant(inner.y + inner.height + 2);

    double available = inner.height;
    if (_isVisibleHeightLocked)
        available = std::min(available, _visibleHeight);
    // With 20 available and y at 2 this is floor(12) + 1 = 13, so the centre line sits 13 above
    // the bottom.
    const double centre = std::floor(available * 0.5 + inner.y) + 1;
    for (const auto& centring :
        {constraints.centeringAccount, constraints.centeringTitle, constraints.centeringStatus}) {
        if (centring)
            centring->setConstant(-centre);
    }

    double mostTitleHeight = available;
    if (need <= available && _titleLayoutState == 2)
        mostTitleHeight = available - timeHeight;
    // The maximum must not drop below the minimum height, or the two limits on the title would
    // contradict each other.
    constraints.maxTitleHeight->setConstant(std::max(mostTitleHeight, constraints.minTitleHeight->constant()));

    const Layout::Measures measures{inner, accountWidth, statusWidth, rowHeight, available};
    const auto hiding = need > available ? constraints.arrangeOneRow(measures) : constraints.arrangeRows(measures);

    // The account and the status row keep their room, or give it up whole.
    bool hidesAccount = hiding.everything;
    bool hidesStatus = hiding.everything;
    if (_showsAccountIcon && _showsStatusIcons) {
        // The status icons give way first. With an account icon of 8, status icons of 30 and a
        // width of 40, 8 + 5 + 30 = 43 is too much, so the status is hidden while the account icon
        // stays.
        hidesStatus = hidesStatus || accountWidth + 5 + statusWidth > inner.width;
        hidesAccount = hidesAccount || accountWidth > inner.width;
    } else if (_showsAccountIcon) {
        hidesAccount = hidesAccount || accountWidth > inner.width;
    } else if (_showsStatusIcons) {
        hidesStatus = hidesStatus || statusWidth > inner.width;
    }
    if (_accountView)
        _accountView->setHidden(hidesAccount);
    if (_statusView)
        _statusView->setHidden(hidesStatus);
    for (const auto& field : {_timeField, _startTimeField, _endTimeField}) {
        if (field)
            field->setHidden(hiding.time);
    }
    _titleField->setHidden(hiding.title);
    _locationField->setHidden(hiding.location);

    // Depends on whether the time field is in the box and whether the title is multi-line, so it
    // has to follow the arranging.
    _addOrRemoveAccountConstraints();
    _titleField->updateConstraintsForSubtreeIfNeeded();
    _locationField->updateConstraintsForSubtreeIfNeeded();
    DlmLayerBackedView::layout();
}

// Width taken by the shown icons and their gaps. The status icons sit 3 from the edge instead of
// 8, and inner width has already lost that 8, so it is given back: status icons 20 wide cost 20 +
// 2 + 3 - 8 = 17.
double DlmBoxOccurrenceContentView::Layout::widthBesideText(const Measures& measures) const
{
    return (box._showsAccountIcon ? measures.accountWidth + 5 : 0)
        + (box._showsStatusIcons ? measures.statusWidth + 2 + statusInsetFromEdge - horizontalInset : 0);
}

// Puts everything on the title's line, for boxes too low to stack. Title constraints are rebuilt
// only on entering this state, whereas location constraints are rebuilt each pass while a location
// is shown.
DlmBoxOccurrenceContentView::Layout::Hiding DlmBoxOccurrenceContentView::Layout::arrangeOneRow(const Measures& measures)
{
    if (box._titleLayoutState != 1) {
        box._timeField->removeFromSuperview();
        addTitleFieldIfNeeded();
        removeExistingTitleFieldConstraints();
        Constraints title{titleInset, centeringTitle};
        // The gap above the title may not exceed 2. The preferred gap of exactly 2, at 996, loses
        // to centring at 997, so a low box centres its title.
        append(title, constraintsWithVisualFormat("V:[top]-(<=vinset)-[title]"));
        append(title, constraintsWithVisualFormat("V:[top]-vinset@pTitleVInset-[title]"));
        append(title, constraintsWithVisualFormat("H:[title]-hinset@pTitleEdge-|"));
        tieShownIconsToTitle();
        addTitleConstraints(title);
        box._titleLayoutState = 1;
        // Marks the location's old constraints as stale, since they belonged to the previous
        // arrangement.
        box._locationLayoutState = 0;
    }

    if (!box.shouldShowStartEndTime()) {
        removeStartAndEndTimes();
    } else if (!isSubviewOf(box._startTimeField, box)) {
        box.addSubview(box.startTimeField());
        box.addSubview(box.endTimeField());
        if (box._showsAccountIcon) {
            addConstraintsWithVisualFormat("H:[startTime]-spacing-[account]");
            // The start time now takes the leading edge with the account icon after it. The icon's
            // own required inset would hold it at the edge, so it is lifted until the times are
            // removed.
            box.removeConstraint(accountInset);
        } else {
            addConstraintsWithVisualFormat("H:[startTime]-spacing-[title]");
        }
        if (box._showsStatusIcons)
            addConstraintsWithVisualFormat("H:[status]-(>=spacing)-[endTime]");
        else if (box._showsLocation)
            addConstraintsWithVisualFormat("H:[location]-(>=spacing)-[endTime]");
        addConstraintsWithVisualFormat("H:|-hinset-[startTime]-(>=0)-[title]-(>=0)-[endTime]-hinset-|",
            UxLayoutFormatOptions::AlignAllLastBaseline);
    }

    if (box._showsLocation) {
        if (!isSubviewOf(box._locationField, box))
            box.addSubview(box._locationField);
        removeExistingLocationFieldConstraints();
        auto location = constraintsWithVisualFormat(
            "H:[title]-spacing-[location]-hinset@pLocationEdge-|", UxLayoutFormatOptions::AlignAllBottom);
        if (box._showsStatusIcons)
            append(location, constraintsWithVisualFormat("H:[location]-statusSpacing@pLocationStatus-[status]"));
        addLocationConstraints(location);
        box._locationLayoutState = 1;
    } else {
        box._locationField->removeFromSuperview();
    }

    const double slack = box._showsTravelTime ? 1 : 2;
    // Hides everything once the row would be clipped too far. Without a travel band, a row of 12
    // still shows at 6 available, since 10 > 10 is false, and disappears at 5, where 10 > 9. The
    // constraints above are already in place, so a box that grows again needs only unhiding.
    if (measures.rowHeight - 2 > measures.available + 2 + slack)
        return {.time = true, .title = true, .location = true, .everything = true};
    const double width = measures.inner.width - widthBesideText(measures);
    Hiding hiding{.title = smallestTitleWidth > width};
    // The location is shown only if the whole one-line title fits beside it with a gap of 5 and 14
    // left over: a title of 60 needs a width of 79.
    hiding.location = box._showsLocation && box._singleLineTitleSize.width + 5 + smallestTitleWidth > width;
    if (box._showsLocation && !hiding.location)
        box._locationLayoutState = 1;
    return hiding;
}

void DlmBoxOccurrenceContentView::Layout::removeStartAndEndTimes()
{
    const bool hadThem = isSubviewOf(box._startTimeField, box);
    if (!hadThem)
        return;
    box._startTimeField->removeFromSuperview();
    box._endTimeField->removeFromSuperview();
    // The start time stood in for the account's inset, which must come back with it gone.
    if (box._showsAccountIcon)
        box.addConstraint(accountInset);
}

// Stacks the fields: time and icons on the first line, then the title, then the location below or
// beside it. Without a time, the title shares the first line with the icons.
DlmBoxOccurrenceContentView::Layout::Hiding DlmBoxOccurrenceContentView::Layout::arrangeRows(const Measures& measures)
{
    double available = measures.available;
    // Two title lines must fit under the icon row. With a row of 12 and lines of 14, that takes 12
    // + 1 + 28 = 41.
    const bool isMultiLine = available - measures.rowHeight - 1 >= 2 * box._singleLineTitleSize.height;
    if (isMultiLine != box._titleIsMultiLine) {
        box._titleIsMultiLine = isMultiLine;
        // Must come before the title's height is read further down, so the measurement reflects
        // the rebuilt string.
        box.rebuildString();
    }
    removeStartAndEndTimes();

    double titleWidth = measures.inner.width;
    if (!box._hidesTimeForEarlierStart && box.shouldShowTime()) {
        // The time field's presence in the box marks this arrangement as installed. arrangeOneRow
        // takes the field out, so returning from one row sets everything up again.
        if (!isSubviewOf(box._timeField, box)) {
            box.addSubview(box._timeField);
            addConstraintsWithVisualFormat("V:[top]-vinset-[time]");
            addConstraintsWithVisualFormat("H:|-hinset@pEdgeTime-[time]-hinset@pTimeEdge-|");
            if (box._showsAccountIcon)
                addConstraintsWithVisualFormat("H:[account]-spacing-[time]");
            if (box._showsStatusIcons)
                addConstraintsWithVisualFormat("H:[time]-statusSpacing@pTimeStatus-[status]");
            addTitleFieldIfNeeded();
            removeExistingTitleFieldConstraints();
            auto title = constraintsWithVisualFormat("V:[time]-row1-[title]-vinset@pTitleEdge-|");
            append(title, constraintsWithVisualFormat("H:|-hinset-[title]-hinset@pTitleEdge-|"));
            addTitleConstraints(title);
            box._locationLayoutState = 0;
        }
        available -= measures.rowHeight;
    } else {
        // Here the title sits beside the icons, so their width comes off its wrapping width. Below
        // a time row it keeps the full inner width.
        titleWidth -= widthBesideText(measures);
        if (isSubviewOf(box._timeField, box) || box._titleLayoutState == 0) {
            box._timeField->removeFromSuperview();
            addTitleFieldIfNeeded();
            removeExistingTitleFieldConstraints();
            auto title = constraintsWithVisualFormat("V:[top]-(<=vinset)-[title]-vinset@pTitleEdge-|");
            append(title, constraintsWithVisualFormat("V:[top]-vinset@pTitleVInset-[title]"));
            append(title, constraintsWithVisualFormat("H:[title]-hinset@pTitleEdge-|"));
            title.push_back(titleInset);
            tieShownIconsToTitle();
            addTitleConstraints(title);
            box._locationLayoutState = 0;
        }
    }
    box._titleField->setPreferredMaxLayoutWidth(titleWidth);
    if (box._titleLayoutState != 2) {
        // A location placed for another arrangement is taken out and its state cleared, so the
        // code below places it afresh.
        box._locationField->removeFromSuperview();
        box._locationLayoutState = 0;
        box._titleLayoutState = 2;
    }

    Hiding hiding{.time = smallestTitleWidth + widthBesideText(measures) > measures.inner.width,
        .title = smallestTitleWidth > titleWidth};
    if (!box._showsLocation)
        return hiding;

    const double titleHeight = box._titleField->intrinsicContentSize().height;
    const double locationHeight = box._locationField->intrinsicContentSize().height;
    // If the stack doesn't fit, the location moves beside the title. A title and location of 14
    // each need 14 + 14 + 3 = 31, so with 30 available they share a line.
    if (titleHeight + locationHeight + 3 > available) {
        if (box._locationLayoutState != 1) {
            if (!isSubviewOf(box._locationField, box))
                box.addSubview(box._locationField);
            removeExistingLocationFieldConstraints();
            addLocationConstraints(constraintsWithVisualFormat(
                "H:[title]-spacing-[location]-hinset@pLocationEdge-|", UxLayoutFormatOptions::AlignAllBottom));
            box._locationLayoutState = 1;
        }
        hiding.location = box._singleLineTitleSize.width + 5 + smallestTitleWidth > measures.inner.width;
        return hiding;
    }

    box._locationField->setPreferredMaxLayoutWidth(measures.inner.width);
    // The location may use what the title leaves: with 60 available and a title of 28, the cap is
    // 60 - 31 = 29.
    maxLocationHeight->setConstant(available - (titleHeight + 3));
    // While the visible height is locked this is redone each pass, so the cap gets installed even
    // if the location was already stacked.
    if (box._locationLayoutState != 2 || box._isVisibleHeightLocked) {
        if (!isSubviewOf(box._locationField, box))
            box.addSubview(box._locationField);
        removeExistingLocationFieldConstraints();
        auto location = constraintsWithVisualFormat("V:[title]-row2-[location]-vinset@pLocationEdge-|");
        append(location, constraintsWithVisualFormat("H:|-hinset-[location]-hinset@pLocationEdge-|"));
        if (box._isVisibleHeightLocked)
            location.push_back(maxLocationHeight);
        addLocationConstraints(location);
        box._locationLayoutState = 2;
    }
    return hiding;
}

// The account dot's line

void DlmBoxOccurrenceContentView::_addOrRemoveAccountConstraints()
{
    // An all-day box too: centred in its box, the dot of a tall one would hang below its title.
    if (!_showsAccountIcon)
        return;
    auto& constraints = *_layout;
    // All three alternatives are removed before one is added, because each fixes the icon's
    // vertical position and two together could conflict.
    removeConstraints({constraints.accountVerticalOffsetFromTime, constraints.accountVerticalOffsetFromTitle,
        constraints.accountVerticalOffsetFromTop});
    if (isSubviewOf(_timeField, *this))
        addConstraint(constraints.accountVerticalOffsetFromTime);
    else if (_titleIsMultiLine)
        addConstraint(constraints.accountVerticalOffsetFromTop);
    else
        addConstraint(constraints.accountVerticalOffsetFromTitle);
}

// Shifts the icon relative to the text's bottom edge by an amount looked up for the title's font
// size, or by zero without a font. The offset from the top, used for multi-line titles, keeps its
// fixed value.
void DlmBoxOccurrenceContentView::_updateAccountIconVerticalPositionConstraint()
{
    if (!_showsAccountIcon)
        return;
    const auto font = titleFont();
    const double offset =
        font ? DlmOccurrenceUtilities::dotIconTextDifferencesForFontSize().forFontSize(font->pointSize) : 0;
    _layout->accountVerticalOffsetFromTime->setConstant(offset);
    _layout->accountVerticalOffsetFromTitle->setConstant(offset);
}

}
