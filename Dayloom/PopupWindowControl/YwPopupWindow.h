#pragma once

#include "paneforge/windows/UxWindow.h"

namespace dayloom {

/// The borderless window of a popup editor. It takes the keyboard.
class YwPopupWindow : public UxPanel {
public:
    /// The side of the top left square that cancels the popup.
    static constexpr double closeBoxSize = 10;

    static Ref<YwPopupWindow> popupWindowWithView(const Ref<UxView>& editor);
    void init(const Ref<UxView>& editor);

    const Ref<UxView>& controlView() const { return _controlView; }
    /// Replaces the editor and takes its size.
    void setView(const Ref<UxView>& editor);
    void hideControlView();
    void showControlView();

    /// The next `setView` makes room for the box above the editor.
    bool hasCloseBox() const { return _hasCloseBox; }
    void setHasCloseBox(bool hasCloseBox) { _hasCloseBox = hasCloseBox; }

    bool canBecomeKeyWindow() const override { return true; }
    UxTimeInterval animationResizeTime(UxRect frame) const override;

private:
    Ref<UxView> _controlView;
    bool _hasCloseBox = false;
};

}
