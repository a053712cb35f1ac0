#include "paneforge/views/UxViewController.h"

#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

Ref<UxView> UxViewController::view()
{
    if (!_view)
        loadView();
    return _view;
}

void UxViewController::setView(Ref<UxView> view)
{
    if (_view)
        _view->privateData().controller.reset();
    _view = std::move(view);
    if (_view)
        _view->privateData().controller = refTo(this);
}

Ref<UxResponder> UxViewController::nextResponder() const
{
    if (!_view)
        return nullptr;
    const auto superview = _view->superview();
    return superview ? Ref<UxResponder>(superview) : _view->window();
}

void UxViewController::loadView()
{
    setView(make<UxView>());
}

}
