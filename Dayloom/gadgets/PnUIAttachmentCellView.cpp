/*
 * Lays out one attachment as an icon and a name, and draws both differently while the file is not
 * cached. The initializer builds the subviews once from the attachment's state at that moment;
 * afterwards only the text colour and the appearance change, following the selection and the
 * accessibility settings.
 */
#include "Dayloom/gadgets/PnUIAttachmentCellView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/gadgets/PnAttachmentGlancerAdditions.h"
#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnAttachment.h"

namespace dayloom {
namespace {

// Also used when a selection ends, so that an attachment that is not cached returns to the
// placeholder colour.
UxColor nameColor(const PnAttachment& attachment)
{
    return attachment.isCached() ? PnViewController::contentTextColor() : PnViewController::placeholderTextColor();
}

}

void PnUIAttachmentCellView::initWithAttachemntAndFont(Ref<PnAttachment> attachment, UxFont font)
{
    UxTableCellView::init();
    _attachment = std::move(attachment);
    const bool isCached = _attachment->isCached();

    _fileIconView = UxImageView::withImage(_makeIcon());
    _fileIconView->setImageScaling(UxImageScaling::ProportionallyUpOrDown);
    _fileIconView->setEnabled(isCached);

    const auto name = _attachment->filename();
    _fileNameField =
        UxTextField::labelWithString(name.empty() ? localizedString("(No name)") : name, font, nameColor(*_attachment));
    _fileNameField->cell()->setAlignment(UxTextAlignment::Natural);
    _fileNameField->cell()->setLineBreakMode(UxLineBreakMode::TruncatingMiddle);
    _fileNameField->setDrawsBackground(false);
    _fileNameField->setBezeled(false);
    _fileNameField->setSelectable(false);
    // A long name gives way to the row's width and is cut in its middle.
    _fileNameField->setContentCompressionResistancePriority(
        UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
    addSubview(_fileIconView);
    addSubview(_fileNameField);

    // The name starts 24 from the left edge and the icon is placed back from it: 24 - 6 - 16 puts
    // the icon's left edge at 2.
    const UxLayoutMetrics metrics{{"fileNameMarginRight", 6}, {"fileNameMarginLeft", 24}, {"fileNameMarginBottom", 2},
        {"fileIconSpace", 6}, {"fileIconWidth", fileIconSize.width}, {"fileIconHeight", fileIconSize.height},
        {"fileIconMarginBottom", 1}};
    const UxLayoutViews views{{"fileIconView", _fileIconView}, {"fileNameField", _fileNameField}};
    for (const auto format : {"H:|-(fileNameMarginLeft)-[fileNameField]-(>=fileNameMarginRight)-|",
             "H:[fileIconView(fileIconWidth)]-(fileIconSpace)-[fileNameField]",
             "V:[fileIconView(fileIconHeight)]-(fileIconMarginBottom)-|", "V:[fileNameField]-(fileNameMarginBottom)-|"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, views, metrics);

    observe(this, UxWorkspaceAccessibilityDisplayOptionsDidChangeNotification, nullptr,
        [this] { accessibilityDisplayOptionsDidChange(); });
    // The notification only reports later changes, so the first appearance is set here.
    accessibilityDisplayOptionsDidChange();
}

// The closure holds the picture by reference count, which keeps it alive for as long as the image
// may be drawn.
Ref<UxImage> PnUIAttachmentCellView::_makeIcon() const
{
    const auto picture = icon(*_attachment)->copy(fileIconSize);
    if (_attachment->isCached())
        return picture;
    // Only the icon's own pixels are lightened.
    return make<UxImage>(fileIconSize, [picture](UxGraphicsContext& context, UxRect rect) {
        context.drawImage(*picture, rect);
        // This mode paints only where the icon has already been drawn, so the order matters: the
        // picture first, then the white at a third of full strength. With the default mode the
        // transparent corners would turn white too.
        context.setCompositingOperation(UxCompositingOperation::SourceAtop);
        context.fillRect(UxRect::withSize(fileIconSize), UxColor::withWhite(1, 0.33));
    });
}

// The 24 is the name's left margin from the layout and must change along with it. A name 100 wide
// gives 124, measured from the row's left edge, so the icon is included.
double PnUIAttachmentCellView::visibleWidth() const
{
    return _fileNameField->frame().width + 24;
}

// White replaces both name colours on an emphasized row, where cached and uncached names look
// alike.
void PnUIAttachmentCellView::setBackgroundStyle(UxBackgroundStyle style)
{
    UxTableCellView::setBackgroundStyle(style);
    _fileNameField->setTextColor(
        style == UxBackgroundStyle::Emphasized ? UxColor::whiteColor() : nameColor(*_attachment));
}

// With reduced transparency the plain light appearance takes the place of the vibrant one.
void PnUIAttachmentCellView::accessibilityDisplayOptionsDidChange()
{
    const bool isPlain = UxWorkspace::sharedWorkspace()->accessibilityDisplayShouldReduceTransparency();
    setAppearance(make<UxAppearance>(isPlain ? UxAppearanceNameLight : UxAppearanceNameVibrantLight));
}

}
