/*
 * Feeds the field's suggestions to the touch-control strip and turns touches there back into
 * selections. Batches come in through `_updateKeystripWithSuggestions`, which falls back to the
 * field's own text when there are none and that option is on. Touches come back as an index, which
 * `_candidateAtIndex` looks up in the strip's own candidates rather than in the list.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/keystrip/DlmCandidateKeystrip.h"

namespace dayloom {

Ref<UxKeystrip> DlmSuggestionsField::keystrip()
{
    return _suppressKeystrip ? nullptr : DlmResizingTextField::keystrip();
}

Ref<UxKeystrip> DlmSuggestionsField::makeKeystrip()
{
    _candidateKeystrip = make<DlmCandidateKeystrip>(
        refTo(this), weakly(this, [this](const DlmSuggestion& candidate) -> std::optional<std::string> {
            // With the option on, a candidate that is a text is its own title, so the field's own
            // text needs no delegate to be shown.
            if (_showStringValueInKeystrip && candidate.string())
                return *candidate.string();
            const auto delegate = suggestionsDelegate();
            return delegate ? delegate->titleForSuggestion(candidate) : std::nullopt;
        }));
    _candidateKeystrip->setImageBlock(weakly(this, [this](const DlmSuggestion& candidate) {
        const auto delegate = suggestionsDelegate();
        return delegate ? delegate->imageForSuggestion(candidate) : nullptr;
    }));
    // Asked only once `_candidateKeystrip` is set, because suggestions that arrive while it is
    // null are dropped.
    initiateQueryIfNeeded();
    return _candidateKeystrip->keystrip();
}

void DlmSuggestionsField::candidateListKeystripItemBeginSelectingCandidate(Item&, Index index)
{
    const auto candidate = _candidateAtIndex(index);
    // While the finger is down, the title is passed on as a text, even for an object candidate;
    // only the end of the touch hands over the candidate itself. A candidate without a title
    // changes nothing.
    if (const auto title = candidate ? _candidateKeystrip->titleBlock()(*candidate) : std::nullopt)
        selectionDidChange(*title);
}

void DlmSuggestionsField::candidateListKeystripItemChangeSelection(Item& item, Index, Index to)
{
    candidateListKeystripItemBeginSelectingCandidate(item, to);
}

void DlmSuggestionsField::candidateListKeystripItemEndSelectingCandidate(Item&, Index index)
{
    if (const auto candidate = _candidateAtIndex(index))
        selectedResult(candidate);
}

void DlmSuggestionsField::_updateKeystripWithSuggestions(const DlmSuggestions& suggestions)
{
    if (!_candidateKeystrip)
        return;
    if (suggestions.empty() && _showStringValueInKeystrip && !stringValue().empty())
        return _updateKeystripWithOwnText();

    // Where the delegate knows no subtitles, equal titles keep to one line.
    const DlmCandidateKeystrip::TextBlock subtitle = weakly(this, [this](const DlmSuggestion& candidate) {
        const auto delegate = suggestionsDelegate();
        return delegate ? delegate->subtitleForSuggestion(candidate) : std::nullopt;
    });
    const bool hasSubtitles = std::ranges::any_of(suggestions, [&](const auto& one) { return !!subtitle(one); });
    // One subtitle in the batch is enough to set the block; a batch without any removes the block
    // of an earlier one.
    _candidateKeystrip->setSubtitleBlock(hasSubtitles ? subtitle : nullptr);

    const auto editor = currentEditor();
    _candidateKeystrip->setCandidates(suggestions, editor ? editor->selectedRange() : UxRange(), stringValue());
}

void DlmSuggestionsField::_updateKeystripWithOwnText()
{
    if (!_candidateKeystrip || stringValue().empty() || !suggestions().empty())
        return;
    auto text = stringValue();
    // Each break becomes one space, so the length in UTF-16 units stays the same: "a\r\nb" turns
    // into "a", two spaces and "b", and the range below is {0, 4}.
    for (const auto lineBreak : {"\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"})
        text = replacingOccurrences(text, lineBreak, " ");
    _candidateKeystrip->setCandidates({text}, {0, utf16Length(text)}, text);
}

std::optional<DlmSuggestion> DlmSuggestionsField::_candidateAtIndex(Index index) const
{
    // Rejects both a missing index and one past the end: with three candidates, 2 is the last that
    // is accepted.
    if (!_candidateKeystrip || !index || *index >= _candidateKeystrip->candidates().size())
        return std::nullopt;
    return _candidateKeystrip->candidates()[*index];
}

}
