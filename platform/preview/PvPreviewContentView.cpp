/*
 * Shows a file as a picture, as text, or else as a summary with icon, name and size. showItem
 * hides the content views, settles the kind and fills the views that belong to it; preferredSize
 * and layout then switch on that kind, so a new kind needs a case in both. The picture and the
 * summary's icon share one image view. init must come first, as it makes the subviews that the
 * other methods use.
 */
#include "preview/PvPreviewContentView.h"

#include "basework/UxFiles.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxString.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxWorkspace.h"

#include <filesystem>

namespace dayloom {
namespace {

constexpr double margin = 16;
constexpr double titleHeight = 30;
constexpr double belowTitle = 10;
constexpr double cornerRadius = 8;
constexpr double iconSide = 64;
constexpr UxSize largestPicture{640, 480};
constexpr UxSize textSize{480, 360};
// Also the least size of a panel with a picture, and the size while there is no item.
constexpr UxSize summarySize{320, 180};
/// More than a panel of this size can show.
constexpr std::size_t textShown = 8192;

/// Text that is valid UTF-8 without control characters other than line breaks and tabs.
std::optional<std::string> readableText(const std::string& path)
{
    auto contents = contentsOfFile(path);
    if (!contents)
        return std::nullopt;
    if (contents->size() > textShown) {
        // The cut can split a character, and the rest of it would make the whole text fail the
        // check below. Trailing continuation bytes go first, then the lead byte before them, so an
        // "é" (c3 a9) at the very end loses both bytes even when it is complete.
        contents->resize(textShown);
        // Cut at the start of a character.
        while (!contents->empty() && (static_cast<unsigned char>(contents->back()) & 0xc0) == 0x80)
            contents->pop_back();
        if (!contents->empty() && static_cast<unsigned char>(contents->back()) >= 0xc0)
            contents->pop_back();
    }
    // The round trip through UTF-16 is the test for valid UTF-8: the text has to come back byte
    // for byte.
    const bool isText = toUTF8(toUTF16(*contents)) == *contents && std::ranges::none_of(*contents, [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < ' ' && byte != '\n' && byte != '\r' && byte != '\t') || byte == 0x7f;
    });
    return isText ? contents : std::nullopt;
}

std::string sizeText(std::uintmax_t bytes)
{
    if (bytes < 1000)
        return UxNumberFormatter::localizedStringFromNumber(double(bytes)) + (bytes == 1 ? " byte" : " bytes");
    // Units step by 1000, not 1024. 1,234,567 bytes become 1234.567 KB, then 1.234567 MB, and read
    // 1.2 MB; 45,678 bytes read 46 KB, as a decimal is kept only below 10. The loop stops at the
    // last unit, so larger amounts stay in TB.
    const char* units[] = {"KB", "MB", "GB", "TB"};
    double amount = double(bytes) / 1000;
    std::size_t unit = 0;
    for (; amount >= 1000 && unit + 1 < std::size(units); ++unit)
        amount /= 1000;
    const double rounded = amount < 10 ? std::round(amount * 10) / 10 : std::round(amount);
    return UxNumberFormatter::localizedStringFromNumber(rounded) + " " + units[unit];
}

Ref<UxTextField> makeLabel(UxFont font, UxColor color)
{
    const auto label = UxTextField::labelWithString({}, font, color);
    // These labels are positioned by the frames that layout() sets, not by constraints of their
    // own.
    label->setTranslatesAutoresizingMaskIntoConstraints(true);
    label->cell()->setAlignment(UxTextAlignment::Center);
    label->cell()->setLineBreakMode(UxLineBreakMode::TruncatingMiddle);
    return label;
}

}

void PvPreviewContentView::init()
{
    UxView::init();
    _imageView = make<UxImageView>();
    _imageView->setImageScaling(UxImageScaling::ProportionallyUpOrDown);
    _text = makeLabel(UxFont::systemFontOfSize(12), UxColor::labelColor());
    // Undoes the centring and the truncation in the middle that makeLabel sets for one-line
    // labels.
    _text->cell()->setAlignment(UxTextAlignment::Natural);
    _text->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    _text->setSelectable(true);
    _name = makeLabel(UxFont::boldSystemFontOfSize(13), UxColor::labelColor());
    _size = makeLabel(UxFont::systemFontOfSize(11), UxColor::secondaryLabelColor());
    _title = makeLabel(UxFont::systemFontOfSize(12, UxFontWeight::Semibold), UxColor::secondaryLabelColor());
    // Stays out of the list below because the title remains visible whatever the kind, even
    // without an item.
    addSubview(_title);
    for (const auto& view : std::initializer_list<Ref<UxView>>{_imageView, _text, _name, _size}) {
        view->setHidden(true);
        addSubview(view);
    }
}

void PvPreviewContentView::setTitle(std::string title)
{
    _title->setStringValue(std::move(title));
}

