#pragma once

#include "paneforge/windows/UxWindow.h"
#include "preview/PvPreviewItem.h"

namespace dayloom {

class PvPreviewPanel;
class PvPreviewContentView;

class PvPreviewPanelDataSource {
public:
    virtual ~PvPreviewPanelDataSource() = default;

    virtual int numberOfPreviewItemsInPreviewPanel(PvPreviewPanel& panel) = 0;
    /// None where there is no item at the index.
    virtual std::optional<PvPreviewItem> previewPanelPreviewItemAtIndex(PvPreviewPanel& panel, int index) = 0;
};

class PvPreviewPanelDelegate {
public:
    virtual ~PvPreviewPanelDelegate() = default;

    /// Where the item is shown on the screen; the zero rectangle when it is not.
    virtual UxRect previewPanelSourceFrameOnScreenForPreviewItem(PvPreviewPanel&, const PvPreviewItem&) { return {}; }
    /// What stands for the item while the panel has nothing better to show; null for its file's own picture.
    virtual Ref<UxImage> previewPanelTransitionImageForPreviewItem(PvPreviewPanel&, const PvPreviewItem&, UxRect&)
    {
        return nullptr;
    }
};

/// A responder that can take charge of the panel while it is in the responder chain of the main window.
class PvPreviewPanelController {
public:
    virtual ~PvPreviewPanelController() = default;

    virtual bool acceptsPreviewPanelControl(PvPreviewPanel& panel) = 0;
    /// The place to become the panel's data source and delegate.
    virtual void beginPreviewPanelControl(PvPreviewPanel& panel) = 0;
    /// The place to stop being them.
    virtual void endPreviewPanelControl(PvPreviewPanel& panel) = 0;
};

/// The one window of the application that previews files: pictures and text as they are, anything else as its icon,
/// name and size. It shows the items of its data source one at a time; the arrow keys step through them, and
/// Space or Escape closes it. Its controller is the first responder of the main window that accepts control.
class PvPreviewPanel : public UxWindow {
public:
    static constexpr int noItem = -1;

    /// Made on first use.
    static Ref<PvPreviewPanel> sharedPreviewPanel();
    static bool sharedPreviewPanelExists();

    void init();

    Ref<UxResponder> currentController() const { return _controller.lock(); }
    /// Looks along the responder chain of the main window for a controller, and hands control to it.
    void updateController();

    Ref<PvPreviewPanelDataSource> dataSource() const { return _dataSource.lock(); }
    void setDataSource(Weak<PvPreviewPanelDataSource> dataSource);
    Ref<PvPreviewPanelDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<PvPreviewPanelDelegate> delegate) { _delegate = std::move(delegate); }
    /// Asks the data source again and shows what it now has.
    void reloadData();

    int numberOfPreviewItems() const { return _numberOfItems; }
    int currentPreviewItemIndex() const { return _currentIndex; }
    /// `noItem` shows nothing.
    void setCurrentPreviewItemIndex(int index);
    std::optional<PvPreviewItem> currentPreviewItem() const { return _currentItem; }

    /// Stays above the main window and moves with it, then takes the keyboard.
    void makeKeyAndOrderFront();
    void orderOut() override;
    bool canBecomeKeyWindow() const override { return true; }
    void keyDown(const UxEvent& event) override;

private:
    void _showCurrentItem();
    void _endControl();

    Weak<UxResponder> _controller;
    Weak<PvPreviewPanelDataSource> _dataSource;
    Weak<PvPreviewPanelDelegate> _delegate;
    Ref<PvPreviewContentView> _content;
    int _numberOfItems = 0;
    int _currentIndex = noItem;
    std::optional<PvPreviewItem> _currentItem;
};

}
