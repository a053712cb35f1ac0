#pragma once

#include "paneforge/controls/UxTableCellView.h"

namespace dayloom {

class UxTextField;

/// The row that names a group of results. It cannot be selected.
class KqAutocompleteHeaderView : public UxTableCellView {
public:
    void init();

    const Ref<UxTextField>& label() const { return _label; }
    /// Whether a line parts it from the rows above; false at first.
    bool showsDivider() const { return _showsDivider; }
    void setShowsDivider(bool shows);

    bool isFlipped() const override { return true; }
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    Ref<UxTextField> _label;
    bool _showsDivider = false;
};

}
