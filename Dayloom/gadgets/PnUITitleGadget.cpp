/*
 * Keeps one text field and the title of the inspected object in step. Typing and drops go from the
 * field into the object and are then saved, while updateWithChanges goes the other way and refills
 * the field from the object. With no object in an event inspector, the field shows how many items
 * are selected. init must run before the other methods, since they use the field and the
 * suggestion generator that it creates.
 */
#include "Dayloom/gadgets/PnUITitleGadget.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxQueue.h"
#include "jvkit/JvkEventSuggestionGenerator.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnObject.h"

namespace dayloom {

void PnUITitleGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    const bool isMini = viewController->settings()->miniInspector;
    _titleField = make<DlmSuggestionsField>(!isMini);
    _titleField->setSuggestionsDelegate(refTo(this));
    _titleField->setSuggestionsAreOptional(true);
    _titleField->setShouldLogSuggestionAccuracy(true);
    _titleField->setMinimumQueryLength(1);
    _titleField->setFocusRingType(UxFocusRingType::None);
    _titleField->setBezeled(false);
    _titleField->setDrawsBackground(false);
    _titleField->setFont(viewController->titleFont());
    _titleField->setTextColor(PnViewController::contentTextColor());
    _titleField->setAlignment(UxTextAlignment::Natural);
    _titleField->cell()->setLineBreakMode(isMini ? UxLineBreakMode::Clipping : UxLineBreakMode::WordWrapping);
    // The field is both ends of the key view chain, so tabbing enters and leaves the row through
    // it.
    setFirstKeyView(_titleField);
    setLastKeyView(_titleField);
    _eventSuggestionGenerator = make<JvkEventSuggestionGenerator>();
}

std::string PnUITitleGadget::objectTitle() const
{
    // An object that is not a titled one gives a null pointer here, and it reads the same as a
    // missing title: an empty string.
    const auto titled = as<PnTitledObject>(object());
    return titled ? titled->title().value_or("") : "";
}

bool PnUITitleGadget::isObjectEditable() const
{
    const auto titled = as<PnTitledObject>(object());
    return titled && titled->isEditable();
}

void PnUITitleGadget::updateTitle(const std::string& title)
{
    if (const auto titled = as<PnTitledObject>(object()))
        titled->setTitle(title);
}

void PnUITitleGadget::updateObject()
{
    updateTitle(_titleField->stringValue());
}

std::optional<PnChangeSummary> PnUITitleGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedCalendar, PnChangedTitle};
}

Ref<UxView> PnUITitleGadget::control() const
{
    return _titleField;
}

double PnUITitleGadget::maxHeight() const
{
    // Half a line shows that there is more to scroll to.
    constexpr double visibleLines = 4.5;
    const auto controller = viewController();
    // With a line height of 17, this gives (17 + 1) * 4.5 + 2 = 83. Without a controller there is
    // no font to measure, and the answer is 0.
    return controller ? (controller->titleFont().defaultLineHeight() + 1) * visibleLines + 2 : 0;
}

double PnUITitleGadget::preferredWidth() const
{
    // Measures the title stored in the object, not the text in the field; the two agree while
    // typing because each change is written to the object at once.
    return UxTextWidth(objectTitle(), _titleField->font());
}

void PnUITitleGadget::setObject(const Ref<PnObject>& object)
{
    PnUISingleViewGadget::setObject(object);
    _emptyTitleWasShownIfNeeded = false;

    // What was found for one object must not be chosen for the next.
    _eventSuggestionGenerator->cancel();
    _titleField->clearSuggestions();
}

void PnUITitleGadget::updateWithChanges(const PnChangeSummary* changes)
{
    const auto controller = viewController();
    if (!controller)
        return;
    if (const auto inspector = as<PnEventInspecting>(controller); inspector && !object())
        _showSelectionCount(inspector->numOccurrencesSelected());
    else
        _showTitle(*controller);
    // Set only after _showTitle has read it, so that the first update for an object can still
    // blank a placeholder title.
    _emptyTitleWasShownIfNeeded = true;

    // A calendar change selects the title again, but on a later turn of the main queue. The weak
    // capture drops the call if the gadget is gone by then.
    if (changes && changes->contains(PnChangedCalendar))
        UxQueue::main().async(weakly(this, [this] { _titleField->selectText(); }));
}

std::vector<std::string> PnUITitleGadget::claimedPboardTypes() const
{
    return {std::string(UxStringPboardType)};
}

bool PnUITitleGadget::performDragOperation(const UxDraggingInfo& info)
{
    const auto text = info.draggingPasteboard->string().value_or("");
    if (text.empty() || !isEditable())
        return PnUISingleViewGadget::performDragOperation(info);
    _titleField->setStringValue(text);
    // updateObject reads the field, so the dropped text has to be in the field first, and in the
    // object before the save.
    updateObject();
    saveCompleteChange();
    return true;
}

void PnUITitleGadget::controlTextDidChange(const UxTextNotification&)
{
    updateObject();
    savePartialChange();
}

void PnUITitleGadget::_showSelectionCount(std::int64_t count)
{
    // _showTitle turns both switches back on as the object allows, so the two methods must keep
    // setting the same properties.
    _titleField->setEditable(false);
    _titleField->setSelectable(false);
    _titleField->setAccessibilityLabel({});
    _titleField->setStringValue(stringWithFormat(localizedString("%@ items selected"),
                                    UxNumberFormatter::localizedStringFromNumberInText(static_cast<double>(count)))
        + "\n\n\n");
}

void PnUITitleGadget::_showTitle(const PnViewController& controller)
{
    // No object at all counts as not stored, and gets the placeholder for new items.
    const bool isStored = object() && !object()->isNew();
    const auto placeholder =
        isStored ? controller.emptyPlaceholderTitleString() : controller.newPlaceholderTitleString();
    auto title = objectTitle();
    // If a new object's title and the placeholder are both "New Event", the first update leaves
    // the field empty and the placeholder shows. From the second update on, the same title is
    // shown as real text. setObject starts this over.
    if (!isStored && !_emptyTitleWasShownIfNeeded && title == placeholder)
        title.clear();
    // Logs a hash, which shows whether the title changed without writing its text to the log.
    ZebLog(DlmSharedUx_Log_InspectorUpdate, ZebLogLevel::Tracing, "updated with title: %ld",
        std::hash<std::string>()(title));

    // The title is moved from here, so nothing below may read it.
    _titleField->setStringValue(std::move(title));
    _titleField->setSelectable(true);
    _titleField->setEditable(isObjectEditable() && !isReadOnly());
    // A field is named by what it holds, since its placeholder may read like the button that made the event; a title
    // that cannot be edited is read as the text it is.
    _titleField->setAccessibilityLabel(_titleField->isEditable() ? localizedString("Title") : std::string());
    _titleField->cell()->setPlaceholderAttributedString(UxAttributedString(placeholder.value_or(""),
        {.font = controller.titleFont(), .foregroundColor = PnViewController::placeholderTextColor()}));
}

}
