/*
 * Sets up one day of the scrubber as a centred label that cannot be edited or selected. Its text
 * comes from titleForDate, which the strip also uses when it measures its titles, so the measured
 * strings are the ones shown.
 */
#include "Dayloom/keystrip/DlmReminderDateItemView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "basework/UxClock.h"

namespace dayloom {

void DlmReminderDateViewLabel::init(UxRect frame)
{
    UxTextField::init(frame);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setEditable(false);
    setSelectable(false);
    setBezeled(false);
    setDrawsBackground(false);
    setFont(UxFont::systemFontOfSize(15));
    setTextColor(UxColor::labelColor());
}

void DlmReminderDateItemView::init(UxDate date)
{
    UxScrubberItemView::init();
    _date = date;
    _dateText = make<DlmReminderDateViewLabel>();
    _dateText->setStringValue(titleForDate(date));
    addSubview(_dateText);
    DlmAutoLayout::centerView(_dateText, refTo(this));
    // Today is judged once, when the view is made; a view kept past midnight holds its colour
    // until the scrubber is reloaded.
    if (isSameDayAsDate(date, UxClock::now(), UxCalendar::currentCalendar()))
        _dateText->setTextColor(UxColor::systemRedColor());
}

std::string DlmReminderDateItemView::titleForDate(UxDate date)
{
    return localizedMonthWithDayWithPreferredShortening(date);
}

}
