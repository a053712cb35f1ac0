#pragma once

#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

/// Shows another strip's items after a Remove button, and when asked a Done button in the Escape key's place.
class DlmGadgetViewKeystrip : public UxObject, public UxKeystripDelegate, public UxKeystripProvider {
public:
    using Block = std::function<void()>;

    /// Without a remove block there is no Remove button, and without a done block no Done button.
    void init(Ref<UxKeystrip> wrappedBar, Block doneBlock, Block removeFieldBlock);

    Ref<UxKeystrip> keystrip() override { return _keystrip; }
    const Ref<UxButton>& removeButton() const { return _removeButton; }
    const Ref<UxKeystrip>& wrappedBar() const { return _wrappedBar; }
    const Block& doneBlock() const { return _doneBlock; }
    const Block& removeFieldBlock() const { return _removeFieldBlock; }

    /// Takes the wrapped strip's items as they are now.
    void updateKeystrip();
    void removeFieldSelected();
    void closeButtonSelected();

    /// Asks the wrapped strip's delegate.
    Ref<UxKeystripItem> keystripMakeItemForIdentifier(UxKeystrip& keystrip, const std::string& identifier) override;

private:
    Ref<UxKeystrip> _keystrip;
    Ref<UxButton> _removeButton;
    Ref<UxCustomKeystripItem> _removeItem;
    Ref<UxKeystrip> _wrappedBar;
    Block _doneBlock;
    Block _removeFieldBlock;
};

}
