#pragma once

#include "paneforge/controls/UxSegmentedControl.h"

namespace dayloom {

/// A segmented control whose segments share one width, the widest label's between 60 and 90 points. A label that
/// needs more than that gets a wider segment of its own.
class DlmEqualWidthsSegmentedControl : public UxSegmentedControl {
public:
    /// Makes one segment for each label and selects the first, if there is one.
    void setSegmentLabels(const std::vector<std::string>& labels);
};

}
