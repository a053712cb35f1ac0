#pragma once

#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxViewController.h"

namespace dayloom {

/// Controls a scroll view, and brings the leading edge of its document back into view each time it is shown.
class DlmResettingScrollViewController : public UxViewController {
public:
    void init(const Ref<UxScrollView>& scrollView);

    void viewDidAppear() override;
};

}
