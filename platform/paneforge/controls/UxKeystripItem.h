#pragma once

#include "basework/UxObject.h"

namespace dayloom {

class UxKeystrip;
class UxView;

inline constexpr std::string_view UxAppearanceNameKeystrip = "UxAppearanceNameKeystrip";

/// One place in a strip.
class UxKeystripItem : public UxObject {
public:
    void init(std::string_view identifier) { _identifier = identifier; }

    const std::string& identifier() const { return _identifier; }
    /// What the strip shows for the item; may be null.
    virtual Ref<UxView> view() = 0;

private:
    std::string _identifier;
};

/// An item that shows any view.
class UxCustomKeystripItem : public UxKeystripItem {
public:
    Ref<UxView> view() override { return _view; }
    void setView(Ref<UxView> view) { _view = std::move(view); }

private:
    Ref<UxView> _view;
};

}
