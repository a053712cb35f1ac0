#pragma once

#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"

namespace dayloom {

/// The buttons of a suggested event: one deletes it, the other moves it to the default calendar.
class PnUIAddIgnoreGadget : public PnUIThreeButtonGadget {
public:
    static std::string ignoreTitle();
    static std::string addToCalendarTitle();

    bool shouldDisplay() const override;
    Title firstButtonTitle() const override { return ignoreTitle(); }
    Title thirdButtonTitle() const override { return addToCalendarTitle(); }
    Titles firstButtonTitles() const override { return {ignoreTitle()}; }
    Titles thirdButtonTitles() const override { return {addToCalendarTitle()}; }
    void firstButtonClicked() override;
    void thirdButtonClicked() override;
};

}
