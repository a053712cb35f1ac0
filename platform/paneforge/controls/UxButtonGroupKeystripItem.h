#pragma once

#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxKeystripItem.h"

namespace dayloom {

class UxStackView;

/// Buttons side by side that share the item's room.
class UxButtonGroupKeystripItem : public UxKeystripItem {
public:
    void init(std::string_view identifier);

    /// A button made for a group. Without a title and an image there is none. A preferred width is kept unless the
    /// group needs the room.
    static Ref<UxButton> buttonWithTitle(const std::optional<std::string>& title, const Ref<UxImage>& image,
        std::function<void()> action, std::optional<double> preferredWidth = {});

    const std::vector<Ref<UxButton>>& buttons() const { return _buttons; }
    void setButtons(std::vector<Ref<UxButton>> buttons);
    Ref<UxView> view() override;

private:
    std::vector<Ref<UxButton>> _buttons;
    Ref<UxStackView> _stack;
};

}
