/*
 * Leaves the timeline's position and size to constraints, not its autoresizing mask.
 */
#include "Dayloom/calendar-views/DlmDayViewTimeLineView.h"

namespace dayloom {

void DlmDayViewTimeLineView::init()
{
    DlmLayerBackedView::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

}
