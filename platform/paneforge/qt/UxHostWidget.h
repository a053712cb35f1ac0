#pragma once

#include "paneforge/windows/UxWindow.h"

#include <QWidget>

namespace dayloom {

/// A Qt widget that shows one of our views, for hosts that are Qt applications. The view fills the widget, takes
/// the keyboard while the widget has focus, and opens its popovers and panels over the widget's window. The size
/// hint is the view's fitting size, or the size that the view's constraints last asked for.
class UxHostWidget : public QWidget {
public:
    explicit UxHostWidget(QWidget* parent = nullptr);
    ~UxHostWidget() override;

    void setContentView(Ref<UxView> view);
    /// Keeps the controller alive and shows its view.
    void setContentViewController(Ref<UxViewController> controller);
    /// The window that stands for the widget: views find it as their `window()`.
    const Ref<UxWindow>& hostedWindow() const { return _window; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _followGeometry();

    Ref<UxWindow> _window;
    std::optional<UxSize> _askedSize;
    QWidget* _watchedWindow = nullptr;
};

}
