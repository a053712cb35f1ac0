/*
 * Sets up a sub-row around one switch button: the base view first, then the button, then the
 * constraints that tie the two together. The bottom constraint is kept as a member so that its
 * constant can be changed later.
 */
#include "Dayloom/recurrence-alerts/RemindMeCheckbox.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnUIGadget.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "paneforge/controls/UxButton.h"

namespace dayloom {

void RemindMeCheckbox::init(const Ref<PnUIGadget>& gadget, const std::string& label, std::function<void()> action)
{
    RemindMeView::init();
    const auto controller = gadget->viewController();
    _checkbox = make<UxButton>();
    _checkbox->setButtonType(UxButtonType::Switch);
    // The box stands where the text begins, which the toolkit's left already means in either direction.
    _checkbox->setImagePosition(UxImagePosition::ImageLeft);
    _checkbox->setAlignment(UxTextAlignment::Natural);
    _checkbox->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Keeps the button from being stretched taller than its content.
    _checkbox->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    _checkbox->setAction(std::move(action));
    // The styles come from the controller; without one the label is a plain title.
    if (controller) {
        _checkbox->setAttributedTitle(UxAttributedString(label, controller->contentTextAttributes()));
        _checkbox->setFont(controller->gadgetFont());
    } else {
        _checkbox->setTitle(label);
    }
    addSubview(_checkbox);

    const UxLayoutViews views{{"_checkbox", _checkbox}};
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(0)-[_checkbox(>=2)]-(>=0)-|", views);
    // The bottom part only stops the box from overrunning the row; _bottomPadding fixes the exact
    // distance.
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(2)-[_checkbox(>=2)]-(>=0)-|", views);
    // A constant of 0 ends the row at the box, and 4 would leave 4 points beneath it.
    _bottomPadding = bottomAnchor().constraintEqualTo(_checkbox->bottomAnchor(), 0);
    addConstraint(_bottomPadding);
    setFirstKeyView(_checkbox);
    setLastKeyView(_checkbox);
}

}
