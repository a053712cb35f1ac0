#pragma once

#include "paneforge/controls/UxButtonCell.h"

namespace dayloom {

/// Makes a button large, whatever its title.
class UxMinimumSizeButtonCell : public UxButtonCell {
public:
    static constexpr double width = 200;
    static constexpr double leastHeight = 40;

    UxSize cellSize() const override { return {width, std::max(UxButtonCell::cellSize().height, leastHeight)}; }
};

}
