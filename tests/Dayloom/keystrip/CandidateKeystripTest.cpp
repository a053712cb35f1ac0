/*
 * Tests the strip that offers candidates for a text field, first with plain candidates and then
 * through the field itself. Candidates pass through a title function and, if one is set, a
 * subtitle function, and come out as attributed titles beside the list of candidates they belong
 * to. The field fills the strip with its delegate's answers and turns a chosen index back into a
 * suggestion, so titles and candidates must keep the same order.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/keystrip/DlmCandidateKeystrip.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "basework/UxStringComparison.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Titles are the text before any "|", subtitles the text after it; "-" has no title at all.
std::optional<std::string> titleOf(const KqResult& candidate)
{
    const auto& text = *candidate.string();
    if (text == "-")
        return std::nullopt;
    // Without a bar, find gives npos and the whole text is the title.
    return text.substr(0, text.find('|'));
}

std::optional<std::string> subtitleOf(const KqResult& candidate)
{
    const auto& text = *candidate.string();
    const auto bar = text.find('|');
    return bar == text.npos ? std::nullopt : std::optional(text.substr(bar + 1));
}

std::vector<std::string> shownTitles(const DlmCandidateKeystrip& strip)
{
    std::vector<std::string> titles;
    for (const auto& title : strip.candidateListKeystripItem()->candidates())
        titles.push_back(title.string());
    return titles;
}

std::vector<std::string> kept(const DlmCandidateKeystrip& strip)
{
    std::vector<std::string> texts;
    for (const auto& candidate : strip.candidates())
        texts.push_back(*candidate.string());
    return texts;
}

TEST(CandidateKeystrip, ShowsTheFirstThreeTitledCandidatesAndNoEmptyTitle)
{
    const auto strip = make<DlmCandidateKeystrip>(Weak<UxCandidateListKeystripItemDelegate>(), titleOf);
    const auto& item = strip->candidateListKeystripItem();
    EXPECT_EQ(item->identifier(), keystripIdentifierCandidate);
    EXPECT_THAT(strip->keystrip()->defaultItemIdentifiers(), ElementsAre(keystripIdentifierCandidate));
    EXPECT_EQ(strip->keystrip()->principalItemIdentifier(), keystripIdentifierCandidate);
    EXPECT_FALSE(item->allowsCollapsing());

    // A candidate without a title is skipped and the next one moves up, so "-" costs no place. An
    // empty title does use up one of the three places and is then dropped: "Ann", "", "Ben", "Cy"
    // shows only Ann and Ben.
    const struct {
        KqResults candidates;
        std::vector<std::string> shown;
    } cases[] = {
        {{"Ann", "Ben", "Cy", "Dee", "Eve"}, {"Ann", "Ben", "Cy"}},
        {{"-", "Ann", "-", "Ben", "Cy", "Dee"}, {"Ann", "Ben", "Cy"}},
        {{"Ann", "", "Ben", "Cy"}, {"Ann", "Ben"}},
        {{}, {}},
    };
    for (const auto& [candidates, shown] : cases) {
        strip->setCandidates(candidates, {1, 0}, "A");
        EXPECT_EQ(shownTitles(*strip), shown);
        EXPECT_EQ(kept(*strip), shown) << "each shown title is the candidate at its index";
    }
    EXPECT_EQ(item->selectedRange(), (UxRange{1, 0}));
    EXPECT_EQ(item->originalString(), "A");
}

TEST(CandidateKeystrip, EqualTitlesGetTheirSubtitlesOnASecondCentredLine)
{
    const auto strip = make<DlmCandidateKeystrip>(Weak<UxCandidateListKeystripItemDelegate>(), titleOf);
    const KqResults candidates{"Coffee|Mill Lane", "Coffee|Bridge Street", "Tea|Quay"};
    strip->setCandidates(candidates, {}, "");
    EXPECT_THAT(shownTitles(*strip), ElementsAre("Coffee", "Coffee", "Tea"));

    strip->setSubtitleBlock(subtitleOf);
    strip->setCandidates(candidates, {}, "");
    EXPECT_THAT(shownTitles(*strip), ElementsAre("Coffee\nMill Lane", "Coffee\nBridge Street", "Tea"));
    const auto& twoLines = strip->candidateListKeystripItem()->candidates().front();
    // Index 8 is in the second line: "Coffee" takes 0 to 5, the line break 6, and "Mill Lane"
    // starts at 7.
    EXPECT_EQ(twoLines.attributesAtIndex(8).paragraphStyle->alignment, UxTextAlignment::Center);
    EXPECT_EQ(twoLines.attributesAtIndex(0).paragraphStyle->lineBreakMode, UxLineBreakMode::TruncatingTail);
    // Tea has a subtitle too, but no other title equals it, so it stays a single line without a
    // paragraph style.
    EXPECT_FALSE(strip->candidateListKeystripItem()->candidates().back().attributesAtIndex(0).paragraphStyle);
}

/// Answers with every entry that begins with the text, and with no subtitles.
struct Places : UxObject, DlmSuggestionsFieldDelegate {
    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override
    {
        DlmSuggestions found;
        for (const auto& entry : {"Oslo", "Osaka", "Ostend", "Ottawa"}) {
            // The match ignores case, so "os" finds Oslo, and an empty text matches each entry;
            // Ottawa is then the fourth and falls outside the three shown.
            if (rangeOfPrefix(entry, text))
                found.emplace_back(entry);
        }
        handler(found, true);
    }
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override
    {
        // Differs from the text of the suggestion, so a test can tell the title on the strip from
        // the suggestion behind it.
        return "in " + *suggestion.string();
    }
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override
    {
        chosen.push_back(suggestion ? *suggestion->string() : "none");
    }

    std::vector<std::string> chosen;
};

struct FieldKeystrip : testing::Test, WindowFixture {
    FieldKeystrip()
    {
        field->setSuggestionsDelegate(places);
        field->setFrameSize({200, 22});
        showLoose(field);
        // The click comes after the delegate is set, because the field asks for suggestions as
        // soon as it is entered.
        user.click(field);
    }

    Ref<DlmSuggestionsField> field = make<DlmSuggestionsField>();
    Ref<Places> places = make<Places>();
};

TEST_F(FieldKeystrip, TheStripOffersTheSuggestionsAndAFingerChoosesOne)
{
    ASSERT_NE(field->keystrip(), nullptr);
    const auto& strip = field->candidateKeystrip();
    EXPECT_THAT(shownTitles(*strip), ElementsAre("in Oslo", "in Osaka", "in Ostend")) << "an empty field asks at once";

    user.type("os");
    EXPECT_THAT(shownTitles(*strip), ElementsAre("in Oslo", "in Osaka", "in Ostend"));
    // The caret stands after the two typed letters, with nothing selected.
    EXPECT_EQ(strip->candidateListKeystripItem()->selectedRange(), (UxRange{2, 0}));
    auto& item = *strip->candidateListKeystripItem();
    field->candidateListKeystripItemEndSelectingCandidate(item, 5);
    EXPECT_TRUE(places->chosen.empty()) << "an index beyond the candidates is ignored";
    // The strip hands back an index, and the delegate gets the suggestion at that place, "Osaka",
    // not its title "in Osaka".
    field->candidateListKeystripItemEndSelectingCandidate(item, 1);
    EXPECT_THAT(places->chosen, ElementsAre("Osaka"));
}

TEST_F(FieldKeystrip, WithoutSuggestionsTheStripMayOfferTheFieldsOwnTextOnOneLine)
{
    field->setShowStringValueInKeystrip(true);
    field->keystrip();
    EXPECT_THAT(shownTitles(*field->candidateKeystrip()), ElementsAre("Oslo", "Osaka", "Ostend"))
        << "a suggestion that is text is its own title";
    // The field's own text takes over once the suggestions are gone. Its line break has to become
    // a space, or the text would take two lines on the strip.
    field->clearSuggestions();
    field->setStringValue("Zanzibar\nharbour");
    EXPECT_THAT(shownTitles(*field->candidateKeystrip()), ElementsAre("Zanzibar harbour"));

    field->setSuppressKeystrip(true);
    EXPECT_EQ(field->keystrip(), nullptr);
}

}
}
