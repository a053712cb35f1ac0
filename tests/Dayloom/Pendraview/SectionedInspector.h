#pragma once

#include "Dayloom/Pendraview/PnUIFlexibleLayoutItem.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "pendra/PnCalendarItem.h"

namespace dayloom {

/// A field for one text of the item, saved on each keystroke and once more when editing ends. It counts what it is
/// asked, so that a test sees which updates reached it.
struct TextRow : PnUISingleViewGadget, DlmResizingTextFieldDelegate {
    using Read = std::optional<std::string> (PnCalendarItem::*)() const;
    using Write = void (PnCalendarItem::*)(const std::optional<std::string>&);

    void init(const Ref<PnViewController>& controller, PnChangeKey key, Read read, Write write)
    {
        PnUISingleViewGadget::init(controller);
        _key = key;
        _read = read;
        _write = write;
        field = make<PnUIResizingTextField>(controller);
        field->setUnownedZebDelegate(refTo(this));
        setFirstKeyView(field);
        setLastKeyView(field);
    }

    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{_key}; }
    Ref<UxView> control() const override { return field; }
    bool shouldDisplay() const override
    {
        ++displayQuestions;
        return item() && (alwaysShown || isExpanded());
    }
    void updateWithChanges(const PnChangeSummary*) override
    {
        ++refreshes;
        field->setStringValue((*item().*_read)().value_or(""));
    }
    void controlTextDidChange(const UxTextNotification&) override
    {
        (*item().*_write)(field->stringValue());
        savePartialChange();
    }
    void controlTextDidEndEditing(const UxTextNotification&) override { saveCompleteChange(); }

    Ref<PnUIResizingTextField> field;
    /// Shown in a collapsed section too.
    bool alwaysShown = false;
    int refreshes = 0;
    mutable int displayQuestions = 0;

private:
    PnChangeKey _key{};
    Read _read = nullptr;
    Write _write = nullptr;
};

/// The line that stands for a collapsed section.
struct SummaryRow : PnUISummaryGadget {
    void init(const Ref<PnViewController>& controller, std::string text, std::optional<PnChangeSummary> keys)
    {
        PnUISummaryGadget::init(controller);
        _text = std::move(text);
        _keys = keys;
    }

    std::optional<PnChangeSummary> interestedChangeKeys() const override { return _keys; }
    bool shouldDisplay() const override { return item() && !isExpanded(); }
    std::optional<std::string> summaryString() const override { return _text; }
    void updateWithChanges(const PnChangeSummary* changes) override
    {
        ++refreshes;
        PnUISummaryGadget::updateWithChanges(changes);
    }

    int refreshes = 0;

private:
    std::string _text;
    std::optional<PnChangeSummary> _keys;
};

/// A title in the header; two sections in the body, each a summary that opens to a field; a line in the footer
/// that shows while `showsFooter` is set; and, in a window of fixed size, a flexible item at the end of the body.
struct SectionedInspector : PnViewController {
    void init(Ref<PnViewControllerSettings> settings)
    {
        PnViewController::init(std::move(settings));
        const auto self = refTo(this);
        title = make<TextRow>(self, PnChangedTitle, &PnCalendarItem::title, &PnCalendarItem::setTitle);
        title->alwaysShown = true;
        headerContainer()->addSubitem(title);
        if (!bodyContainer())
            return;

        place = make<TextRow>(self, PnChangedLocation, &PnCalendarItem::location, &PnCalendarItem::setLocation);
        placeSummary = make<SummaryRow>(self, "Add Location", PnChangeSummary{PnChangedLocation});
        where = section("Where section", {placeSummary, place}, place);
        notes = make<TextRow>(self, PnChangedNotes, &PnCalendarItem::notes, &PnCalendarItem::setNotes);
        notesSummary = make<SummaryRow>(self, "Add Notes", PnChangeSummary{PnChangedNotes});
        notesSection = section("Notes section", {notesSummary, notes}, notes);
        bodyContainer()->addSubitems({where, notesSection});
        bodyContainer()->setSpacing(4, 4, 0);
        if (!canResizeWindow()) {
            flexible = make<PnUIFlexibleLayoutItem>(self);
            bodyContainer()->addSubitem(flexible);
        }

        footerLine = make<TextRow>(self, PnChangedTitle, &PnCalendarItem::title, &PnCalendarItem::setTitle);
        footerLine->alwaysShown = true;
        footerContainer()->addSubitem(footerLine);
    }

    Ref<PnUIGadgetContainer> section(
        std::string name, const PnUILayoutItem::Items& items, const Ref<PnUIGadget>& firstGadget)
    {
        const auto container = make<PnUIGadgetContainer>(refTo(this));
        container->addSubitems(items);
        container->setAccessibilityDescription(std::move(name));
        container->setCanBecomeKey(true);
        container->setFirstGadget(firstGadget);
        container->setSpacing(6, 8, 6, 8, 2, 4);
        return container;
    }

    std::optional<UxScreen> screen() const override
    {
        return screenOverride ? *screenOverride : PnViewController::screen();
    }
    void animatorCalculatedHeightChange(PnUIGadgetContainerAnimator&, double heightChange) override
    {
        heightChanges.push_back(heightChange);
    }

    Ref<TextRow> title;
    Ref<SummaryRow> placeSummary;
    Ref<TextRow> place;
    Ref<PnUIGadgetContainer> where;
    Ref<SummaryRow> notesSummary;
    Ref<TextRow> notes;
    Ref<PnUIGadgetContainer> notesSection;
    Ref<PnUIFlexibleLayoutItem> flexible;
    Ref<TextRow> footerLine;

    /// Set to stand for a machine without screens, or with this one.
    std::optional<std::optional<UxScreen>> screenOverride;
    std::vector<double> heightChanges;
};

}
