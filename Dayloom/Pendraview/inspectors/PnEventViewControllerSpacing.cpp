/*
 * Decides where dividers appear between the inspector's sections and how much space lies around
 * them. Most rules are conditions that a container keeps and asks later, so they follow rows as
 * they show, hide or expand. The helpers build and combine such conditions. The three methods
 * dereference the sections, so init() calls them once the body and footer are built: first the
 * dividers, then one of the two spacings.
 */
#include "Dayloom/Pendraview/PnViewScrollView.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewControllerPrivate.h"

namespace dayloom {
namespace {

using Condition = PnUIGadgetContainer::Condition;

/// Holds while at least one of the items shows. A condition is kept by a container, so it must own none.
Condition anyShown(const PnUILayoutItem::Items& items)
{
    // The condition outlives this call, so it takes its own list of weak references. A null or
    // destroyed item locks to null and counts as hidden.
    return [items = std::vector<Weak<PnUILayoutItem>>(items.begin(), items.end())](const auto&) {
        return std::ranges::any_of(items, [](const auto& entry) {
            const auto item = entry.lock();
            return item && item->shouldDisplay();
        });
    };
}

Condition noneShown(const PnUILayoutItem::Items& items)
{
    // This also holds when the items are null or gone, so a row that was never built does not
    // suppress a divider.
    return std::not_fn(anyShown(items));
}

Condition either(Condition first, Condition second)
{
    return [=](const auto& item) { return first(item) || second(item); };
}

Condition both(Condition first, Condition second)
{
    return [=](const auto& item) { return first(item) && second(item); };
}

Condition whileExpanded(const Ref<PnUIGadgetContainer>& section)
{
    return weakly(section.get(), &PnUIGadgetContainer::isExpanded);
}

void setSpacingAboveAttachments(
    PnUIGadgetContainer& grouped, const PnUILayoutItem::Items& rowsAbove, const Ref<PnUILayoutItem>& attachmentRow)
{
    if (!attachmentRow)
        return;
    // The rows above are dereferenced unchecked and must not be null; just the attachment row may
    // be.
    for (const auto& row : rowsAbove)
        grouped.setSpacingBetween(12, *row, *attachmentRow);
}

}

void PnEventViewController::_setDividerRules(const Sections& sections)
{
    const auto above = [](const Ref<PnUIGadgetContainer>& section, Condition condition) {
        section->setShouldDisplayDividerAboveBlock(std::move(condition));
    };
    for (const auto& section : {sections.suggestedTimes, _inviteesContainer, sections.notes})
        above(section, PnUIGadgetContainer::always);
    // From here to the map, a section draws its divider only if none of the listed sections above
    // it shows, so the run gets one line at its top. With URL and attachment showing but no notes,
    // the URL section draws it and the attachment section does not.
    above(sections.url, noneShown({sections.notes}));
    above(sections.attachment, noneShown({sections.notes, sections.url}));
    above(sections.grouped, noneShown({sections.notes, sections.url, sections.attachment}));
    above(sections.map, noneShown({sections.grouped, sections.notes, sections.url, sections.attachment}));
    _dateTimeContainer->setShouldDisplayDividerExpandedAboveBlock(noneShown({sections.junkRow}));

    // Measured whenever the rule is asked: a body 700 high in a scroll view of 500 overflows, one
    // of exactly 500 does not.
    const Condition bodyOverflows =
        weakly(this, [this] { return bodyContainer()->view()->frame().height > scrollView()->frame().height; });
    if (canResizeWindow()) {
        // The line is missing only when the junk row shows without a conference link.
        above(_dateTimeContainer, either(anyShown({sections.conference}), noneShown({sections.junkRow})));
        above(sections.comments, either(bodyOverflows, noneShown({sections.map})));
        above(sections.buttons,
            either(anyShown({sections.comments}), both(noneShown({sections.grouped}), bodyOverflows)));
    } else {
        above(_dateTimeContainer, anyShown({sections.conference}));
        above(sections.comments, bodyOverflows);
        // The comments stand above the buttons and draw the line on overflow themselves, so the
        // buttons draw it only while the comments are hidden.
        above(sections.buttons, both(bodyOverflows, noneShown({sections.comments})));
        sections.grouped->setShouldDisplayDividerBelowBlock(
            either(weakly(this, [this] { return !settings()->hideButtons; }), whileExpanded(sections.grouped)));
    }
}

void PnEventViewController::_setStandardSpacing(const Sections& sections)
{
    constexpr auto top = PnUIGadgetContainerTopSpacing;
    _titleLocationContainer->setSpacing(-1, 8, 2);
    _dateTimeContainer->setSpacing(9, 7, 10, 6, 5, -1);
    sections.suggestedTimes->setSpacing(9, 5, 10, 0, 0, 0);
    _inviteesContainer->setSpacing(1, 1, 0, 0, 0, 0);
    sections.notes->setSpacing(9, 8, 0);
    sections.url->setSpacing(5, 6, 0);
    // The same condition gives this section its divider: without notes above, the URL leads the
    // run and gets 9 at its top.
    sections.url->setConditionalSpacing(9, top, noneShown({sections.notes}));
    sections.attachment->setSpacing(6, 6, 0);
    sections.attachment->setConditionalSpacing(8, top, noneShown({sections.notes}));
    sections.grouped->setSpacing(9, 9, 0, 8, 0, 13);
    sections.grouped->setConditionalSpacing(5, top, anyShown({sections.notes, sections.url, sections.attachment}));
    setSpacingAboveAttachments(
        *sections.grouped, {sections.groupedNoteRow, sections.groupedURLRow}, sections.groupedAttachmentRow);
    sections.inviteeComments->setSpacing(14, 0, 0);
    sections.map->setSpacing(12, 12, 12);
    // The map ends the body, so its bottom space goes to 0 when a footer section follows.
    sections.map->setConditionalSpacing(
        0, PnUIGadgetContainerBottomSpacing, anyShown({sections.comments, sections.buttons}));
    sections.comments->setSpacing(7, 7, 1);
    sections.comments->setConditionalSpacing(8, top, anyShown({sections.map}));
    sections.comments->setConditionalSpacing(-6, PnUIGadgetContainerBottomSpacingLast, anyShown({sections.commentRow}));
    sections.buttons->setSpacing(14, 0, 0);
}

void PnEventViewController::_setWideSpacing(const Sections& sections)
{
    _titleLocationContainer->setSpacing(0, 9, 2);
    _dateTimeContainer->setSpacing(13, 11, 19, 16, 4, -1);
    sections.suggestedTimes->setSpacing(9, 5, 10, 0, 0, 0);
    _inviteesContainer->setSpacing(6, 6, 5, 5, 0, 0);
    for (const auto& section : {sections.notes, sections.url, sections.inviteeComments})
        section->setSpacing(12, 14, 0);
    sections.attachment->setSpacing(11, 14, 0);
    sections.attachment->setConditionalSpacing(
        12, PnUIGadgetContainerTopSpacing, noneShown({sections.notes, sections.url}));
    sections.grouped->setSpacing(12, 12, 15, 13, 0, 13);
    setSpacingAboveAttachments(
        *sections.grouped, {sections.groupedNoteRow, sections.groupedURLRow}, sections.groupedAttachmentRow);
    // The flexible row exists only in a window that cannot resize. It is null otherwise, and
    // dereferencing it unchecked would crash.
    if (sections.flexibleRow)
        bodyContainer()->setSpacingBetween(13, *sections.flexibleRow, *sections.map, whileExpanded(sections.grouped));
    // The condition is tied weakly to the inspector, which owns the containers that keep it.
    sections.map->setConditionalSpacing(
        12, PnUIGadgetContainerBottomSpacing, weakly(this, &PnViewController::isTopLevelScrollEnabled));
    sections.comments->setSpacing(10, 8, 3);
    sections.buttons->setSpacing(12, 0, 0);
}

}
