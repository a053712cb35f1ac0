/*
 * Lists people and groups in a table, each row showing a name and a detail, and hands back the
 * result itself when one is chosen. For each new set it works out the texts and sizes of all rows
 * first, then gives the base class plain strings, and the base class's table asks for heights and
 * views through the overrides here. Four lists run in parallel by row: people, field texts, row
 * texts and row sizes. Row views are pooled and stamped with a generation, which tells those in
 * use from those free to take.
 */
#include "contacts/KqAutocompleteResultWindow.h"

#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxStringComparison.h"
#include "contacts/KqAutocompleteRowView.h"
#include "contacts/KqAutocompleteStore.h"
#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/text/UxTextField.h"
#include "zebcore/ZebStringAdditions.h"

namespace dayloom {
namespace {

constexpr double leastWidth = 220;
constexpr double greatestWidth = 440;

}

void KqAutocompleteResultWindow::init()
{
    KqAutocompleteResultWindowBase::init();
    tableView()->setSelectionHighlightStyle(UxTableViewSelectionHighlightStyle::SourceList);
}

void KqAutocompleteResultWindow::setAutocompleteResults(std::vector<Ref<KqAutocompleteResult>> results)
{
    _people = std::move(results);
    const auto delegate = autocompleteDelegate();
    const auto typed = delegate ? delegate->currentPrefix() : std::string();
    // Only the rows that come into view are made; the others are only measured, which is mostly remembered.
    ++_generation;
    _rowTexts.clear();
    _rowSizes.clear();
    _texts.clear();
    KqResults texts;
    double widest = 0;
    for (const auto& person : _people) {
        const auto& rowTexts = _rowTexts.emplace_back(KqAutocompleteRowView::textsFor(*person, typed));
        const auto& sizes = _rowSizes.emplace_back(_measurer.sizesOf(rowTexts));
        widest = std::max(widest, KqAutocompleteRowView::fittingWidth(sizes));
        texts.emplace_back(_texts.emplace_back(_formatter.stringForResult(*person)));
    }
    // The reload in here calls back for heights and views, which read the lists above, so these
    // must be complete by now.
    setResults(std::move(texts));

    for (int row = 0; row < tableView()->numberOfRows(); ++row) {
        if (!_resultAtRow(row))
            widest = std::max(widest, tableView()->viewAtColumn(0, row)->fittingSize().width);
    }
    // The padding counts on both sides: a widest row of 300 gives 308, one of 100 gives 220, and
    // one of 600 gives 440.
    setWidth(std::clamp(widest + 2 * padding, leastWidth, greatestWidth));
}

Ref<KqAutocompleteResult> KqAutocompleteResultWindow::resultForString(std::string_view text) const
{
    // The first match wins, so where two people share a text, as namesakes do when the address is
    // left out, the earlier one is found.
    const auto found = std::ranges::find(_texts, text);
    return found == _texts.end() ? nullptr : _people[std::size_t(found - _texts.begin())];
}

void KqAutocompleteResultWindow::selectAutocompleteResultForString(const std::string& text)
{
    const auto result = resultForString(text);
    if (const auto delegate = autocompleteDelegate())
        delegate->selectedResult(result ? KqResult(result) : KqResult(text));
}

Ref<UxView> KqAutocompleteResultWindow::tableViewViewForTableColumn(UxTableView& table, UxTableColumn& column, int row)
{
    if (!_resultAtRow(row))
        return KqAutocompleteResultWindowBase::tableViewViewForTableColumn(table, column, row);
    return _rowViewShowing(_rowTexts[row], _rowSizes[row]);
}

std::optional<double> KqAutocompleteResultWindow::tableViewHeightOfRow(UxTableView&, int row)
{
    return _resultAtRow(row) ? std::optional(KqAutocompleteRowView::rowHeight(_rowSizes[row])) : std::nullopt;
}

KqResult KqAutocompleteResultWindow::resultChosenAtRow(int row) const
{
    const auto result = _resultAtRow(row);
    // A row of plain results is reported as it stands, and the store hears nothing of it.
    if (!result)
        return results()[row];
    if (_store)
        _store->userSelectedResult(result);
    return result;
}

Ref<KqAutocompleteRowView> KqAutocompleteResultWindow::_rowViewShowing(
    const KqAutocompleteRowView::Texts& texts, const KqAutocompleteRowView::Sizes& sizes)
{
    // A row that the list does not show now may show these texts already, which saves laying them out again, or the
    // same person with another part in bold.
    constexpr std::size_t mostKept = 64;
    // A view stamped with the current generation may already stand in a row of these results, so
    // it must not be given to a second one.
    const auto isFree = [&](const KeptRow& kept) { return kept.generation != _generation; };
    auto found =
        std::ranges::find_if(_keptRows, [&](const KeptRow& kept) { return isFree(kept) && kept.texts == texts; });
    if (found == _keptRows.end()) {
        found = std::ranges::find_if(_keptRows, [&](const KeptRow& kept) {
            return isFree(kept) && kept.texts.name == texts.name && kept.texts.detail == texts.detail;
        });
    }
    // Below the limit a new view is made rather than one with other texts overwritten. At the
    // limit the first free one is taken; if none is free, found stays at the end and the list
    // grows past 64.
    if (found == _keptRows.end() && _keptRows.size() >= mostKept)
        found = std::ranges::find_if(_keptRows, isFree);
    KeptRow kept;
    const bool isNew = found == _keptRows.end();
    if (isNew) {
        kept.view = make<KqAutocompleteRowView>();
    } else {
        kept = std::move(*found);
        _keptRows.erase(found);
    }
    // A view that shows these very texts keeps its sizes too, as they were measured for the same
    // texts.
    if (isNew || kept.texts != texts) {
        kept.view->setTexts(texts, sizes);
        kept.texts = texts;
    }
    kept.generation = _generation;
    // The latest last, so that the rows long unused are given new texts first.
    return _keptRows.emplace_back(std::move(kept)).view;
}

Ref<KqAutocompleteResult> KqAutocompleteResultWindow::_resultAtRow(int row) const
{
    // The rows may have been replaced by plain results since.
    const bool isCurrent = row < std::ssize(_people) && results()[row] == _texts[row];
    // The length is checked first because plain results may be more than the people last given.
    // Comparing the text then tells whether the row still stands for that person.
    return isCurrent ? _people[row] : nullptr;
}

}
