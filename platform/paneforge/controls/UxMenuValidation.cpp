/*
 * Asks the responders whether the commands of a menu may be chosen, and writes their answers into
 * the items' enabled state. As UxMenu::popUpBelow runs this at each opening, an enabled state set
 * by hand on such an item lasts only until a responder answers for it.
 */
#include "paneforge/controls/UxMenuValidation.h"

#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "paneforge/windows/WindowPrivate.h"

namespace dayloom {
namespace {

std::optional<bool> validateAlongChain(const Ref<UxWindow>& window, const UxMenuItem& item)
{
    for (auto responder = window ? window->firstResponder() : nullptr; responder;
         responder = responder->nextResponder()) {
        if (auto* validation = dynamic_cast<UxMenuItemValidation*>(responder.get()))
            return validation->validateMenuItem(item);
    }
    return std::nullopt;
}

}

std::optional<bool> UxValidateMenuItem(const UxMenuItem& item)
{
    if (item.actionName().empty())
        return std::nullopt;
    const auto key = UxApplication::keyWindow();
    // Tests whether there is an answer, not what it is: a "no" from the key window's chain is
    // final, and the main window is not asked.
    if (const auto answer = validateAlongChain(key, item))
        return answer;
    const auto main = UxApplication::mainWindow();
    return main != key ? validateAlongChain(main, item) : std::nullopt;
}

void UxValidateMenu(UxMenu& menu)
{
    // Validators run while this walks the menu's own list, so they must not add or remove items.
    for (const auto& item : menu.items()) {
        if (const auto enabled = UxValidateMenuItem(*item))
            item->setEnabled(*enabled);
    }
}

bool UxWindowValidateUserInterfaceItem(const UxWindow& window, const UxMenuItem& item)
{
    const auto style = window.privateData().style;
    return item.actionName() == "toggleFullScreen:" && has(style, UxWindowStyle::Titled)
        && has(style, UxWindowStyle::Resizable);
}

}
