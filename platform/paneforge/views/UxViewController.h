#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// Owns a view, makes it on first use, and follows it in the responder chain.
class UxViewController : public UxResponder {
public:
    /// Runs `loadView` for as long as there is no view.
    Ref<UxView> view();
    void setView(Ref<UxView> view);
    bool isViewLoaded() const { return _view != nullptr; }

    /// The view has come on screen, in a visible window or with its window.
    virtual void viewDidAppear() {}

    Ref<UxResponder> nextResponder() const override;

protected:
    /// Calls `setView`; with a plain view at first.
    virtual void loadView();

private:
    Ref<UxView> _view;
};

}
