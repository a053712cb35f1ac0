#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"

namespace dayloom {

UxModalSession UxApplication::beginModalSessionForWindow(const Ref<UxWindow>& window)
{
    auto& state = ApplicationState::shared();
    const auto identifier = ++state.lastModalRunIdentifier;
    state.modalRuns.push_back({window, std::nullopt, identifier});
    window->makeKeyAndOrderFront();
    return {identifier};
}

UxModalResponse UxApplication::runModalSession(UxModalSession session)
{
    auto& state = ApplicationState::shared();
    if (!state.modalRunWithIdentifier(session.identifier))
        return UxModalResponse::Abort;
    UxRunLoop::runPending();
    // The turn may have ended the session.
    const auto* run = state.modalRunWithIdentifier(session.identifier);
    if (!run || !run->window->isVisible())
        return UxModalResponse::Abort;
    return run->response ? UxModalResponse(*run->response) : UxModalResponse::Continue;
}

void UxApplication::endModalSession(UxModalSession session)
{
    auto& runs = ApplicationState::shared().modalRuns;
    std::erase_if(runs, [&](const auto& run) { return run.identifier == session.identifier; });
}

}
