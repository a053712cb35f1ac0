/*
 * Shows the new features page with the keyboard in it, and swaps the window's content for a plain
 * view once the page is removed.
 */
#include "Dayloom/panels/DlmNewFeaturesView.h"
#include "Scene.h"
#include "paneforge/text/UxTextField.h"

namespace dayloom::demo {

const Scene whatsNew("whats-new", [](Stage& stage) {
    const auto page = make<DlmNewFeaturesView>(UxRect{0, 0, 620, 520});
    stage.show(page, {620, 520});
    stage.window()->makeFirstResponder(page);
    // The host takes the page away and shows what it covered.
    page->setRemovalBlock([window = stage.window()] {
        // The block runs after the scene has been built, so it holds the window itself rather than
        // the reference to the stage.
        const auto calendar = make<UxView>();
        const auto label = UxTextField::labelWithString("The calendar opens here.");
        calendar->addSubview(label);
        calendar->addConstraints({label->centerXAnchor().constraintEqualTo(calendar->centerXAnchor()),
            label->centerYAnchor().constraintEqualTo(calendar->centerYAnchor())});
        window->setContentView(calendar);
    });
});

}
