#pragma once

#include "paneforge/controls/UxTableCellView.h"

namespace dayloom {

class DlmLabel;
class PnUIInspectorContext;

/// A row of one line for a suggested person, in the inspector's font; white on the selection.
class PnUIAutocompleteView : public UxTableCellView {
public:
    void init(const Ref<PnUIInspectorContext>& controller);

    const Ref<DlmLabel>& label() const { return _label; }
    const UxColor& originalTextColor() const { return _originalTextColor; }

    void setBackgroundStyle(UxBackgroundStyle style) override;

private:
    Ref<DlmLabel> _label;
    UxColor _originalTextColor = UxColor::secondaryLabelColor();
};

}
