#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// The base of option views that take the keyboard and are highlighted while they have it or are pressed. Subclasses
/// draw the highlight.
class DlmControlView : public UxView {
public:
    void init(UxRect frame = {});

    bool highlighted() const { return _highlighted; }
    virtual void setHighlighted(bool highlighted) { _highlighted = highlighted; }

    bool acceptsFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;

private:
    bool _highlighted = false;
};

}
