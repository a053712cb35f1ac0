#pragma once

#include "Dayloom/DlmAutoCompleteField.h"

namespace dayloom {

class PnUIGadgetContext;

/// The field in which a people row takes new names and addresses. It is a key view only while its row can be
/// edited, and opens its section when it gets the keyboard.
class PnUIEditingField : public DlmAutoCompleteField {
public:
    void init(const Ref<PnUIGadgetContext>& gadget);

    Ref<PnUIGadgetContext> gadget() const { return _gadget.lock(); }
    void setGadget(Weak<PnUIGadgetContext> gadget) { _gadget = std::move(gadget); }

    bool canBecomeKeyView() const override;
    bool becomeFirstResponder() override;

protected:
    /// One line that scrolls, clipped at the edge.
    void configureText() override;

private:
    Weak<PnUIGadgetContext> _gadget;
};

}
