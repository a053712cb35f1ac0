#pragma once

#include "contacts/KqAutocompleteResult.h"
#include "contacts/KqAutocompleteResultWindowBase.h"
#include "contacts/KqAutocompleteRowView.h"

namespace dayloom {

class KqAutocompleteStore;

/// The list of people and groups. It makes its own rows and finds its own width. Its `results` are the texts that
/// stand for them in a field, but what it reports as chosen is the `KqAutocompleteResult` itself.
class KqAutocompleteResultWindow : public KqAutocompleteResultWindowBase {
public:
    void init();

    /// Whether each text has the form of an e-mail address, "Ann Lee <ann@example.org>", and not just the name.
    void setOnlyEmailFormat(bool only) { _formatter.includesAddress = only; }
    /// The store is told what the user chooses.
    void setStore(Ref<KqAutocompleteStore> store) { _store = std::move(store); }
    void setAutocompleteResults(std::vector<Ref<KqAutocompleteResult>> results);

    /// Null when no result has this text.
    Ref<KqAutocompleteResult> resultForString(std::string_view text) const;
    /// Reports the result with this text as chosen; without one, the text itself.
    void selectAutocompleteResultForString(const std::string& text);

    Ref<UxView> tableViewViewForTableColumn(UxTableView& table, UxTableColumn& column, int row) override;
    std::optional<double> tableViewHeightOfRow(UxTableView& table, int row) override;

protected:
    KqResult resultChosenAtRow(int row) const override;

private:
    Ref<KqAutocompleteResult> _resultAtRow(int row) const;
    /// A row view for the texts that no row of the current results has yet.
    Ref<KqAutocompleteRowView> _rowViewShowing(
        const KqAutocompleteRowView::Texts& texts, const KqAutocompleteRowView::Sizes& sizes);

    KqAutocompleteResultFormatter _formatter{.includesAddress = false};
    Ref<KqAutocompleteStore> _store;
    std::vector<Ref<KqAutocompleteResult>> _people;
    /// The text of each, as the formatter gives it.
    std::vector<std::string> _texts;
    /// What the row of each shows, and the room that takes.
    std::vector<KqAutocompleteRowView::Texts> _rowTexts;
    std::vector<KqAutocompleteRowView::Sizes> _rowSizes;
    KqAutocompleteRowMeasurer _measurer;
    /// The row views made so far, with what they show and the results they were last given for.
    struct KeptRow {
        Ref<KqAutocompleteRowView> view;
        KqAutocompleteRowView::Texts texts;
        unsigned generation = 0;
    };
    std::vector<KeptRow> _keptRows;
    /// Counts the results given.
    unsigned _generation = 0;
};

}
