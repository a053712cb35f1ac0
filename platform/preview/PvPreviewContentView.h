#pragma once

#include "paneforge/views/UxView.h"
#include "preview/PvPreviewItem.h"

namespace dayloom {

class UxImageView;
class UxTextField;

/// What the preview panel shows of one item: a picture as it is, the beginning of a text, or else the file's icon,
/// name and size.
class PvPreviewContentView : public UxView {
public:
    enum class Kind { Nothing, Picture, Text, Summary };

    void init();

    /// The image stands in for the file's own icon where it is given.
    void showItem(const std::optional<PvPreviewItem>& item, Ref<UxImage> transitionImage);
    /// Shown above the item.
    void setTitle(std::string title);
    Kind kind() const { return _kind; }
    /// The size that suits what is shown.
    UxSize preferredSize() const;
    /// What the text, or the name and size, read.
    std::vector<std::string> shownTexts() const;

    bool isFlipped() const override { return true; }
    void layout() override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    void _showPicture(Ref<UxImage> picture);
    void _showText(std::string text);
    void _showSummary(const PvPreviewItem& item, Ref<UxImage> icon);

    Kind _kind = Kind::Nothing;
    Ref<UxTextField> _title;
    Ref<UxImageView> _imageView;
    Ref<UxTextField> _text;
    Ref<UxTextField> _name;
    Ref<UxTextField> _size;
};

}
