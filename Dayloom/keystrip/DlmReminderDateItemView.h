#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/controls/UxScrubber.h"
#include "paneforge/text/UxTextField.h"

namespace dayloom {

/// The day titles of the reminder's day scrubber, in whose attributes their widths are measured.
class DlmReminderDateViewLabel : public UxTextField {
public:
    void init(UxRect frame = {});
};

/// One day of the reminder's day scrubber: its month and day, in red for today.
class DlmReminderDateItemView : public UxScrubberItemView {
public:
    void init(UxDate date);

    UxDate date() const { return _date; }
    const Ref<UxTextField>& dateText() const { return _dateText; }
    /// Month and day, the month in full where the locale prefers it.
    static std::string titleForDate(UxDate date);

private:
    UxDate _date;
    Ref<UxTextField> _dateText;
};

}
