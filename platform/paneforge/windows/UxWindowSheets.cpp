#include "paneforge/windows/UxWindowSheets.h"

#include "paneforge/drawing/UxGraphicsContext.h"

#include <map>

namespace dayloom {
namespace {

constexpr double shadowSpread = 14;
constexpr double shadowDrop = 4;

/// Laid over the window's content while a sheet hangs from it: dims what the sheet stands in front of and casts the
/// sheet's shadow onto it, which the sheet, a window of its own, could not draw outside its edges. Clicks pass through.
class SheetShade final : public UxView {
public:
    void init(Weak<UxWindow> sheet)
    {
        UxView::init();
        _sheet = std::move(sheet);
    }

    Ref<UxView> hitTest(UxPoint) override { return nullptr; }
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        context.fillRect(bounds(), UxColor::blackColor().colorWithAlphaComponent(0.16));
        const auto sheet = _sheet.lock();
        const auto window = this->window();
        if (!sheet || !window)
            return;
        // Rings one over the other darken most near the edge and fade out with the distance from it.
        const auto frame = convertRectFromView(window->convertRectFromScreen(sheet->frame()), nullptr);
        const double below = isFlipped() ? shadowDrop : -shadowDrop;
        for (double step = shadowSpread; step >= 1; --step) {
            const auto ring = frame.insetBy(-step, -step).offsetBy(0, below);
            context.fill(UxBezierPath::withRoundedRect(ring, step),
                UxColor::blackColor().colorWithAlphaComponent(0.3 / shadowSpread));
        }
    }

private:
    Weak<UxWindow> _sheet;
};

/// The sheet's own edge along its sides and bottom; its top meets the window it hangs from.
class SheetEdge final : public UxView {
public:
    Ref<UxView> hitTest(UxPoint) override { return nullptr; }
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        const auto size = bounds().size();
        const auto color = UxColor::controlBorderColor();
        context.fillRect({0, 0, 1, size.height}, color);
        context.fillRect({size.width - 1, 0, 1, size.height}, color);
        context.fillRect({0, isFlipped() ? size.height - 1 : 0, size.width, 1}, color);
    }
};

Ref<UxView> laidOver(const Ref<UxView>& content, Ref<UxView> view)
{
    view->setFrame(content->bounds());
    view->setAutoresizingMask(UxAutoresizingMask::WidthSizable | UxAutoresizingMask::HeightSizable);
    content->addSubview(view);
    return view;
}

struct Attachment {
    Weak<UxWindow> sheet;
    std::function<void(UxModalResponse)> completion;
    Weak<UxView> shade;
    Weak<UxView> edge;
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
    const auto frame = window.frame();
    const auto size = sheet->frame().size();
    sheet->setFrameOrigin({frame.midX() - size.width / 2, frame.maxY() - size.height});
    Ref<UxView> shade, edge;
    if (const auto content = window.contentView())
        shade = laidOver(content, make<SheetShade>(sheet));
    if (const auto content = sheet->contentView())
        edge = laidOver(content, make<SheetEdge>());
    attachments()[&window] = {sheet, std::move(completion), shade, edge};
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
    for (const auto& part : {attached->second.shade, attached->second.edge}) {
        if (const auto view = part.lock())
            view->removeFromSuperview();
    }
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
