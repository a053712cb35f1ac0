#pragma once

#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

class UxButton;
class UxImage;

/// Whether the collapsed button shows the chevron that says it opens more.
enum class UxPopoverChevronBehavior { Automatic = 0, AlwaysHidden = 1, AlwaysShown = 2 };

/// An item that stands for a strip of its own. While closed the bar shows its collapsed representation, at first a
/// button with its label, its image and a chevron that opens it; while open the bar shows the popover's strip in place
/// of everything else, after a close button.
class UxPopoverKeystripItem : public UxKeystripItem {
public:
    void init(std::string_view identifier);

    Ref<UxView> view() override { return _collapsedRepresentation; }

    /// Replacing the button, or its action, leaves opening to whoever acts instead.
    const Ref<UxView>& collapsedRepresentation() const { return _collapsedRepresentation; }
    void setCollapsedRepresentation(Ref<UxView> value);
    const std::string& collapsedRepresentationLabel() const { return _label; }
    void setCollapsedRepresentationLabel(std::string label);
    const Ref<UxImage>& collapsedRepresentationImage() const { return _image; }
    void setCollapsedRepresentationImage(Ref<UxImage> image);
    /// Automatic shows it on the button that the item makes.
    UxPopoverChevronBehavior collapsedRepresentationChevronBehavior() const { return _chevronBehavior; }
    void setCollapsedRepresentationChevronBehavior(UxPopoverChevronBehavior behavior);

    const Ref<UxKeystrip>& popoverKeystrip() const { return _popoverKeystrip; }
    void setPopoverKeystrip(Ref<UxKeystrip> value);
    /// Whether the open popover leads with a close button; true at first.
    bool showsCloseButton() const { return _showsCloseButton; }
    void setShowsCloseButton(bool shows) { _showsCloseButton = shows; }

    /// Opening an open popover or closing a closed one does nothing. The bar shows only the popover of an item it
    /// shows, and closes the popover of an item that leaves it.
    void showPopover(UxObject* sender = nullptr);
    void dismissPopover(UxObject* sender = nullptr);
    bool isPopoverShown() const { return _isShown; }
    /// Grows with every opening of any popover, so that the bar shows the one opened last.
    std::uint64_t openingOrder() const { return _openingOrder; }

private:
    void _didChange();

    Ref<UxView> _collapsedRepresentation;
    Ref<UxButton> _button;
    UxPopoverChevronBehavior _chevronBehavior = UxPopoverChevronBehavior::Automatic;
    std::string _label;
    Ref<UxImage> _image;
    Ref<UxKeystrip> _popoverKeystrip;
    std::uint64_t _openingOrder = 0;
    bool _showsCloseButton = true;
    bool _isShown = false;
};

}
