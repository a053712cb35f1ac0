/*
 * Scrolls the document of its view back to the start whenever the view appears.
 */
#include "Dayloom/DlmResettingScrollViewController.h"

#include "Dayloom/UxViewAdditions.h"

namespace dayloom {

void DlmResettingScrollViewController::init(const Ref<UxScrollView>& scrollView)
{
    setView(scrollView);
}

void DlmResettingScrollViewController::viewDidAppear()
{
    const auto scrollView = as<UxScrollView>(view());
    const auto document = scrollView ? scrollView->documentView() : nullptr;
    if (!document)
        return;
    const auto bounds = document->bounds();
    // Right-to-left text starts at the right edge: bounds with x 0 and width 300 give x 300.
    document->scrollPoint({ZebTextDirectionIsLeftToRight() ? 0 : bounds.x + bounds.width, 0});
}

}
