/*
 * Compares and searches text by first folding it, character by character: the differences that the
 * options ignore are removed and what is left is decomposed. FoldedText keeps the origin of each
 * folded unit, so that a match in folded text can be given as a range of the original in UTF-16
 * units. A range that would split an original character is refused. Ordering for lists and finding
 * whole user-visible characters go to ICU's collator and break iterator instead, obtained through
 * cachedForThread.
 */
#include "basework/UxStringComparison.h"

#include "basework/dates/FormatCachePrivate.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>

namespace dayloom {
namespace {

using Options = UxCompareOptions;

/// The letter under a stroke, which Unicode does not count as a separate mark.
UChar32 withoutStroke(UChar32 character)
{
    constexpr std::u32string_view stroked = U"ØøŁłĐđĦħı";
    constexpr std::u32string_view plain = U"OoLlDdHhi";
    // The tables are paired by position: "Ł" is at 2 in the first and "L" at 2 in the second, so
    // an addition must go into both at the same place.
    const auto index = stroked.find(static_cast<char32_t>(character));
    return index == stroked.npos ? character : static_cast<UChar32>(plain[index]);
}

void appendFolded(std::u16string& result, UChar32 character, Options options)
{
    if (character < 0x80) {
        const bool lowers = has(options, Options::CaseInsensitive) && character >= 'A' && character <= 'Z';
        result += static_cast<char16_t>(lowers ? character - 'A' + 'a' : character);
        return;
    }

    UErrorCode status = U_ZERO_ERROR;
    const auto kind = u_getIntPropertyValue(character, UCHAR_DECOMPOSITION_TYPE);
    // Only full-width and half-width characters get the compatibility form: "Ａ" can match "A", but
    // "²" stays apart from "2".
    const bool changesWidth = has(options, Options::WidthInsensitive) && (kind == U_DT_WIDE || kind == U_DT_NARROW);
    const auto* normalizer =
        changesWidth ? icu::Normalizer2::getNFKDInstance(status) : icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString text(character);
    if (has(options, Options::CaseInsensitive))
        text.foldCase();
    // Even Literal decomposes, so "é" as one character equals "e" with a combining accent.
    if (normalizer)
        text = normalizer->normalize(text, status);

    for (int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1)) {
        auto part = text.char32At(index);
        if (has(options, Options::DiacriticInsensitive)) {
            // Both tests are needed, because some scripts write vowels as non-spacing marks that
            // are not diacritics and must stay.
            if (u_charType(part) == U_NON_SPACING_MARK && u_hasBinaryProperty(part, UCHAR_DIACRITIC))
                continue;
            part = withoutStroke(part);
        }
        const icu::UnicodeString units(part);
        result.append(units.getBuffer(), units.length());
    }
}

/// A folded text that knows where in the original each of its units came from.
struct FoldedText {
    FoldedText(std::string_view original, Options options)
    {
        const auto source = toUTF16(original);
        for (std::size_t index = 0; index < source.size();) {
            const auto start = index;
            UChar32 character = 0;
            U16_NEXT(source.data(), index, source.size(), character);
            appendFolded(units, character, options);
            // Units that one character folds to share its start, and the entry added last marks
            // the end. "ßa" folded for case gives the units "ssa" and the origins 0, 0, 1, 2.
            origins.resize(units.size(), start);
        }
        origins.push_back(source.size());
    }

    /// None when the stretch begins or ends inside what one character was folded to.
    std::optional<UxRange> originalRange(std::size_t start, std::size_t length) const
    {
        // The index may equal the number of units, where the last entry answers. In "ssa" from
        // "ßa", 1 is no boundary, so "s" alone does not match half of "ß".
        const auto isBoundary = [&](std::size_t index) { return index == 0 || origins[index] != origins[index - 1]; };
        if (!isBoundary(start) || !isBoundary(start + length))
            return std::nullopt;
        return UxRange{origins[start], origins[start + length] - origins[start]};
    }

    std::u16string units;
    std::vector<std::size_t> origins;
};

}

std::string folded(std::string_view text, UxCompareOptions options)
{
    return toUTF8(FoldedText(text, options).units);
}

bool isEqualToString(std::string_view text, std::string_view other, UxCompareOptions options)
{
    return FoldedText(text, options).units == FoldedText(other, options).units;
}

std::optional<UxRange> rangeOfPrefix(std::string_view text, std::string_view prefix, UxCompareOptions options)
{
    const FoldedText whole(text, options);
    const auto wanted = FoldedText(prefix, options).units;
    const auto range = whole.units.starts_with(wanted) ? whole.originalRange(0, wanted.size()) : std::nullopt;
    // Marks dropped before the first unit are part of the matched start, so the range begins at 0
    // rather than at that unit's origin.
    return range ? std::optional(UxRange{0, range->end()}) : std::nullopt;
}

bool hasPrefixCaseInsensitive(std::string_view text, std::string_view prefix)
{
    // Where both are plain ASCII, as schemes and addresses mostly are, folding is lowering; elsewhere a character
    // may fold to an ASCII one.
    const auto isASCII = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    const auto head = text.substr(0, prefix.size());
    if (isASCII(prefix) && isASCII(head)) {
        return head.size() == prefix.size() && std::ranges::equal(head, prefix, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    }
    // No character is longer than four bytes, and folding for case drops none.
    return rangeOfPrefix(text.substr(0, 4 * prefix.size()), prefix, Options::CaseInsensitive).has_value();
}

std::optional<UxRange> rangeOfString(std::string_view text, std::string_view target, UxCompareOptions options)
{
    const FoldedText whole(text, options);
    const auto wanted = FoldedText(target, options).units;
    std::optional<UxRange> found;
    // A target of only ignored marks folds to nothing as well, and an empty search would match
    // everywhere.
    if (wanted.empty())
        return found;
    // Moving on by one unit lets matches overlap: "aa" searched backwards in "aaa" is found at 1.
    // Matches that split a character are passed over.
    for (auto at = whole.units.find(wanted); at != whole.units.npos; at = whole.units.find(wanted, at + 1)) {
        if (const auto range = whole.originalRange(at, wanted.size()))
            found = range;
        if (found && !has(options, Options::Backwards))
            break;
    }
    return found;
}

std::weak_ordering localizedStandardCompare(std::string_view text, std::string_view other)
{
    const auto locale = UxLocale::currentLocale();
    const auto* collator = cachedForThread<icu::Collator>(locale.localeIdentifier(), [&](UErrorCode& status) {
        auto* collator = icu::Collator::createInstance(locale.privateData().locale, status);
        if (collator)
            collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        return collator;
    });
    UErrorCode status = U_ZERO_ERROR;
    // Without a collator the order falls back to that of the plain bytes.
    return (collator ? collator->compareUTF8(text, other, status) : text.compare(other)) <=> 0;
}

UxRange rangeOfComposedCharacterSequenceAtIndex(std::string_view text, std::size_t index)
{
    const auto units = toUTF16(text);
    if (index >= units.size())
        return {units.size(), 0};
    auto* characters = cachedForThread<icu::BreakIterator>({},
        [](UErrorCode& status) { return icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status); });
    if (!characters)
        return {index, 1};
    const icu::UnicodeString view(false, units.data(), static_cast<int32_t>(units.size()));
    characters->setText(view);
    // The first call finds the boundary after the index and the second steps back from there, so
    // their order matters. For "e", a combining accent and "a", index 1 gives 2, then 0: the range
    // {0, 2}.
    const auto end = static_cast<std::size_t>(characters->following(static_cast<int32_t>(index)));
    const auto start = static_cast<std::size_t>(characters->previous());
    return {start, end - start};
}

}
