#pragma once

#include "paneforge/text/UxTextField.h"

namespace dayloom {

/// A read-only line of text that takes no room while it is empty or hidden.
class DlmLabel : public UxTextField {
public:
    void init(UxRect frame = {});

    bool labelHasContent() const { return !stringValue().empty(); }

    void setHidden(bool hidden) override;
    UxSize intrinsicContentSize() const override;
};

}
