/*
 * Finds the completion table by searching the controller's window depth first from its content
 * view, so the first table in subview order wins; without a window the answer is null.
 */
#include "Dayloom/UxTextViewCompletionControllerTempixCategory.h"

#include "paneforge/windows/UxWindow.h"

namespace dayloom {
namespace {

Ref<UxTableView> firstTableIn(const Ref<UxView>& view)
{
    if (auto table = as<UxTableView>(view))
        return table;
    for (const auto& subview : view->subviews()) {
        if (auto table = firstTableIn(subview))
            return table;
    }
    return nullptr;
}

}

Ref<UxTableView> tableView(const UxTextViewCompletionController& receiver)
{
    const auto window = receiver.window();
    return window ? firstTableIn(window->contentView()) : nullptr;
}

}
