/*
 * Builds a labeled row around a resizing text field. The field sits in a plain container, which
 * serves as the row's control, while a second, hidden field supplies the baseline for the label.
 * The base init runs first, and control() returns null until the container is made further down.
 */
#include "Dayloom/Pendraview/PnUILabledTextFieldGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnViewController.h"

namespace dayloom {

void PnUILabledTextFieldGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    const auto field = make<PnUIResizingTextField>(viewController);
    setTextField(field);
    field->setUnownedZebDelegate(refTo(this));
    if (!viewController->settings()->showLinksAsText)
        field->enableAutomaticLinkDetection();
    field->setConsumeEnterPress(true);
    if (const auto placeholder = placeholderString())
        field->setPlaceholderText(*placeholder);
    // The base class names a control only if it is a UxControl, and the plain container is not, so
    // the field is named here.
    field->setAccessibilityLabel(labelString().value_or(""));
    // Low hugging lets the field widen with the row.
    field->setContentHuggingPriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
    setFirstKeyView(field);
    setLastKeyView(field);

    _container = make<UxView>();
    _container->setTranslatesAutoresizingMaskIntoConstraints(false);
    _container->addSubview(field);
    _baselineField = make<PnUIResizingTextField>(viewController);
    _baselineField->setHidden(true);
    view()->addSubview(_baselineField);
    for (const auto format : {"H:|[text]|", "V:|[text]-(5)-|"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, {{"text", field}});
    // With no bottom or right edge pinned, the hidden field does not grow with the text, and its
    // baseline stays at the first line.
    for (const auto format : {"H:|[base]", "V:|[base]"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, {{"base", _baselineField}});
}

}
