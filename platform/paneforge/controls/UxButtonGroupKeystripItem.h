#pragma once

#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxKeystripItem.h"

namespace dayloom {

class UxKeystrip;
class UxPopoverKeystripItem;
class UxStackView;

/// Buttons side by side that share the item's room equally; some of them may open popovers.
class UxButtonGroupKeystripItem : public UxKeystripItem {
public:
    void init(std::string_view identifier);

    /// A button made for a group. Without a title and an image there is none. A preferred width is kept unless the
    /// group needs the room.
    static Ref<UxButton> buttonWithTitle(const std::optional<std::string>& title, const Ref<UxImage>& image,
        std::function<void()> action, std::optional<double> preferredWidth = {});

    /// The group's own factories, which give what they make the group's preferred width.
    Ref<UxButton> makeButtonWithTitle(
        const std::optional<std::string>& title, const Ref<UxImage>& image, std::function<void()> action);
    /// A popover whose collapsed button shows the title and the image.
    Ref<UxPopoverKeystripItem> makePopoverItemWithIdentifier(std::string_view identifier,
        Ref<UxKeystrip> popoverKeystrip, const std::optional<std::string>& title, const Ref<UxImage>& image);

    /// Each goes after the others.
    void addView(Ref<UxView> view);
    void addPopoverItem(Ref<UxPopoverKeystripItem> item);

    /// The width each view would like; none at first.
    std::optional<double> preferredButtonWidth() const { return _preferredButtonWidth; }
    void setPreferredButtonWidth(std::optional<double> width);
    double buttonSpacing() const { return _buttonSpacing; }
    void setButtonSpacing(double spacing);

    /// The buttons among the views, in their order.
    std::vector<Ref<UxButton>> buttons() const;
    void setButtons(std::vector<Ref<UxButton>> buttons);
    const std::vector<Ref<UxView>>& views() const { return _views; }
    const std::vector<Ref<UxPopoverKeystripItem>>& popoverItems() const { return _popoverItems; }

    Ref<UxView> view() override;
    std::vector<Ref<UxKeystripItem>> containedItems() const override;

private:
    void _constrainWidth(UxView& view);

    std::vector<Ref<UxView>> _views;
    std::vector<Ref<UxPopoverKeystripItem>> _popoverItems;
    std::vector<Ref<UxLayoutConstraint>> _widthConstraints;
    std::optional<double> _preferredButtonWidth;
    double _buttonSpacing = 8;
    Ref<UxStackView> _stack;
};

}
