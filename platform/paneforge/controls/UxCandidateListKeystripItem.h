#pragma once

#include "paneforge/controls/UxKeystripItem.h"
#include "paneforge/text/UxAttributedString.h"

namespace dayloom {

class UxCandidateListKeystripItem;

/// Follows a finger over the candidates. There is no index while it is beside all of them.
class UxCandidateListKeystripItemDelegate {
public:
    using Item = UxCandidateListKeystripItem;
    using Index = std::optional<std::size_t>;

    virtual ~UxCandidateListKeystripItemDelegate() = default;
    virtual void candidateListKeystripItemBeginSelectingCandidate(Item&, Index) {}
    virtual void candidateListKeystripItemChangeSelection(Item&, Index /*from*/, Index /*to*/) {}
    virtual void candidateListKeystripItemEndSelectingCandidate(Item&, Index) {}
};

/// Offers a few texts side by side to replace what is being typed.
class UxCandidateListKeystripItem : public UxKeystripItem {
public:
    Ref<UxCandidateListKeystripItemDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<UxCandidateListKeystripItemDelegate> delegate) { _delegate = std::move(delegate); }

    const std::vector<UxAttributedString>& candidates() const { return _candidates; }
    /// The range and the text say what the candidates were found for.
    void setCandidates(std::vector<UxAttributedString> candidates, UxRange selectedRange, std::string text);
    UxRange selectedRange() const { return _selectedRange; }
    const std::string& originalString() const { return _originalString; }

    Ref<UxView> view() override;

    /// Neither has any effect: input methods show their own candidates on this desktop, and the list stays open.
    bool allowsTextInputContextCandidates() const { return _allowsTextInputContextCandidates; }
    void setAllowsTextInputContextCandidates(bool value) { _allowsTextInputContextCandidates = value; }
    bool allowsCollapsing() const { return _allowsCollapsing; }
    void setAllowsCollapsing(bool value) { _allowsCollapsing = value; }

private:
    Weak<UxCandidateListKeystripItemDelegate> _delegate;
    std::vector<UxAttributedString> _candidates;
    UxRange _selectedRange;
    std::string _originalString;
    Ref<UxView> _view;
    bool _allowsTextInputContextCandidates = true;
    bool _allowsCollapsing = true;
};

}
