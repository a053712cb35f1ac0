#pragma once

#include "paneforge/text/UxTextField.h"

namespace dayloom {

/// A field for a password: it shows a dot for each character, and only `secretValue` holds what was typed, so the
/// text never reaches the field editor, its undo, the pasteboard or assistive technology.
class UxSecureTextField : public UxTextField {
public:
    void init(UxRect frame = {});

    const std::string& secretValue() const { return _secret; }
    void setSecretValue(std::string secret);

    void textDidChange(const UxTextNotification& notification) override;

private:
    std::string _secret;
};

}
