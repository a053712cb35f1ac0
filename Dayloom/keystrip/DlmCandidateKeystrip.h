#pragma once

#include "contacts/KqResult.h"
#include "paneforge/controls/UxCandidateListKeystripItem.h"
#include "paneforge/controls/UxKeystrip.h"

#include <cstdint>

namespace dayloom {

inline constexpr std::int64_t numberOfVisibleCandidates = 3;

/// The strip of a suggestions field: its first few suggestions, by title.
class DlmCandidateKeystrip : public UxObject, public UxKeystripProvider {
public:
    using TextBlock = std::function<std::optional<std::string>(const KqResult& candidate)>;
    using ImageBlock = std::function<Ref<UxImage>(const KqResult& candidate)>;

    void init(Weak<UxCandidateListKeystripItemDelegate> delegate, TextBlock titleBlock);

    Ref<UxKeystrip> keystrip() override { return _keystrip; }
    const Ref<UxCandidateListKeystripItem>& candidateListKeystripItem() const { return _item; }

    const TextBlock& titleBlock() const { return _titleBlock; }
    /// Gives the second line that tells equal titles apart.
    const TextBlock& subtitleBlock() const { return _subtitleBlock; }
    void setSubtitleBlock(TextBlock block) { _subtitleBlock = std::move(block); }
    /// Kept for the creator: the list shows no images.
    const ImageBlock& imageBlock() const { return _imageBlock; }
    void setImageBlock(ImageBlock block) { _imageBlock = std::move(block); }

    /// Those that are shown, in the order of the list's indexes.
    const KqResults& candidates() const { return _candidates; }
    void setCandidates(const KqResults& candidates, UxRange selectedRange, std::string text);

private:
    Ref<UxKeystrip> _keystrip;
    Ref<UxCandidateListKeystripItem> _item;
    KqResults _candidates;
    TextBlock _titleBlock;
    TextBlock _subtitleBlock;
    ImageBlock _imageBlock;
};

}
