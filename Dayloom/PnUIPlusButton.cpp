/*
 * Sets up a borderless button that shows just its image, with no highlight when pressed.
 */
#include "Dayloom/PnUIPlusButton.h"

#include "paneforge/drawing/UxImage.h"

namespace dayloom {

void PnUIPlusButton::init()
{
    UxButton::init();
    setImage(UxImage::imageNamed("Plus"));
    setBordered(false);
    setButtonType(UxButtonType::MomentaryChange);
    cell()->setShowsHighlight(false);
}

}
