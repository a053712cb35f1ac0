/*
 * Runs one borderless window that shows the current item of a data source and lends itself to one
 * controller at a time. updateController() finds that controller along the main window's responder
 * chain. Reloading, choosing an index and the arrow keys end in _showCurrentItem(), which asks the
 * source for the item and fits the window to it. Controller, data source and delegate are held
 * weakly, so each is locked before use and may be gone.
 */
#include "preview/PvPreviewPanel.h"

#include "paneforge/windows/UxApplication.h"
#include "preview/PvPreviewContentView.h"

namespace dayloom {
namespace {

Ref<PvPreviewPanel> shared;

PvPreviewPanelController* controllerIn(UxResponder& responder)
{
    return dynamic_cast<PvPreviewPanelController*>(&responder);
}

}

Ref<PvPreviewPanel> PvPreviewPanel::sharedPreviewPanel()
{
    if (!shared)
        shared = make<PvPreviewPanel>();
    return shared;
}

bool PvPreviewPanel::sharedPreviewPanelExists()
{
    return shared != nullptr;
}

void PvPreviewPanel::init()
{
    // Borderless, it takes the keyboard while the window it belongs to still looks active.
    UxWindow::init({0, 0, 320, 180}, UxWindowStyle::Borderless);
    setBackgroundColor(UxColor::clearColor());
    setHasShadow(true);
    _content = make<PvPreviewContentView>();
    setContentView(_content);
}

void PvPreviewPanel::updateController()
{
    // The controllers called below may drop other references to the panel, so this one keeps it
    // alive until the method returns.
    const auto self = refTo(this);
    Ref<UxResponder> found;
    if (const auto host = UxApplication::mainWindow(); host && host != self) {
        for (auto responder = host->firstResponder(); responder && !found; responder = responder->nextResponder()) {
            if (const auto candidate = controllerIn(*responder);
                candidate && candidate->acceptsPreviewPanelControl(*this))
                found = responder;
        }
    }
    // Also covers no controller before and none now, so repeated calls neither end nor begin
    // control.
    if (found == currentController())
        return;
    // The old controller lets go before the new one begins; the other way round, its cleanup could
    // undo the new data source and delegate.
    _endControl();
    _controller = found;
    if (found)
        controllerIn(*found)->beginPreviewPanelControl(*this);
    else
        reloadData();
}

void PvPreviewPanel::_endControl()
{
    // The controller is cleared before it is told, so currentController() is already null in the
    // callback and a nested orderOut() does not end control twice.
    if (const auto previous = currentController()) {
        _controller.reset();
        controllerIn(*previous)->endPreviewPanelControl(*this);
    }
}

// Only stores the source; the count and the current item stay as they are until reloadData().
void PvPreviewPanel::setDataSource(Weak<PvPreviewPanelDataSource> dataSource)
{
    _dataSource = std::move(dataSource);
}

void PvPreviewPanel::reloadData()
{
    const auto source = dataSource();
    _numberOfItems = source ? std::max(0, source->numberOfPreviewItemsInPreviewPanel(*this)) : 0;
    // With index 4 current and 3 items left, index 2 becomes current. noItem is below any count
    // and stays, so a reload selects nothing by itself.
    if (_currentIndex >= _numberOfItems)
        _currentIndex = _numberOfItems > 0 ? _numberOfItems - 1 : noItem;
    _showCurrentItem();
}

void PvPreviewPanel::setCurrentPreviewItemIndex(int index)
{
    _currentIndex = index >= 0 && index < _numberOfItems ? index : noItem;
    _showCurrentItem();
}

void PvPreviewPanel::_showCurrentItem()
{
    const auto source = dataSource();
    _currentItem =
        source && _currentIndex != noItem ? source->previewPanelPreviewItemAtIndex(*this, _currentIndex) : std::nullopt;
    Ref<UxImage> transitionImage;
    if (const auto delegate = this->delegate(); delegate && _currentItem) {
        UxRect contentRect;
        transitionImage = delegate->previewPanelTransitionImageForPreviewItem(*this, *_currentItem, contentRect);
    }
    _content->showItem(_currentItem, std::move(transitionImage));
    setTitle(_currentItem ? _currentItem->displayName() : std::string());
    _content->setTitle(title());

    const auto size = _content->preferredSize();
    // With y growing upwards, a panel at y 200 and height 180 has its top at 380; at height 300 it
    // moves to y 80.
    auto place = frame();
    if (place.size() != size) {
        // Grows and shrinks about its top edge, where the title is.
        setFrame({place.x, place.maxY() - size.height, size.width, size.height});
    }
}

void PvPreviewPanel::makeKeyAndOrderFront()
{
    const auto self = refTo(this);
    if (!isVisible()) {
        if (const auto host = UxApplication::mainWindow(); host && host != self) {
            const auto hostFrame = host->frame();
            const auto size = frame().size();
            setFrameOrigin({hostFrame.midX() - size.width / 2, hostFrame.midY() - size.height / 2});
            host->addChildWindow(self);
        }
    }
    UxWindow::makeKeyAndOrderFront();
}

void PvPreviewPanel::orderOut()
{
    const auto self = refTo(this);
    UxWindow::orderOut();
    _endControl();
}

void PvPreviewPanel::keyDown(const UxEvent& event)
{
    const auto self = refTo(this);
    switch (event.keyCode) {
    case UxKeyCode::Space:
    case UxKeyCode::Escape: orderOut(); return;
    case UxKeyCode::Left:
    case UxKeyCode::Up:
        if (_currentIndex > 0)
            setCurrentPreviewItemIndex(_currentIndex - 1);
        return;
    case UxKeyCode::Right:
    case UxKeyCode::Down:
        // From noItem, -1 + 1 is 0, so this selects the first item if there is one, while Left and
        // Up do nothing.
        if (_currentIndex + 1 < _numberOfItems)
            setCurrentPreviewItemIndex(_currentIndex + 1);
        return;
    default: UxWindow::keyDown(event);
    }
}

}
