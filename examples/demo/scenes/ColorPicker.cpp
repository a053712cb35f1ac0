/*
 * Shows colour pickers in three states, segmented controls with equal widths, and links as a
 * button and inside text. The pickers are placed by frame while the scene's rows work with
 * constraints, so a holder view stands between the two. The other controls go into the rows
 * directly.
 */
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmColorPicker.h"
#include "Dayloom/DlmColorPickerButton.h"
#include "Dayloom/DlmEqualWidthsSegmentedControl.h"
#include "Dayloom/DlmHyperlinkButton.h"
#include "Dayloom/DlmHyperlinkTextView.h"
#include "Scene.h"
#include "basework/UxString.h"
#include "zebcore/ZebColors.h"

namespace dayloom::demo {
namespace {

/// Puts the caption's baseline a little below the held view's middle, so that the caption lines up with the buttons.
struct Holder : UxView {
    // For a view 20 high this gives 14: the middle at 10, and 4 further down. It reads the first
    // subview, so a holder must have one before it is laid out.
    double firstBaselineOffsetFromTop() const override { return subviews().front()->frame().height / 2 + 4; }
};

/// Holds a view that is placed by its frame, at that frame's size.
Ref<UxView> holding(const Ref<UxView>& view)
{
    const auto holder = make<Holder>();
    holder->addSubview(view);
    view->setFrameOrigin({0, 0});
    // The view has a frame but no constraints that a row could measure, so its size is passed on
    // to the holder as constraints.
    DlmAutoLayout::setSize(view->frame().size(), holder);
    return holder;
}

Ref<DlmEqualWidthsSegmentedControl> segments(std::vector<std::string> labels, int selected)
{
    const auto control = make<DlmEqualWidthsSegmentedControl>();
    control->setSegmentLabels(labels);
    control->setSelectedSegment(selected);
    return control;
}

Ref<UxView> linkButton()
{
    const auto button = make<DlmHyperlinkButton>();
    button->setBordered(false);
    button->setAttributedTitle(UxAttributedString("Show availability",
        {.font = UxFont::systemFontOfSize(13), .foregroundColor = UxColor::linkColor(), .isUnderlined = true}));
    return button;
}

Ref<UxView> linkInText()
{
    const std::string text = "This invitation is from an unknown contact. Report Junk\u2026";
    const std::string link = "Report Junk\u2026";
    const auto view = make<DlmHyperlinkTextView>(UxFont::systemFontOfSize(12), UxTextAlignment::Natural);
    // The range counts UTF-16 units, not bytes: the ellipsis is one unit but three bytes in UTF-8.
    // Here the text has 56 units and the link 12, giving {44, 12}. This works only while the link
    // ends the text.
    view->configureWithText(text, {utf16Length(text) - utf16Length(link), utf16Length(link)});
    return view;
}

const Scene colorPicker("color-picker", [](Stage& stage) {
    // The empty set means that no colour is chosen, and the empty weak reference that there is no
    // delegate to tell of a click.
    const auto none = make<DlmColorPicker>(std::set<std::string, std::less<>>{}, Weak<DlmColorPickerDelegate>());
    const auto chosen = make<DlmColorPicker>(
        std::set<std::string, std::less<>>{std::string(kICSSymbolicColorBlue)}, Weak<DlmColorPickerDelegate>());
    const auto hovered = make<DlmColorPicker>(
        std::set<std::string, std::less<>>{std::string(kICSSymbolicColorGreen)}, Weak<DlmColorPickerDelegate>());
    // Sets the hover state by hand, since no pointer is over the button in a still picture. Index
    // 1 is the second button, while green stays the chosen colour.
    hovered->buttons()[1]->isHovered(true);
    stage.showRows({
        {"Colours", holding(none)},
        {"Blue chosen", holding(chosen)},
        {"Pointer over orange", holding(hovered)},
        {"Equal segments", segments({"Day", "Week", "Month", "Year"}, 1)},
        {"One long label", segments({"Agenda", "Every attendee's availability"}, 0)},
        {"Link button", linkButton()},
        {"Link in text", linkInText()},
    });
});

}
}
