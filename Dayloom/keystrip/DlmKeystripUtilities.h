#pragma once

#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxKeystripItem.h"

namespace dayloom {

class UxAppearance;
class UxPopoverKeystripItem;
class UxScrollView;
class UxStackView;

/// When set in the standard user defaults, the strips show what helps to debug them.
inline constexpr std::string_view DlmKeystripDebugEnabledKey = "DlmKeystripDebugEnabled";

/// Makes the buttons, items and views that the strips share. Each answer is new unless it says otherwise.
class DlmKeystripUtilities {
public:
    using Action = std::function<void()>;

    /// "Done", 64 points wide, which also answers Return.
    static Ref<UxCustomKeystripItem> doneButtonItemWithTargetAction(Action action);
    static Ref<UxCustomKeystripItem> itemWithIdentifierView(std::string_view identifier, Ref<UxView> view);
    /// Never bounces vertically.
    static Ref<UxScrollView> scrollViewWithView(Ref<UxView> documentView);
    /// Shares its width evenly among its views, 8 points apart.
    static Ref<UxStackView> stackView();

    /// Null without a title and an image. An image stays beside the title.
    static Ref<UxButton> buttonWithTitle(
        const std::optional<std::string>& title, const Ref<UxImage>& image, Action action);
    /// Exactly that wide.
    static Ref<UxButton> buttonWithTitle(
        const std::optional<std::string>& title, const Ref<UxImage>& image, Action action, double width);
    /// That wide unless its content needs more.
    static Ref<UxButton> expandingButtonWithTitle(
        const std::optional<std::string>& title, const Ref<UxImage>& image, Action action, double width);
    /// The button made again for a button group, with the same key equivalent.
    static Ref<UxButton> buttonGroupButtonFromButton(const UxButton& button, std::optional<double> preferredWidth = {});

    static Ref<UxAppearance> keystripAppearance();
    static void applyTintToButton(UxButton& button, const UxColor& tint);
    static void removeTintFromButton(UxButton& button);

    /// One of the library's images, as a template. A name without an image is a programming error.
    static Ref<UxImage> imageNamed(std::string_view name);
    /// The button that stands for the popover while it is closed, or null when that is not a button.
    static Ref<UxButton> collapsedButtonFromPopoverItem(const UxPopoverKeystripItem& item);
    /// Read afresh on every call.
    static bool isDebugEnabled();
};

}
