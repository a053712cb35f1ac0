#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

/// A rounded frame around a content view, without a title. The content view fills the box inside its margins.
class UxBox : public UxView {
public:
    void init(UxRect frame = {});

    const Ref<UxView>& contentView() const { return _contentView; }
    /// Replaces the content view, which then takes its place by constraints.
    void setContentView(Ref<UxView> view);
    /// The room between the frame and the content view, across and along; at first none.
    UxSize contentViewMargins() const { return _margins; }
    void setContentViewMargins(UxSize margins);

    /// At first the background of controls, a hairline in the colour of control borders, and corners of 4.
    void setFillColor(const UxColor& color);
    void setBorderColor(const UxColor& color);
    void setBorderWidth(double width);
    void setCornerRadius(double radius);

private:
    void _constrainContentView();

    Ref<UxView> _contentView;
    UxLayoutConstraints _contentConstraints;
    UxSize _margins;
};

}
