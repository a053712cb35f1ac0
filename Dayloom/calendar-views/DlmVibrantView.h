#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"

#include <mutex>

namespace dayloom {

/// A view that fills itself with a colour, as the widget's hour lines do. Without a colour it draws nothing.
class DlmVibrantView : public UxView {
public:
    std::optional<UxColor> backgroundColor() const;
    void setBackgroundColor(std::optional<UxColor> color);

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    bool allowsVibrancy() const override { return true; }

private:
    mutable std::mutex _mutex;
    std::optional<UxColor> _backgroundColor;
};

}
