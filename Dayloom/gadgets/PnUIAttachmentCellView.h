#pragma once

#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/drawing/UxFont.h"
#include "pendra/PnForward.h"

namespace dayloom {

class UxImageView;
class UxTextField;

/// One attachment in the list: its file's icon and its name. A file that is not on this computer yet is washed out.
class PnUIAttachmentCellView : public UxTableCellView {
public:
    static constexpr UxSize fileIconSize{16, 18};

    /// The spelling is the one that callers know.
    void initWithAttachemntAndFont(Ref<PnAttachment> attachment, UxFont font);
    void init(Ref<PnAttachment> attachment, UxFont font) { initWithAttachemntAndFont(std::move(attachment), font); }

    const Ref<PnAttachment>& attachment() const { return _attachment; }
    const Ref<UxTextField>& fileNameField() const { return _fileNameField; }
    const Ref<UxImageView>& fileIconView() const { return _fileIconView; }
    /// The part of the row that the selection covers.
    double visibleWidth() const;

    void setBackgroundStyle(UxBackgroundStyle style) override;
    void accessibilityDisplayOptionsDidChange();
    bool allowsVibrancy() const override { return true; }

private:
    Ref<UxImage> _makeIcon() const;

    Ref<PnAttachment> _attachment;
    Ref<UxTextField> _fileNameField;
    Ref<UxImageView> _fileIconView;
};

}
