/*
 * Fills a strip's single candidate list with the first few results that have a title. init sets
 * the list up once with the title block, and setCandidates filters each new set of results,
 * keeping the ones it shows so that an index in the list is also an index into candidates().
 */
#include "Dayloom/keystrip/DlmCandidateKeystrip.h"

#include "Dayloom/keystrip/DlmKeystripConstants.h"

namespace dayloom {
namespace {

constexpr UxParagraphStyle subtitleParagraphStyle{UxTextAlignment::Center, UxLineBreakMode::TruncatingTail};

}

void DlmCandidateKeystrip::init(Weak<UxCandidateListKeystripItemDelegate> delegate, TextBlock titleBlock)
{
    _titleBlock = std::move(titleBlock);
    _item = make<UxCandidateListKeystripItem>(keystripIdentifierCandidate);
    _item->setAllowsTextInputContextCandidates(false);
    _item->setAllowsCollapsing(false);
    _item->setDelegate(std::move(delegate));

    _keystrip = make<UxKeystrip>();
    _keystrip->setTemplateItems({_item});
    _keystrip->setDefaultItemIdentifiers({_item->identifier()});
    _keystrip->setPrincipalItemIdentifier(_item->identifier());
}

void DlmCandidateKeystrip::setCandidates(const KqResults& candidates, UxRange selectedRange, std::string text)
{
    KqResults kept;
    std::vector<std::string> titles;
    // With 3 places, the titles A, missing, empty, B, C show A and B: the empty one takes the
    // second place, and C is not reached.
    auto places = numberOfVisibleCandidates;
    for (auto candidate = candidates.begin(); candidate != candidates.end() && places > 0; ++candidate) {
        // An empty title uses up a place, but a missing one does not.
        const auto title = _titleBlock(*candidate);
        places -= title.has_value();
        if (title && !title->empty()) {
            kept.push_back(*candidate);
            titles.push_back(*title);
        }
    }
    // Stored before the loop below, which finds each title's subtitle through the same index.
    _candidates = std::move(kept);

    std::vector<UxAttributedString> shown;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        // Only the titles shown are compared: of A, A and B, both A's get a second line and B
        // stays plain.
        if (_subtitleBlock && std::ranges::count(titles, titles[index]) > 1)
            shown.emplace_back(titles[index] + '\n' + _subtitleBlock(_candidates[index]).value_or(""),
                UxTextAttributes{.paragraphStyle = subtitleParagraphStyle});
        else
            shown.emplace_back(titles[index]);
    }
    _item->setCandidates(std::move(shown), selectedRange, std::move(text));
}

}
