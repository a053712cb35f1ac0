#include "paneforge/windows/UxWindowSheets.h"

#include <map>

namespace dayloom {
namespace {

struct Attachment {
    Weak<UxWindow> sheet;
    std::function<void(UxModalResponse)> completion;
};

std::map<const UxWindow*, Attachment>& attachments()
{
    static auto& map = *new std::map<const UxWindow*, Attachment>;
    return map;
}

}

bool UxBeginSheet(UxWindow& window, const Ref<UxWindow>& sheet, std::function<void(UxModalResponse)> completion)
{
    if (!sheet || UxAttachedSheet(window))
        return false;
    std::erase_if(attachments(), [](const auto& entry) { return entry.second.sheet.expired(); });
    attachments()[&window] = {sheet, std::move(completion)};
    const auto frame = window.frame();
    const auto size = sheet->frame().size();
    sheet->setFrameOrigin({frame.midX() - size.width / 2, frame.maxY() - size.height});
    window.addChildWindow(sheet);
    sheet->makeKeyWindow();
    return true;
}

void UxEndSheet(UxWindow& window, const Ref<UxWindow>& sheet, UxModalResponse response)
{
    const auto attached = attachments().find(&window);
    if (attached == attachments().end() || attached->second.sheet.lock() != sheet)
        return;
    auto completion = std::move(attached->second.completion);
    attachments().erase(attached);
    window.removeChildWindow(sheet);
    if (completion)
        completion(response);
}

Ref<UxWindow> UxAttachedSheet(const UxWindow& window)
{
    const auto attached = attachments().find(&window);
    return attached == attachments().end() ? nullptr : attached->second.sheet.lock();
}

}
