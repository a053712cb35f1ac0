#pragma once

#include "Dayloom/panels/DlmNewFeaturesContinueButton.h"
#include "paneforge/controls/UxMenuValidation.h"

namespace dayloom {

class DlmLabel;
class UxImageView;

/// The page on which the host presents new features: a title, two paragraphs under gray icons, a line on where to
/// change them, and a Continue button whose click, or Return, runs the removal block. While it is in the responder
/// chain only the accounts settings and full screen may be chosen from the menus. It is white in either palette.
class DlmNewFeaturesView : public UxView, public UxMenuItemValidation {
public:
    void init(UxRect frame);

    const Ref<DlmNewFeaturesContinueButton>& continueButton() const { return _continueButton; }
    void setContinueButton(Ref<DlmNewFeaturesContinueButton> button) { _continueButton = std::move(button); }
    /// The Continue button's block; setting it does nothing while there is no button.
    std::function<void()> removalBlock() const;
    void setRemovalBlock(std::function<void()> block);

    bool validateMenuItem(const UxMenuItem& item) override;
    /// So that the host can put it into the responder chain, where it validates the menus.
    bool acceptsFirstResponder() const override { return true; }

private:
    static Ref<DlmLabel> _textLabelWithString(std::string text, const UxFont& font);
    static Ref<UxImageView> _viewForIconWithName(std::string_view name);

    Ref<DlmNewFeaturesContinueButton> _continueButton;
};

}
