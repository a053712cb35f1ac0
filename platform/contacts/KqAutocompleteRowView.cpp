#include "contacts/KqAutocompleteRowView.h"

#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxStringComparison.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "zebcore/ZebStringAdditions.h"

namespace dayloom {
namespace {

constexpr double leadingMargin = 14;
constexpr double gap = 8;
constexpr double leastTrailingMargin = 10;
constexpr double verticalMargin = 4;

/// The address, or the size of a group.
std::string detailOf(const KqAutocompleteResult& result)
{
    if (result.members().empty())
        return result.displayName().empty() ? std::string() : result.value().address;
    const auto count = static_cast<double>(result.members().size());
    return stringWithFormat(count == 1 ? localizedString("%@ member") : localizedString("%@ members"),
        UxNumberFormatter::localizedStringFromNumberInText(count));
}

UxSize sizeOf(const UxTextField& label)
{
    const auto size = label.intrinsicContentSize();
    return {std::ceil(std::max(size.width, 0.0)), std::ceil(std::max(size.height, 0.0))};
}

}

void KqAutocompleteRowView::init()
{
    UxTableCellView::init();
    _name = UxTextField::labelWithString({});
    _detail = UxTextField::labelWithString({}, UxFont::systemFontOfSize(12), UxColor::secondaryLabelColor());
    for (const auto& label : {_name, _detail}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(true);
        addSubview(label);
    }
}

void KqAutocompleteRowView::setResult(const KqAutocompleteResult& result, std::string_view typed)
{
    UxAttributedString title(stringByTrimmingWhitespaceAndRemovingNewlines(
        result.displayName().empty() ? result.value().address : result.displayName()));
    if (const auto match = rangeOfString(title.string(), typed, UxCompareOptions::Loose))
        title.addAttributes({.font = UxFont::boldSystemFontOfSize(13)}, *match);
    _name->setAttributedStringValue(std::move(title));
    _detail->setStringValue(stringByTrimmingWhitespaceAndRemovingNewlines(detailOf(result)));
    setNeedsLayout();
}

double KqAutocompleteRowView::rowHeight() const
{
    return sizeOf(*_name).height + 2 * verticalMargin;
}

double KqAutocompleteRowView::fittingWidth() const
{
    return leadingMargin + sizeOf(*_name).width + gap + sizeOf(*_detail).width + leastTrailingMargin;
}

void KqAutocompleteRowView::setFrameSize(UxSize size)
{
    UxTableCellView::setFrameSize(size);
    setNeedsLayout();
}

void KqAutocompleteRowView::layout()
{
    UxTableCellView::layout();
    // The address gives way first where the row is too narrow for both; their baselines line up.
    const auto name = sizeOf(*_name);
    const auto detail = sizeOf(*_detail);
    const double room = std::max(bounds().width - leadingMargin - gap - leastTrailingMargin, 0.0);
    const double nameWidth = std::min(name.width, room);
    const double detailWidth = std::min(detail.width, room - nameWidth);
    const double baseline = verticalMargin + _name->firstBaselineOffsetFromTop();
    const auto place = [&](UxTextField& label, double x, double width, double height) {
        const double left = UxApplication::isRightToLeft() ? bounds().width - x - width : x;
        label.setFrame(
            label.frameForAlignmentRect({left, baseline - label.firstBaselineOffsetFromTop(), width, height}));
    };
    place(*_name, leadingMargin, nameWidth, name.height);
    place(*_detail, leadingMargin + nameWidth + gap, detailWidth, detail.height);
}

}
