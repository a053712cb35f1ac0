#pragma once

#include "paneforge/controls/UxTableView.h"
#include "paneforge/text/UxTextView.h"

namespace dayloom {

class UxWindow;

/// Completes the partial word at the caret of an editable text view. The candidates hang below the word in a list
/// that never takes the keyboard: while it is open the text view's keys steer it, and the highlighted candidate
/// stands in the text with the part that was not typed selected.
class UxTextViewCompletionController : public UxObject, public UxTableViewDataSource, public UxTableViewDelegate {
public:
    void init(Weak<UxTextView> textView);

    /// The word before the caret, or the one that a completion is standing in for; none where no word ends there.
    static std::optional<UxRange> partialWordRange(const UxTextView& textView);
    /// The longer words of the text that begin with the partial word, each once, in the order they appear.
    static std::vector<std::string> wordsCompleting(const UxTextView& textView, UxRange partialWordRange);

    /// Asks the text view's delegate for the candidates and shows the first of them. Answers false, and shows
    /// nothing, when there are none.
    bool begin();
    bool isShowingCompletions() const;
    const std::vector<std::string>& completions() const { return _completions; }
    /// The list, which exists once something has been completed.
    Ref<UxWindow> window() const;

    /// Steers the open list; answers whether the command was used up. Any command that it does not use enters the
    /// highlighted candidate first.
    bool doCommand(UxCommand command);
    /// Enters the highlighted candidate as if it had been typed, and closes the list.
    void accept();
    /// Puts back what was typed, and closes the list.
    void cancel();

    int numberOfRowsInTableView(UxTableView& table) override;
    UxTableValue tableViewObjectValue(UxTableView& table, UxTableColumn& column, int row) override;
    void tableViewSelectionDidChange(UxTableView& table) override;

private:
    void _makeWindow();
    void _place();
    void _show(const std::string& candidate);
    void _close();

    Weak<UxTextView> _textView;
    Ref<UxWindow> _window;
    Ref<UxTableView> _tableView;
    std::vector<std::string> _completions;
    /// Where the typed word stood, and what it was.
    UxRange _partialRange;
    std::string _typed;
    /// How long the text that now stands for the typed word is.
    std::size_t _shownLength = 0;
    bool _isUpdating = false;
};

}
