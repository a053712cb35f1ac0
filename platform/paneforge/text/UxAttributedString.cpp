/*
 * Keeps a UTF-8 string beside a list of attribute runs counted in UTF-16 units, and edits the two
 * together. Runs are sorted, not empty and without gaps, and neighbours with equal attributes are
 * joined; edits keep it so by rebuilding runs through appendRun. Public ranges are clamped first,
 * then _appendRuns copies the pieces to keep, and the text is cut at byte offsets converted from
 * the units. Measuring and drawing hand the string to a temporary TextLayout.
 */
#include "paneforge/text/UxAttributedString.h"

#include "paneforge/text/TextLayoutPrivate.h"

namespace dayloom {
namespace {

using Runs = std::vector<UxAttributedString::Run>;

// Takes only a length, because the new run begins where the last one ends. Three units of A
// followed by two more of A give one run {0, 5}; two of B instead give a second run {3, 2}.
void appendRun(Runs& runs, std::size_t length, const UxTextAttributes& attributes)
{
    if (length == 0)
        return;
    if (!runs.empty() && runs.back().attributes == attributes)
        runs.back().range.length += length;
    else
        runs.push_back({{runs.empty() ? 0 : runs.back().range.end(), length}, attributes});
}

// Finds the first run that ends after the index, by binary search, so an index on a boundary
// belongs to the later run: with ends at 3 and 8, index 3 gives the second. An index at or past
// the end of the text gives end().
Runs::const_iterator runAt(const Runs& runs, std::size_t index)
{
    return std::ranges::upper_bound(runs, index, {}, [](const auto& run) { return run.range.end(); });
}

}

UxTextAttributes UxTextAttributes::over(const UxTextAttributes& others) const
{
    // A value set here wins and a missing one is filled in. Underline and strikethrough are plain
    // flags joined with "or", so laying attributes over others can switch them on but not off.
    const auto either = [](const auto& own, const auto& other) { return own ? own : other; };
    return {either(font, others.font), either(foregroundColor, others.foregroundColor),
        either(paragraphStyle, others.paragraphStyle), either(link, others.link), either(linkColor, others.linkColor),
        isUnderlined || others.isUnderlined, isStruckThrough || others.isStruckThrough, either(kern, others.kern),
        either(baselineOffset, others.baselineOffset), either(attachment, others.attachment),
        either(textAttachment, others.textAttachment)};
}

UxAttributedString::UxAttributedString(std::string text, UxTextAttributes attributes)
    : _text(std::move(text))
{
    // Empty text gets no run, so its attributes are dropped.
    if (!_text.empty())
        _runs.push_back({{0, utf16Length(_text)}, std::move(attributes)});
}

UxAttributedString UxAttributedString::withAttachment(Ref<UxImage> image, UxTextAttributes attributes)
{
    attributes.attachment = std::move(image);
    return UxAttributedString(std::string(UxAttachmentCharacter), std::move(attributes));
}

UxAttributedString UxAttributedString::withTextAttachment(Ref<UxTextAttachment> attachment, UxTextAttributes attributes)
{
    attributes.textAttachment = std::move(attachment);
    return UxAttributedString(std::string(UxAttachmentCharacter), std::move(attributes));
}

const UxTextAttributes& UxAttributedString::attributesAtIndex(std::size_t index) const
{
    // Static because the function returns a reference. A reference to a run's attributes, by
    // contrast, lasts only until the runs change.
    static const UxTextAttributes none;
    const auto run = runAt(_runs, index);
    return run != _runs.end() ? run->attributes : none;
}

UxAttributedString UxAttributedString::substring(UxRange range) const
{
    range = _clamped(range);
    UxAttributedString result;
    // Typing takes the empty range at the caret for undo, in texts of any length.
    if (range.length == 0)
        return result;
    result._text = dayloom::substring(_text, range);
    _appendRuns(result._runs, range);
    return result;
}

void UxAttributedString::setAttributes(const UxTextAttributes& attributes, UxRange range)
{
    range = _clamped(range);
    Runs runs;
    _appendRuns(runs, {0, range.location});
    appendRun(runs, range.length, attributes);
    _appendRuns(runs, {range.end(), length() - range.end()});
    _runs = std::move(runs);
}

void UxAttributedString::addAttributes(const UxTextAttributes& attributes, UxRange range)
{
    // Both lists are copied out before _runs is cut, since they are read from the runs that the
    // erase removes.
    range = _clamped(range);
    Runs inside;
    Runs after;
    _appendRuns(inside, range);
    _appendRuns(after, {range.end(), length() - range.end()});

    // Only the runs from the range on are touched, so marking up a long text from its start stays cheap.
    const auto first = _runs.begin() + (runAt(_runs, range.location) - _runs.cbegin());
    if (first == _runs.end())
        return;
    // Cuts the run that holds the start down to the part before the range. For one run of 10 and
    // the range {4, 3} it keeps 4, then 3 and 3 are appended; a range at the run's start leaves 0,
    // and the run goes too.
    first->range.length = range.location - first->range.location;
    _runs.erase(first->range.length > 0 ? first + 1 : first, _runs.end());
    for (const auto& run : inside)
        appendRun(_runs, run.range.length, attributes.over(run.attributes));
    for (const auto& run : after)
        appendRun(_runs, run.range.length, run.attributes);
}

void UxAttributedString::replaceCharactersInRange(UxRange range, const UxAttributedString& replacement)
{
    range = _clamped(range);
    Runs runs;
    _appendRuns(runs, {0, range.location});
    replacement._appendRuns(runs, replacement.wholeRange());
    _appendRuns(runs, {range.end(), length() - range.end()});
    const auto start = byteOffset(_text, range.location);
    const auto end = range.length == 0 ? start : byteOffset(_text, range.end());

    // A cut through a character, or stray bytes that now form one, leaves another length than the sum. Only the
    // bytes that go, and those beside the seams, can tell; a long text is not counted again for one keystroke.
    constexpr std::size_t longestCharacter = 4;
    const std::string_view text = _text;
    const auto before =
        text.substr(start - std::min(start, longestCharacter - 1), std::min(start, longestCharacter - 1));
    const auto after = text.substr(end, longestCharacter - 1);
    // Has to be worked out before the text changes, as the views point into it.
    const bool isWhole = utf16Length(text.substr(start, end - start)) == range.length
        && utf16Length(std::string(before) + replacement._text + std::string(after))
            == utf16Length(before) + replacement.length() + utf16Length(after);
    _text.replace(start, end - start, replacement._text);
    _runs = std::move(runs);
    // The runs no longer match the text here, so the whole text is counted anew and takes the
    // attributes of its first character; the other runs are lost.
    if (!isWhole)
        *this = UxAttributedString(_text, attributesAtIndex(0));
}

UxSize UxAttributedString::size(double width) const
{
    TextLayout layout;
    layout.setText(*this, {});
    return layout.sizeForWidth(width);
}

void UxAttributedString::drawInRect(UxGraphicsContext& context, UxRect rect) const
{
    TextLayout layout;
    layout.setText(*this, {});
    layout.draw(context, rect, {});
}

UxRange UxAttributedString::_clamped(UxRange range) const
{
    const auto start = std::min(range.location, length());
    // Comparing with what is left, not adding location and length, keeps a huge length from
    // overflowing. In a text of 5, {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
    return {start, std::min(range.length, length() - start)};
}

// Appends the overlap of each run with the range, renumbered to follow what the target holds. From
// runs {0, 3} and {3, 5}, the range {2, 4} adds lengths 1 and 3.
void UxAttributedString::_appendRuns(Runs& runs, UxRange range) const
{
    for (auto run = runAt(_runs, range.location); run != _runs.end() && run->range.location < range.end(); ++run) {
        appendRun(runs, std::min(run->range.end(), range.end()) - std::max(run->range.location, range.location),
            run->attributes);
    }
}

double UxTextWidth(std::string text, const UxFont& font)
{
    return UxAttributedString(std::move(text), {.font = font}).size().width;
}

}
