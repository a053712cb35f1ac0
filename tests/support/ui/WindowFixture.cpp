/*
 * Prepares the application for a user interface test, puts views into a window, and reads back the
 * pixels, colours and texts it shows. The constructor sets palette, direction and workspace for
 * the whole application, so fixtures must not overlap; the destructor resets the last two. The
 * text searches share one walk over the views that are not hidden.
 */
#include "support/ui/WindowFixture.h"

#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxControl.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QBackingStore>
#include <ostream>

namespace dayloom {
namespace {

std::string textOf(const Ref<UxView>& view)
{
    // Views that are not controls count as having no text. A control's title comes before its
    // value, which is used only when the title is empty.
    if (!as<UxControl>(view))
        return {};
    const auto title = view->accessibilityText(UxAccessibilityAttribute::Title);
    return title.empty() ? view->accessibilityText(UxAccessibilityAttribute::Value) : title;
}

}

bool RecordingWorkspace::openURL(const UxURL& url)
{
    openedURLs.push_back(url.absoluteString());
    return true;
}

void RecordingWorkspace::beep()
{
    ++beeps;
}

WindowFixture::WindowFixture()
    : workspace(make<RecordingWorkspace>())
{
    UxApplication::usePalette(UxPalette::Light);
    UxApplication::setRightToLeft(false);
    UxWorkspace::setSharedWorkspace(workspace);
}

WindowFixture::~WindowFixture()
{
    if (const auto menu = UxMenu::openMenu())
        menu->cancelTracking();
    // Let go while the recording workspace is still in place, and after any open menu was
    // cancelled.
    window = nullptr;
    UxWorkspace::setSharedWorkspace(nullptr);
    UxApplication::setRightToLeft(false);
}

void WindowFixture::showInWindow(const Ref<UxView>& view, UxSize size)
{
    // The origin's y plus the height is 1100 for any size: a height of 300 gives a y of 800.
    window = make<UxWindow>(UxRect::at({400, 1100 - size.height}, size));
    window->setContentView(view);
    window->makeKeyAndOrderFront();
    UxRunLoop::runPending();
}

void WindowFixture::showLoose(const Ref<UxView>& view, UxSize windowSize)
{
    constexpr double margin = 20;
    const auto content = make<UxView>(UxRect::withSize(windowSize));
    content->addSubview(view);
    if (view->translatesAutoresizingMaskIntoConstraints()) {
        // y runs upwards here: a view 50 high in a window 300 high gets a y of 230, which leaves
        // 20 above it.
        view->setFrameOrigin({margin, windowSize.height - margin - view->frame().height});
    } else {
        content->addConstraints({view->leadingAnchor().constraintEqualTo(content->leadingAnchor(), margin),
            view->topAnchor().constraintEqualTo(content->topAnchor(), margin)});
    }
    showInWindow(content, windowSize);
}

QImage shownPixels(const Ref<UxWindow>& window)
{
    auto& widget = window->privateData().widget();
    widget.flush();
    // The cast gives null when the backing store does not paint into a QImage, and the result is
    // then a null image.
    const auto* pixels = widget.backingStore() ? dynamic_cast<QImage*>(widget.backingStore()->paintDevice()) : nullptr;
    // The backing store holds device pixels, so a 400 x 300 widget at a ratio of 2 yields 800 x
    // 600. The copy is deep and later painting does not change it.
    return pixels ? pixels->copy(QRect(QPoint(), widget.size() * widget.devicePixelRatioF())) : QImage();
}

RwColor colorAt(const Ref<UxView>& view, UxPoint point)
{
    UxRunLoop::runPending();
    auto& widget = view->window()->privateData().widget();
    const auto pixel = widget.fromWindow(view->convertRectToView(UxRect::at(point, {1, 1}), nullptr)).toRect();
    // Unlike `shownPixels`, `grab` has the widget paint itself again.
    const auto color = widget.grab(pixel).toImage().pixelColor(0, 0);
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

// Alpha is not compared. The limit applies to the channel that differs most: 5 steps of 255 are
// about 0.0196 and pass, 6 are about 0.0235 and fail.
bool looksLike(RwColor color, const UxColor& wanted)
{
    const auto other = wanted.rwColor();
    return std::max({std::abs(color.red - other.red), std::abs(color.green - other.green),
               std::abs(color.blue - other.blue)})
        < 0.02;
}

std::vector<Ref<UxView>> visibleViewsIn(const Ref<UxView>& root)
{
    std::vector<Ref<UxView>> views;
    // A hidden view takes its whole subtree with it. Ancestors of the root are not looked at.
    if (root->isHidden())
        return views;
    views.push_back(root);
    for (const auto& subview : root->subviews())
        std::ranges::move(visibleViewsIn(subview), std::back_inserter(views));
    return views;
}

std::vector<std::string> visibleTextsIn(const Ref<UxView>& root)
{
    std::vector<std::string> texts;
    std::ranges::transform(visibleViewsIn(root), std::back_inserter(texts), textOf);
    // Views without text are dropped, so positions here do not match those in `visibleViewsIn`.
    std::erase(texts, "");
    return texts;
}

Ref<UxView> viewWithText(const Ref<UxView>& root, std::string_view text)
{
    for (const auto& view : visibleViewsIn(root)) {
        // The placeholder is compared for any view, not just controls. An empty text matches the
        // first view that has none, which can be a plain container.
        if (textOf(view) == text || view->accessibilityText(UxAccessibilityAttribute::Placeholder) == text)
            return view;
    }
    return nullptr;
}

// GoogleTest calls functions of this name to print values in failure messages.
void PrintTo(const UxPoint& point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const UxSize& size, std::ostream* stream)
{
    *stream << size.width << " x " << size.height;
}

void PrintTo(const UxRect& rect, std::ostream* stream)
{
    // Prints, for example, "400 x 300 at (0, 0)".
    PrintTo(rect.size(), stream);
    *stream << " at ";
    PrintTo(rect.origin(), stream);
}

}
