#pragma once

#include "paneforge/views/UxView.h"
#include "pendra/PnForward.h"

namespace dayloom {
class DlmDayMiniMonthView;
class DlmMiniMonthViewDelegate;
}

namespace dayloom::demo {

/// The column beside the week: a mini-month, the calendars with their colours, and the reminders still to do. Each
/// line answers a click, and Return or Space while it has the keyboard. A reminder checked here leaves the list, and
/// Undo (Ctrl+Z) brings it back, the last one checked first; Redo checks it again.
class Sidebar : public UxView {
public:
    struct Actions {
        std::function<void(const Ref<PnCalendar>&, const Ref<UxView>& row)> openCalendar;
        std::function<void(const Ref<PnReminder>&)> selectReminder;
    };

    Sidebar();
    ~Sidebar() override;
    void init(Ref<PnEventStore> store, Weak<DlmMiniMonthViewDelegate> monthDelegate, Actions actions);

    const Ref<DlmDayMiniMonthView>& month() const;
    /// Reads the calendars and the reminders again.
    void reload();
    /// What Tab stops at, from the top: the calendars, then each reminder's box and line. Rebuilt by `reload`.
    std::vector<Ref<UxView>> keyViews() const;

    bool isFlipped() const override { return true; }
    void layout() override;
    bool performKeyEquivalent(const UxEvent& event) override;

private:
    struct Private;
    std::unique_ptr<Private> _private;
};

}
