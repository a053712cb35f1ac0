#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"

#include <set>

namespace dayloom {

class DlmColorPickerButton;

class DlmColorPickerDelegate {
public:
    virtual ~DlmColorPickerDelegate() = default;

    /// One of the calendar colour names, such as `kICSSymbolicColorBlue`.
    virtual void symbolicColorPicked(const std::string& symbolicColor) = 0;
};

/// A row of seven round buttons, one for each calendar colour, made to sit in a menu item. Picking one closes the
/// menu and tells the delegate; the picker itself does not change.
class DlmColorPicker : public UxView {
public:
    /// The buttons of the colours in the set are shown as selected.
    void init(const std::set<std::string, std::less<>>& selectedSymbolicColors, Weak<DlmColorPickerDelegate> delegate);

    /// Red, orange, yellow, green, blue, purple and brown.
    static const std::vector<std::string>& defaultSymbolicColors();
    /// None for a name that is not one of them.
    static std::optional<UxColor> displayColorFromSymbolicColor(std::string_view symbolicColor);

    void buttonPressed(DlmColorPickerButton& button);

    Ref<DlmColorPickerDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmColorPickerDelegate> delegate) { _delegate = std::move(delegate); }
    /// Whether any of the colours was selected when the picker was made.
    bool colorSelected() const { return _colorSelected; }
    void setColorSelected(bool selected) { _colorSelected = selected; }
    const std::vector<Ref<DlmColorPickerButton>>& buttons() const { return _buttons; }

private:
    Weak<DlmColorPickerDelegate> _delegate;
    bool _colorSelected = false;
    std::vector<Ref<DlmColorPickerButton>> _buttons;
};

}
