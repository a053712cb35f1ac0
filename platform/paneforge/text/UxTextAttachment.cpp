#include "paneforge/text/UxTextAttachment.h"

namespace dayloom {

void UxTextAttachment::init(Ref<UxTextAttachmentCell> cell)
{
    setAttachmentCell(std::move(cell));
}

void UxTextAttachment::setAttachmentCell(Ref<UxTextAttachmentCell> cell)
{
    _cell = std::move(cell);
    if (_cell)
        _cell->_attachment = std::static_pointer_cast<UxTextAttachment>(shared_from_this());
}

UxRect UxTextAttachmentCell::cellFrameForTextContainer(UxSize, UxRect, UxPoint, std::size_t)
{
    const auto size = cellSize();
    return {0, cellBaselineOffset(), size.width, size.height};
}

bool UxTextAttachmentCell::trackMouse(const UxEvent&, UxRect, UxView&, std::size_t)
{
    return false;
}

}
