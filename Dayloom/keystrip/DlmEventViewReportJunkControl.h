#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

class UxButton;
class UxStackView;

/// The organiser's address beside a Report Junk button, for an invitation that may be junk.
class DlmEventViewReportJunkControl : public UxView {
public:
    void init();

    /// Disabled: it only shows the address, cut at its end when it is long.
    const Ref<UxButton>& senderLabelButton() const { return _senderLabelButton; }
    const Ref<UxButton>& junkButton() const { return _junkButton; }

private:
    Ref<UxStackView> _stack;
    Ref<UxButton> _senderLabelButton;
    Ref<UxButton> _junkButton;
};

}
