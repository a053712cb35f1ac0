#pragma once

#include "paneforge/text/UxTextField.h"

namespace dayloom {

class ZrtTableCellView;

enum class ZrtTextFieldStyle { Title = 0, Secondary = 1 };

/// A text of a reminder cell, in one of its two styles.
class ZrtTextField : public UxTextField {
public:
    /// Starts in the title style, without background or border.
    void init(Weak<ZrtTableCellView> controller);

    Ref<ZrtTableCellView> controller() const { return _controller.lock(); }
    ZrtTextFieldStyle style() const { return _style; }
    /// Takes the style's font and colour.
    void setStyle(ZrtTextFieldStyle style);

    static UxFont fontForStyle(ZrtTextFieldStyle style);
    static UxColor textColorForStyle(ZrtTextFieldStyle style);

private:
    void _applyStyle();

    Weak<ZrtTableCellView> _controller;
    ZrtTextFieldStyle _style = ZrtTextFieldStyle::Title;
};

}
