#pragma once

#include "paneforge/controls/UxCell.h"

namespace dayloom {

/// The content of one column in one row of a table.
class UxTableCellView : public UxView {
public:
    UxBackgroundStyle backgroundStyle() const { return _backgroundStyle; }
    /// Set by the row as its selection changes, and passed on to the controls inside.
    virtual void setBackgroundStyle(UxBackgroundStyle style);

    /// Gives the style to the view if it is a cell view or a control, and else to those inside it.
    static void applyBackgroundStyle(UxBackgroundStyle style, UxView& view);

private:
    UxBackgroundStyle _backgroundStyle = UxBackgroundStyle::Normal;
};

}