void PvPreviewContentView::showItem(const std::optional<PvPreviewItem>& item, Ref<UxImage> transitionImage)
{
    // Views filled for the previous item would otherwise remain on show beside the new ones.
    for (const auto& view : std::initializer_list<Ref<UxView>>{_imageView, _text, _name, _size})
        view->setHidden(true);
    _kind = Kind::Nothing;
    if (item) {
        const auto url = item->previewItemURL;
        const auto path = url && url->isFileURL() ? std::optional(url->path()) : std::nullopt;
        std::error_code ignored;
        // The overload with an error code reports a failed lookup as false instead of throwing.
        // Folders, missing files and addresses that are not files all end up in the summary.
        const bool isFile = path && std::filesystem::is_regular_file(*path, ignored);
        // The picture is tried first, so a file that loads as an image is never read as text.
        if (const auto picture = isFile ? UxImage::withContentsOfFile(*path) : nullptr)
            _showPicture(picture);
        else if (const auto text = isFile ? readableText(*path) : std::nullopt)
            _showText(*text);
        else
            _showSummary(*item, std::move(transitionImage));
    }
    setNeedsLayout();
    setNeedsDisplay();
}

void PvPreviewContentView::_showPicture(Ref<UxImage> picture)
{
    _kind = Kind::Picture;
    _imageView->setImage(std::move(picture));
    _imageView->setHidden(false);
}

void PvPreviewContentView::_showText(std::string text)
{
    _kind = Kind::Text;
    _text->setStringValue(std::move(text));
    _text->setHidden(false);
}

void PvPreviewContentView::_showSummary(const PvPreviewItem& item, Ref<UxImage> icon)
{
    _kind = Kind::Summary;
    const auto url = item.previewItemURL;
    const auto path = url && url->isFileURL() ? url->path() : std::string();
    // A transition image, when given, stands in for the file's icon; the copy keeps the view from
    // sharing the caller's object.
    _imageView->setImage(icon ? icon->copy() : UxWorkspace::sharedWorkspace()->iconForFile(path));
    _name->setStringValue(item.displayName());
    std::error_code error;
    // On failure file_size answers the largest number its type holds, so the error is checked
    // before the size is formatted, and the line stays blank.
    const auto bytes = path.empty() ? 0 : std::filesystem::file_size(path, error);
    _size->setStringValue(path.empty() || error ? std::string() : sizeText(bytes));
    for (const auto& view : std::initializer_list<Ref<UxView>>{_imageView, _name, _size})
        view->setHidden(false);
}

UxSize PvPreviewContentView::preferredSize() const
{
    switch (_kind) {
    case Kind::Picture: {
        const auto size = _imageView->image()->size();
        // The 1.0 keeps a small picture from asking for more than its own size. 1280 by 720 scales
        // by min(1, 0.5, 0.67) = 0.5 to 640 by 360, and the panel becomes 640 + 32 = 672 by 360 +
        // 30 + 10 + 16 = 416. A 16 by 16 picture gets the summary size.
        const double scale = std::min({1.0, largestPicture.width / size.width, largestPicture.height / size.height});
        return {std::max(summarySize.width, std::ceil(size.width * scale) + 2 * margin),
            std::max(summarySize.height, std::ceil(size.height * scale) + titleHeight + belowTitle + margin)};
    }
    case Kind::Text: return textSize;
    case Kind::Summary:
    case Kind::Nothing: return summarySize;
    }
    return summarySize;
}

void PvPreviewContentView::drawRect(UxGraphicsContext& context, UxRect)
{
    // A stroke lies half on either side of its path, so without the inset its outer half would
    // fall beyond the bounds.
    const auto outline = UxBezierPath::withRoundedRect(bounds().insetBy(0.5, 0.5), cornerRadius);
    context.fill(outline, UxColor::windowBackgroundColor());
    context.stroke(outline, UxColor::controlBorderColor());
    context.fillRect({0, titleHeight, bounds().width, 1}, UxColor::quaternaryLabelColor());
}

std::vector<std::string> PvPreviewContentView::shownTexts() const
{
    std::vector<std::string> texts;
    for (const auto& label : {_text, _name, _size}) {
        // Hidden labels keep the text of an earlier item, as showItem hides them without clearing
        // them.
        if (!label->isHidden() && !label->stringValue().empty())
            texts.push_back(label->stringValue());
    }
    return texts;
}

void PvPreviewContentView::layout()
{
    _title->setFrame({margin, (titleHeight - _title->intrinsicContentSize().height) / 2 + 2,
        bounds().width - 2 * margin, _title->intrinsicContentSize().height});
    // Takes off the same margins that preferredSize adds, so a panel of 672 by 416 leaves 640 by
    // 360, just the scaled picture. The two have to change together.
    const UxRect room{margin, titleHeight + belowTitle, bounds().width - 2 * margin,
        bounds().height - titleHeight - belowTitle - margin};
    switch (_kind) {
    case Kind::Picture: _imageView->setFrame(room); break;
    case Kind::Text: _text->setFrame(room); break;
    case Kind::Summary: {
        const double nameHeight = _name->intrinsicContentSize().height;
        const double sizeHeight = _size->intrinsicContentSize().height;
        // Icon, name and size are centred as one block. With labels 16 and 14 high the total is 64
        // + 10 + 16 + 2 + 14 = 106; a panel of 180 leaves a room of 124, so the block starts 9
        // below its top. A block taller than the room starts at the top.
        const double total = iconSide + 10 + nameHeight + 2 + sizeHeight;
        double y = room.y + std::max(0.0, (room.height - total) / 2);
        _imageView->setFrame({room.midX() - iconSide / 2, y, iconSide, iconSide});
        y += iconSide + 10;
        _name->setFrame({room.x, y, room.width, nameHeight});
        y += nameHeight + 2;
        _size->setFrame({room.x, y, room.width, sizeHeight});
        break;
    }
    case Kind::Nothing: break;
    }
    UxView::layout();
}

}
