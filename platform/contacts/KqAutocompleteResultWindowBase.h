#pragma once

#include "contacts/KqResult.h"
#include "paneforge/controls/UxTableView.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

/// The field that a result list belongs to.
class KqAutocompleteResultWindowDelegate {
public:
    virtual ~KqAutocompleteResultWindowDelegate() = default;

    /// The highlight has moved, or has gone.
    virtual void selectionDidChange(const std::optional<KqResult>& result) = 0;
    /// The user has chosen the result.
    virtual void selectedResult(const std::optional<KqResult>& result) = 0;
    virtual Ref<UxView> viewForResult(const KqResult& result) = 0;
    /// Whether a view made for an earlier result shows this one just as it is, so that the list may keep the view, and
    /// its row, when the results change. No view is kept by default.
    virtual bool viewShowsResult(const UxView& /*view*/, const KqResult& /*result*/) { return false; }
    /// What the user has typed.
    virtual std::string currentPrefix() = 0;
};

/// The list that hangs below a field while the user types. It never takes the keyboard, so the field steers it.
/// It is as tall as its rows, and scrolls when they are many.
class KqAutocompleteResultWindowBase : public UxPanel, public UxTableViewDataSource, public UxTableViewDelegate {
public:
    void init();

    Ref<KqAutocompleteResultWindowDelegate> autocompleteDelegate() const { return _autocompleteDelegate.lock(); }
    void setAutocompleteDelegate(Weak<KqAutocompleteResultWindowDelegate> delegate);
    const Ref<UxTableView>& tableView() const { return _tableView; }

    const KqResults& results() const { return _results; }
    /// The highlight goes, or returns to the first result if there must be one. A row whose view still shows its
    /// result is kept.
    void setResults(KqResults results);
    /// True at first.
    void setAllowsEmptySelection(bool allows);
    void setWidth(double width);

    std::optional<KqResult> currentSelection() const;
    /// Both stop at the end of the list; but above the first result lies no result, if that is allowed.
    void moveUp();
    void moveDown();
    /// Reports the highlighted result as chosen; answers whether there is one.
    bool chooseCurrentSelection();

    int numberOfRowsInTableView(UxTableView& table) override;
    Ref<UxView> tableViewViewForTableColumn(UxTableView& table, UxTableColumn& column, int row) override;
    bool tableViewShouldSelectRow(UxTableView& table, int row) override;
    void tableViewSelectionDidChange(UxTableView& table) override;

protected:
    /// The room between the window's edge and its rows.
    static constexpr double padding = 4;

    /// What the delegate is given when the row is chosen.
    virtual KqResult resultChosenAtRow(int row) const { return _results[row]; }

private:
    void _selectRow(int row);
    void _selectFirstRowIfRequired();

    /// The view of an earlier row that the delegate says shows the result, taken out of `_previousViews`.
    Ref<UxView> _takePreviousView(const KqResult& result);

    Weak<KqAutocompleteResultWindowDelegate> _autocompleteDelegate;
    Ref<UxTableView> _tableView;
    KqResults _results;
    /// Views of rows that earlier results had and the current ones have not, the latest first; while the results are
    /// replaced, the rows then shown come first.
    std::vector<Ref<UxView>> _previousViews;
    bool _allowsEmptySelection = true;
    bool _isReloading = false;
};

}
