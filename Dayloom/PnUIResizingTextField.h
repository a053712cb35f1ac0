#pragma once

#include "Dayloom/DlmResizingTextField.h"

namespace dayloom {

class PnUIInspectorContext;

/// The resizing field in an inspector's fonts and colours. In a mini inspector it keeps to one scrolling line.
class PnUIResizingTextField : public DlmResizingTextField {
public:
    void init(const Ref<PnUIInspectorContext>& viewController = nullptr);

    Ref<PnUIInspectorContext> viewController() const { return _viewController.lock(); }
    void setViewController(const Ref<PnUIInspectorContext>& viewController) { _viewController = viewController; }

    void setPlaceholderText(std::string text);

    UxTextAttributes textAttributes() const override;
    bool allowsVibrancy() const override { return true; }

    /// Tells the field's gadget that Return ends editing instead of starting a new line.
    bool consumeEnterPress() const { return _consumeEnterPress; }
    void setConsumeEnterPress(bool value) { _consumeEnterPress = value; }

protected:
    void configureText() override;

private:
    bool _isInMiniInspector() const;

    Weak<PnUIInspectorContext> _viewController;
    bool _consumeEnterPress = false;
};

}
