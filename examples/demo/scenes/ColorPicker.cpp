#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmColorPicker.h"
#include "Dayloom/DlmColorPickerButton.h"
#include "Dayloom/DlmEqualWidthsSegmentedControl.h"
#include "Scene.h"
#include "zebcore/ZebColors.h"

namespace dayloom::demo {
namespace {

/// Holds a view that is placed by its frame, at that frame's size.
Ref<UxView> holding(const Ref<UxView>& view)
{
    const auto holder = make<UxView>();
    holder->addSubview(view);
    view->setFrameOrigin({0, 0});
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

const Scene colorPicker("color-picker", [](Stage& stage) {
    const auto none = make<DlmColorPicker>(std::set<std::string, std::less<>>{}, Weak<DlmColorPickerDelegate>());
    const auto chosen = make<DlmColorPicker>(
        std::set<std::string, std::less<>>{std::string(kICSSymbolicColorBlue)}, Weak<DlmColorPickerDelegate>());
    const auto hovered = make<DlmColorPicker>(
        std::set<std::string, std::less<>>{std::string(kICSSymbolicColorGreen)}, Weak<DlmColorPickerDelegate>());
    hovered->buttons()[1]->isHovered(true);
    stage.showRows({
        {"Colours", holding(none)},
        {"Blue chosen", holding(chosen)},
        {"Pointer over orange", holding(hovered)},
        {"Equal segments", segments({"Day", "Week", "Month", "Year"}, 1)},
        {"One long label", segments({"List", "Every attendee's availability"}, 0)},
    });
});

}
}
