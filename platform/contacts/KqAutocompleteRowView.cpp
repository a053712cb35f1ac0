/*
 * Turns a result into a name, a bold range and a detail, and shows these in two labels that the
 * row places itself. Texts come from textsFor and sizes from the measurer, which keeps one hidden
 * row and remembers what it has measured; the list uses the sizes for its width and row heights,
 * then passes both to a visible row. Layout works from the stored sizes alone, so setTexts must be
 * given sizes that belong to its texts.
 */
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
    // Without a name the address already stands in the name's place, so the detail is left empty
    // rather than showing it twice.
    if (result.members().empty())
        return result.displayName().empty() ? std::string() : result.value().address;
    const auto count = static_cast<double>(result.members().size());
    return stringWithFormat(count == 1 ? localizedString("%@ member") : localizedString("%@ members"),
        UxNumberFormatter::localizedStringFromNumberInText(count));
}

UxSize sizeOf(const UxTextField& label)
{
    const auto size = label.intrinsicContentSize();
    // Rounded up, so that a text 41.2 wide gets 42 and is not cut off; a negative size counts as
    // zero.
    return {std::ceil(std::max(size.width, 0.0)), std::ceil(std::max(size.height, 0.0))};
}

}

void KqAutocompleteRowView::init()
{
    UxTableCellView::init();
    _name = UxTextField::labelWithString({});
    _detail = UxTextField::labelWithString({}, UxFont::systemFontOfSize(12), UxColor::secondaryLabelColor());
    for (const auto& label : {_name, _detail}) {
        // layout() sets the frames directly, so the labels take part in no constraints of the
        // row's own.
        label->setTranslatesAutoresizingMaskIntoConstraints(true);
        addSubview(label);
    }
}

KqAutocompleteRowView::Texts KqAutocompleteRowView::textsFor(const KqAutocompleteResult& result, std::string_view typed)
{
    // Trimmed before the search, since the bold range must count from the start of the text that
    // is shown.
    auto name = stringByTrimmingWhitespaceAndRemovingNewlines(
        result.displayName().empty() ? result.value().address : result.displayName());
    // Must come before the return, which moves the name away.
    auto bold = rangeOfString(name, typed, UxCompareOptions::Loose);
    return {std::move(name), bold, stringByTrimmingWhitespaceAndRemovingNewlines(detailOf(result))};
}

double KqAutocompleteRowView::rowHeight(const Sizes& sizes)
{
    return sizes.name.height + 2 * verticalMargin;
}

double KqAutocompleteRowView::fittingWidth(const Sizes& sizes)
{
    // A name of 100 and a detail of 120 need 14 + 100 + 8 + 120 + 10 = 252. The gap counts even
    // when the detail is empty.
    return leadingMargin + sizes.name.width + gap + sizes.detail.width + leastTrailingMargin;
}

void KqAutocompleteRowView::setTexts(const Texts& texts, std::optional<Sizes> sizes)
{
    UxAttributedString name(texts.name);
    if (texts.bold)
        name.addAttributes({.font = UxFont::boldSystemFontOfSize(13)}, *texts.bold);
    // A label is touched only when its text or bold part differs, which spares a reused row
    // needless work.
    if (name != _name->attributedStringValue())
        _name->setAttributedStringValue(std::move(name));
    if (texts.detail != _detail->stringValue())
        _detail->setStringValue(texts.detail);
    // When no sizes are given the labels are measured, which is right only after they have their
    // new texts.
    _sizes = sizes ? *sizes : Sizes{sizeOf(*_name), sizeOf(*_detail)};
    setNeedsLayout();
}

KqAutocompleteRowView::Sizes KqAutocompleteRowView::measure(const Texts& texts)
{
    setTexts(texts);
    return _sizes;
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
    const auto [name, detail] = _sizes;
    // A row 200 wide has room for 168: a name of 100 leaves 68 for a detail of 120, and a name of
    // 200 takes all 168 and leaves none.
    const double room = std::max(bounds().width - leadingMargin - gap - leastTrailingMargin, 0.0);
    const double nameWidth = std::min(name.width, room);
    const double detailWidth = std::min(detail.width, room - nameWidth);
    const double baseline = verticalMargin + _name->firstBaselineOffsetFromTop();
    const auto place = [&](UxTextField& label, double x, double width, double height) {
        // Mirrored for right-to-left: in a row 200 wide, a name 100 wide at 14 starts at 86, which
        // puts the leading margin on the right.
        const double left = UxApplication::isRightToLeft() ? bounds().width - x - width : x;
        label.setFrame(
            label.frameForAlignmentRect({left, baseline - label.firstBaselineOffsetFromTop(), width, height}));
    };
    place(*_name, leadingMargin, nameWidth, name.height);
    place(*_detail, leadingMargin + nameWidth + gap, detailWidth, detail.height);
}

KqAutocompleteRowView::Sizes KqAutocompleteRowMeasurer::sizesOf(const KqAutocompleteRowView::Texts& texts)
{
    // Many names, each with a few parts in bold as the user types on and back, and far fewer details.
    constexpr std::size_t mostKept = 4000;
    auto nameKey = texts.name;
    // The bold part changes the width, so it belongs to the key: "Ann" with its first two letters
    // bold becomes "Ann", a zero character and "0,2". The zero character keeps that apart from a
    // name ending in the same digits.
    if (texts.bold)
        nameKey += '\0' + std::to_string(texts.bold->location) + ',' + std::to_string(texts.bold->length);
    const auto name = _names.find(nameKey);
    const auto detail = _details.find(texts.detail);
    // Both must be known, because the row measures them together; if either is missing, both are
    // measured again.
    if (name != _names.end() && detail != _details.end())
        return {name->second, detail->second};
    if (!_row)
        _row = make<KqAutocompleteRowView>();
    const auto sizes = _row->measure(texts);
    // Emptied whole when full, which costs only measuring again. The iterators found above are not
    // used after this.
    if (_names.size() >= mostKept)
        _names.clear();
    if (_details.size() >= mostKept)
        _details.clear();
    // A key already there keeps its entry, as emplace does not overwrite.
    _names.emplace(std::move(nameKey), sizes.name);
    _details.emplace(texts.detail, sizes.detail);
    return sizes;
}

}
