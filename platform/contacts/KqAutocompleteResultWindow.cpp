#include "contacts/KqAutocompleteResultWindow.h"

#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxStringComparison.h"
#include "contacts/KqAutocompleteStore.h"
#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/text/UxTextField.h"
#include "zebcore/ZebStringAdditions.h"

namespace dayloom {
namespace {

constexpr double leastWidth = 220;
constexpr double greatestWidth = 440;

/// The address, or the size of a group.
std::string detailOf(const KqAutocompleteResult& result)
{
    if (result.members().empty())
        return result.displayName().empty() ? std::string() : result.value().address;
    const auto count = static_cast<double>(result.members().size());
    return stringWithFormat(count == 1 ? localizedString("%@ member") : localizedString("%@ members"),
        UxNumberFormatter::localizedStringFromNumberInText(count));
}

/// A name with what was typed of it in bold, and the address beside it.
Ref<UxView> makeRow(const KqAutocompleteResult& result, std::string_view typed)
{
    UxAttributedString title(stringByTrimmingWhitespaceAndRemovingNewlines(
        result.displayName().empty() ? result.value().address : result.displayName()));
    if (const auto match = rangeOfString(title.string(), typed, UxCompareOptions::Loose))
        title.addAttributes({.font = UxFont::boldSystemFontOfSize(13)}, *match);
    const auto name = UxTextField::labelWithString({});
    name->setAttributedStringValue(std::move(title));
    const auto detail = UxTextField::labelWithString(stringByTrimmingWhitespaceAndRemovingNewlines(detailOf(result)),
        UxFont::systemFontOfSize(12), UxColor::secondaryLabelColor());
    detail->setContentCompressionResistancePriority(UxLayoutPriorityDefaultHigh - 1, UxLayoutOrientation::Horizontal);

    const auto row = make<UxTableCellView>();
    row->addSubview(name);
    row->addSubview(detail);
    const UxLayoutViews views{{"name", name}, {"detail", detail}};
    row->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
        "H:|-(14)-[name]-(8)-[detail]-(>=10)-|", UxLayoutFormatOptions::AlignAllFirstBaseline, {}, views));
    row->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("V:|-(4)-[name]-(4)-|", {}, {}, views));
    return row;
}

}

void KqAutocompleteResultWindow::init()
{
    KqAutocompleteResultWindowBase::init();
    tableView()->setSelectionHighlightStyle(UxTableViewSelectionHighlightStyle::SourceList);
}

void KqAutocompleteResultWindow::setAutocompleteResults(std::vector<Ref<KqAutocompleteResult>> results)
{
    _people = std::move(results);
    KqResults texts;
    for (const auto& result : _people)
        texts.emplace_back(_formatter.stringForResult(*result));
    setResults(std::move(texts));

    double widest = 0;
    for (int row = 0; row < tableView()->numberOfRows(); ++row)
        widest = std::max(widest, tableView()->viewAtColumn(0, row)->fittingSize().width);
    setWidth(std::clamp(widest + 2 * padding, leastWidth, greatestWidth));
}

Ref<KqAutocompleteResult> KqAutocompleteResultWindow::resultForString(std::string_view text) const
{
    const auto found =
        std::ranges::find(_people, text, [this](const auto& result) { return _formatter.stringForResult(*result); });
    return found == _people.end() ? nullptr : *found;
}

void KqAutocompleteResultWindow::selectAutocompleteResultForString(const std::string& text)
{
    const auto result = resultForString(text);
    if (const auto delegate = autocompleteDelegate())
        delegate->selectedResult(result ? KqResult(result) : KqResult(text));
}

Ref<UxView> KqAutocompleteResultWindow::tableViewViewForTableColumn(UxTableView& table, UxTableColumn& column, int row)
{
    const auto result = _resultAtRow(row);
    if (!result)
        return KqAutocompleteResultWindowBase::tableViewViewForTableColumn(table, column, row);
    const auto delegate = autocompleteDelegate();
    return makeRow(*result, delegate ? delegate->currentPrefix() : std::string());
}

KqResult KqAutocompleteResultWindow::resultChosenAtRow(int row) const
{
    const auto result = _resultAtRow(row);
    if (!result)
        return results()[row];
    if (_store)
        _store->userSelectedResult(result);
    return result;
}

Ref<KqAutocompleteResult> KqAutocompleteResultWindow::_resultAtRow(int row) const
{
    // The rows may have been replaced by plain results since.
    const bool isCurrent = row < std::ssize(_people) && results()[row] == _formatter.stringForResult(*_people[row]);
    return isCurrent ? _people[row] : nullptr;
}

}
