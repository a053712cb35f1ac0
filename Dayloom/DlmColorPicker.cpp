#include "Dayloom/DlmColorPicker.h"

#include "Dayloom/DlmColorPickerButton.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxMenuItem.h"
#include "zebcore/ZebColors.h"

#include <map>

namespace dayloom {
namespace {

constexpr double buttonSide = 22;
constexpr double buttonGap = 4;
constexpr double buttonPitch = buttonSide + buttonGap;
constexpr double sideMargin = 18;

}

void DlmColorPicker::init(
    const std::set<std::string, std::less<>>& selectedSymbolicColors, Weak<DlmColorPickerDelegate> delegate)
{
    UxView::init();
    _delegate = std::move(delegate);
    const auto& colors = defaultSymbolicColors();
    const double count = static_cast<double>(colors.size());
    setFrame({22, 4, 2 * sideMargin + buttonPitch * count - buttonGap, 29});
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const auto& name = colors[index];
        const auto button = make<DlmColorPickerButton>(
            UxRect{sideMargin + buttonPitch * static_cast<double>(index), 4, buttonSide, buttonSide}, name,
            *displayColorFromSymbolicColor(name));
        button->setAction(weakly(this, [this, weakButton = Weak<DlmColorPickerButton>(button)] {
            if (const auto pressed = weakButton.lock())
                buttonPressed(*pressed);
        }));
        addSubview(button);
        _buttons.push_back(button);
        if (selectedSymbolicColors.contains(name)) {
            _colorSelected = true;
            button->setHighlighted(true);
        }
    }
}

const std::vector<std::string>& DlmColorPicker::defaultSymbolicColors()
{
    static const std::vector<std::string> colors{std::string(kICSSymbolicColorRed),
        std::string(kICSSymbolicColorOrange), std::string(kICSSymbolicColorYellow), std::string(kICSSymbolicColorGreen),
        std::string(kICSSymbolicColorBlue), std::string(kICSSymbolicColorPurple), std::string(kICSSymbolicColorBrown)};
    return colors;
}

std::optional<UxColor> DlmColorPicker::displayColorFromSymbolicColor(std::string_view symbolicColor)
{
    static const std::map<std::string, UxColor, std::less<>> colors{
        {std::string(kICSSymbolicColorRed), UxColor::systemPinkColor()},
        {std::string(kICSSymbolicColorOrange), UxColor::systemOrangeColor()},
        {std::string(kICSSymbolicColorYellow), UxColor::systemYellowColor()},
        {std::string(kICSSymbolicColorGreen), UxColor::systemGreenColor()},
        {std::string(kICSSymbolicColorBlue), UxColor::systemBlueColor()},
        {std::string(kICSSymbolicColorPurple), UxColor::systemPurpleColor()},
        {std::string(kICSSymbolicColorBrown), UxColor::systemBrownColor()},
    };
    const auto found = colors.find(symbolicColor);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

void DlmColorPicker::buttonPressed(DlmColorPickerButton& button)
{
    const auto self = refTo(this);
    if (const auto item = enclosingMenuItem()) {
        if (const auto menu = item->menu())
            menu->cancelTracking();
    }
    if (const auto delegate = this->delegate())
        delegate->symbolicColorPicked(button.symbolicColor());
}

}
