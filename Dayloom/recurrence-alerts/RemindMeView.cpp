/*
 * Leaves the sub-row's placement to constraints by turning off its autoresizing mask.
 */
#include "Dayloom/recurrence-alerts/RemindMeView.h"

namespace dayloom {

void RemindMeView::init()
{
    UxView::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

}
