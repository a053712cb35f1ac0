#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

class DlmDelayedHoverButtonTableCellView;

/// A button that can be seen, and pressed, only while its row marks it as hovered.
class DlmDelayedHoverButton : public UxButton {
public:
    void init(UxRect frame, const Ref<DlmDelayedHoverButtonTableCellView>& view);

    bool isHovered() const { return _isHovered; }
    void updateIsHovered(bool hovered);
    Ref<DlmDelayedHoverButtonTableCellView> view() const { return _view.lock(); }
    void setView(Weak<DlmDelayedHoverButtonTableCellView> view) { _view = std::move(view); }

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    Ref<UxView> hitTest(UxPoint point) override;

private:
    Weak<DlmDelayedHoverButtonTableCellView> _view;
    bool _isHovered = false;
};

}
