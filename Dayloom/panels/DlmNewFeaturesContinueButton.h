#pragma once

#include "Dayloom/panels/DlmLibraryBundle.h"
#include "paneforge/controls/UxButton.h"

namespace dayloom {

/// The default button of the what's-new page. Its colour follows the control tint until it is clicked.
class DlmNewFeaturesContinueButton : public UxButton {
public:
    void init();

    /// Runs once, on a click or Return; none does nothing.
    const std::function<void()>& removeButtonBlock() const { return _removeButtonBlock; }
    void setRemoveButtonBlock(std::function<void()> block) { _removeButtonBlock = std::move(block); }

private:
    void _setButtonAppearanceTint();
    void _handleContinueButtonClick();

    std::function<void()> _removeButtonBlock;
    UxHandle _tintObservation;
};

}
