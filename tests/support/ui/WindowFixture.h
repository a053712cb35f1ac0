#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/windows/UxWorkspace.h"
#include "support/ui/User.h"

#include <iosfwd>

class QImage;

namespace dayloom {

/// Notes what would have gone to the desktop.
struct RecordingWorkspace : UxWorkspace {
    bool openURL(const UxURL& url) override;
    void beep() override;

    std::vector<std::string> openedURLs;
    int beeps = 0;
};

/// A real window off screen, and a user for it. Inherit it beside a test class.
/// Each test starts light and left to right.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    /// Shows the view as the content of `window`, which becomes key.
    void showInWindow(const Ref<UxView>& view, UxSize size = {400, 300});
    /// Shows the view at the top left of a plain content view, at its frame's size or as its constraints ask.
    void showLoose(const Ref<UxView>& view, UxSize windowSize = {400, 300});

protected:
    Ref<UxWindow> window;
    User user;
    Ref<RecordingWorkspace> workspace;
};

/// What the window shows now: Qt's copy of its pixels, without painting anything.
QImage shownPixels(const Ref<UxWindow>& window);

/// The colour that the view's window shows at the point.
RwColor colorAt(const Ref<UxView>& view, UxPoint point);
/// Whether the colours differ by no more than rounding does.
bool looksLike(RwColor color, const UxColor& wanted);

/// The views of the subtree that are not hidden, parents first.
std::vector<Ref<UxView>> visibleViewsIn(const Ref<UxView>& root);
/// The texts of the subtree's visible controls, in the same order.
std::vector<std::string> visibleTextsIn(const Ref<UxView>& root);
/// The first visible control that shows the text, or has it as its placeholder; null when there is none.
Ref<UxView> viewWithText(const Ref<UxView>& root, std::string_view text);

template<class T>
std::vector<Ref<T>> findViews(const Ref<UxView>& root)
{
    std::vector<Ref<T>> found;
    for (const auto& view : visibleViewsIn(root)) {
        if (auto wanted = as<T>(view))
            found.push_back(std::move(wanted));
    }
    return found;
}

template<class T>
Ref<T> findView(const Ref<UxView>& root)
{
    const auto found = findViews<T>(root);
    return found.empty() ? nullptr : found.front();
}

void PrintTo(const UxPoint& point, std::ostream* stream);
void PrintTo(const UxSize& size, std::ostream* stream);
void PrintTo(const UxRect& rect, std::ostream* stream);

}
