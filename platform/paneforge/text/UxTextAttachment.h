#pragma once

#include "paneforge/controls/UxCell.h"

namespace dayloom {

class UxTextAttachmentCell;

/// What stands in a text in place of one `UxAttachmentCharacter`: a cell that the text measures, draws and passes
/// clicks to.
class UxTextAttachment : public UxObject {
public:
    void init(Ref<UxTextAttachmentCell> cell);

    const Ref<UxTextAttachmentCell>& attachmentCell() const { return _cell; }
    void setAttachmentCell(Ref<UxTextAttachmentCell> cell);

private:
    Ref<UxTextAttachmentCell> _cell;
};

/// A cell that takes the place of one character on a line of text. Rectangles are in the coordinates of the view
/// that shows the text.
class UxTextAttachmentCell : public UxCell {
public:
    Ref<UxTextAttachment> attachment() const { return _attachment.lock(); }

    /// Where the cell goes when its character comes at the glyph position of a line fragment, which is measured from
    /// the fragment's left edge. Only the width counts: a cell that is wider than what is left of the line begins the
    /// next one, unless it already stands first.
    virtual UxRect cellFrameForTextContainer(
        UxSize containerSize, UxRect proposedLineFragment, UxPoint glyphPosition, std::size_t characterIndex);
    /// How far the cell's bottom lies above the baseline of its line; negative for below.
    virtual double cellBaselineOffset() const { return 0; }

    /// A press on the cell in its frame. Answers whether the cell has dealt with it, so that the text does not select
    /// it.
    virtual bool trackMouse(const UxEvent& event, UxRect cellFrame, UxView& controlView, std::size_t characterIndex);

private:
    friend class UxTextAttachment;

    Weak<UxTextAttachment> _attachment;
};

}
