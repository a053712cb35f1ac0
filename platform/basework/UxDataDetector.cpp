/*
 * Walks through a text once, from left to right, and collects links and phone numbers with their
 * ranges in UTF-16 units. Scanner::matches() takes one run of mailbox characters at a time and
 * asks _linkAt() whether a link begins there. The plain stretch before an accepted link goes to
 * _findPhoneNumbers() before the link itself is stored, which keeps the results in order and
 * apart. Links are therefore settled first, and digits inside them are not read as phone numbers.
 * The count of phone checks is shared by all stretches of one text.
 */
#include "basework/UxDataDetector.h"

#include "basework/UxPhoneNumbers.h"

#include <algorithm>
#include <array>
#include <unicode/uchar.h>

namespace dayloom {
namespace {

using Text = std::u16string_view;

constexpr int mostPhoneChecks = 1000;
constexpr std::size_t longestPhoneNumber = 32;

/// The endings that make a bare word a host. Those that are also common file extensions are left out.
constexpr std::string_view bareHostEndings[] = {"com", "org", "net", "edu", "gov", "info", "io", "dev", "eu", "uk",
    "de", "fr", "nl", "ch", "es", "se", "dk", "fi", "ca", "au", "nz", "jp", "cn", "kr", "br", "ru", "us"};

bool isOneOf(char16_t unit, Text units)
{
    return units.find(unit) != Text::npos;
}

bool isDigit(char16_t unit)
{
    // ASCII is decided by comparison; other units go to ICU, so digits of other scripts count as
    // well.
    return unit < 0x80 ? unit >= u'0' && unit <= u'9' : u_isdigit(unit);
}

/// Scripts that put no spaces between words are left out, so that a link in them has a start and an end.
bool isWordUnit(char16_t unit)
{
    constexpr char16_t firstUnspacedScript = 0x0e00;
    if (unit < 0x80)
        return isDigit(unit) || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    // Units from 0x0e00 upwards never count, so such text ends a word just as a space does.
    return unit < firstUnspacedScript && u_isalnum(unit);
}

bool isHostUnit(char16_t unit)
{
    return isWordUnit(unit) || unit == u'.' || unit == u'-';
}

bool isMailboxUnit(char16_t unit)
{
    // Wider than a host, so that a mailbox such as "ann+list" is one run up to its "@".
    return isHostUnit(unit) || isOneOf(unit, u"_%+'");
}

bool isLinkUnit(char16_t unit)
{
    return unit < 0x80 ? unit > u' ' && !isOneOf(unit, u"<>\"`\x7f") : u_isalnum(unit);
}

/// The part after the last dot, when the text is a host name of several labels.
std::string hostEnding(Text host)
{
    const auto dot = host.rfind(u'.');
    if (dot == Text::npos || dot == 0 || host.size() - dot < 3 || host.find(u"..") != Text::npos
        || !std::ranges::all_of(host, isHostUnit) || std::ranges::any_of(host.substr(dot), isDigit))
        return {};
    return lowercased(toUTF8(host.substr(dot + 1)));
}

class Scanner {
public:
    explicit Scanner(Text text)
        : _text(text)
    {
    }

    // Callable only on a temporary, because the collected results are moved out and the scanner is
    // used up.
    std::vector<UxTextCheckingResult> matches() &&
    {
        std::size_t plainStart = 0;
        for (std::size_t index = 0; index < _text.size();) {
            if (!isWordUnit(_text[index])) {
                ++index;
                continue;
            }
            const auto wordEnd = _endOfRun(index, isMailboxUnit);
            auto link = _linkAt(index, wordEnd);
            // Without a link the whole run is skipped, not one unit, so no run is read again from
            // its middle. A link ends after its start, so the loop always advances.
            index = link ? link->range.end() : wordEnd;
            // A refused link is stepped over, so its tail is not taken for a link of its own. As
            // plainStart stays put, its text is still searched for phone numbers.
            if (!link || !link->URL)
                continue;
            _findPhoneNumbers(plainStart, link->range.location);
            _matches.push_back(std::move(*link));
            plainStart = index;
        }
        _findPhoneNumbers(plainStart, _text.size());
        return std::move(_matches);
    }

private:
    // Reading outside the text gives a null unit. That covers index - 1 at the start too, since
    // the unsigned value wraps to a huge one.
    char16_t _at(std::size_t index) const { return index < _text.size() ? _text[index] : u'\0'; }
    Text _between(std::size_t start, std::size_t end) const { return _text.substr(start, end - start); }

    std::size_t _endOfRun(std::size_t index, bool (*belongs)(char16_t)) const
    {
        // Stops at the end of the text because the predicates passed here refuse the null unit
        // that _at() returns there; a new predicate must do the same.
        while (belongs(_at(index)))
            ++index;
        return index;
    }

    std::size_t _endOfWords(std::size_t start, std::size_t end) const
    {
        while (end > start && !isWordUnit(_text[end - 1]))
            --end;
        return end;
    }

    /// Leaves out the sentence's punctuation, and closing brackets that the link has not opened.
    std::size_t _endOfLink(std::size_t start) const
    {
        auto end = start;
        for (int depth = 0; isLinkUnit(_at(end)); ++end) {
            depth += isOneOf(_text[end], u"([{") - isOneOf(_text[end], u")]}");
            if (depth < 0)
                break;
        }
        while (end > start && isOneOf(_text[end - 1], u".,;:!?'*([{"))
            --end;
        return end;
    }

    /// A result without a URL is a link that must not be followed.
    UxTextCheckingResult _link(std::size_t start, std::size_t end, std::string_view prefix = {}) const
    {
        auto URL = UxURL::withString(std::string(prefix) + addingPercentEscapes(toUTF8(_between(start, end))));
        // The range is returned even when the URL is dropped, so that matches() knows how much to
        // step over.
        if (URL && (URL->scheme().empty() || URL->isFileURL() || isScriptURL(*URL)))
            URL.reset();
        return {{start, end - start}, std::move(URL)};
    }

    std::optional<UxTextCheckingResult> _linkAt(std::size_t start, std::size_t wordEnd) const
    {
        // With no result here the run may still be a host with a port: "example.com:8080" has
        // neither slashes nor a listed scheme, and goes on to the host check below.
        if (auto link = _at(wordEnd) == u':' ? _linkWithScheme(start, wordEnd) : std::nullopt)
            return link;
        if (_at(wordEnd) == u'@') {
            const auto end = _endOfWords(wordEnd + 1, _endOfRun(wordEnd + 1, isHostUnit));
            // An address takes any well-formed ending, since the "@" already marks it; the list of
            // bare endings is not consulted.
            if (!hostEnding(_between(wordEnd + 1, end)).empty())
                return _link(start, end, "mailto:");
            return std::nullopt;
        }

        const auto hostEnd = _endOfWords(start, wordEnd);
        const auto host = _between(start, hostEnd);
        const auto ending = hostEnding(host);
        // A name right after a slash, a backslash or "@" is part of a path or handle, as in
        // "src/example.com".
        if (ending.empty() || (start > 0 && isOneOf(_text[start - 1], u"/\\@")))
            return std::nullopt;
        if (!host.starts_with(u"www.") && std::ranges::count(bareHostEndings, ending) == 0)
            return std::nullopt;
        // Only a path, query, fragment or port extends the link. A colon without a digit after it
        // is the sentence's own.
        const bool goesOn = isOneOf(_at(hostEnd), u"/?#") || (_at(hostEnd) == u':' && isDigit(_at(hostEnd + 1)));
        return _link(start, goesOn ? _endOfLink(hostEnd) : hostEnd, "http://");
    }

    std::optional<UxTextCheckingResult> _linkWithScheme(std::size_t start, std::size_t colon) const
    {
        // In "see.http://…" the scheme is what follows the dot.
        start += _between(start, colon).find_last_of(u"._%'") + 1;
        // With "://" any scheme is taken; without slashes only the three listed ones are, so
        // "note:this" is no link.
        const bool hasSlashes = _text.substr(colon).starts_with(u"://");
        if (!hasSlashes && !std::ranges::count(std::array{u"mailto", u"tel", u"sip"}, _between(start, colon)))
            return std::nullopt;
        const auto body = colon + (hasSlashes ? 3 : 1);
        const auto end = _endOfLink(body);
        // "tel:+1 202 555 0143" is left to the search for phone numbers, which knows about spaces.
        const bool isSpacedNumber = _between(start, colon) == u"tel" && _at(end) == u' ' && end - body < 7;
        return end > body && !isSpacedNumber ? std::optional(_link(start, end)) : std::nullopt;
    }

    void _findPhoneNumbers(std::size_t index, std::size_t limit)
    {
        // The limit keeps a number from running into the link that follows, and the check count
        // bounds the work on texts full of digits.
        for (; index < limit && _phoneChecks < mostPhoneChecks; ++index) {
            if (!_canStartPhoneNumber(index))
                continue;
            if (const auto end = _endOfPhoneNumber(index, limit)) {
                _matches.push_back({{index, *end - index}, std::nullopt, toUTF8(_between(index, *end))});
                // One less than the end, because the loop adds one.
                index = *end - 1;
            }
        }
    }

    bool _canStartPhoneNumber(std::size_t index) const
    {
        if (!isDigit(_text[index]) && !isOneOf(_text[index], u"+("))
            return false;
        const auto before = _at(index - 1);
        // Refuses digits that continue something else, such as an amount after "$" or the decimals
        // in "3.1415926", where a dot with a digit before it comes first.
        return !isWordUnit(before) && !isOneOf(before, u"#$€£¥/-+=_")
            && !(isOneOf(before, u".,:") && isDigit(_at(index - 2)));
    }

    /// The end of the longest run of digit groups from here that is a number.
    std::optional<std::size_t> _endOfPhoneNumber(std::size_t start, std::size_t limit)
    {
        std::vector<std::size_t> ends;
        int digits = 0;
        int separators = 0;
        int depth = 0;
        // Four units in a row that are not digits end the run, as does the greatest length.
        for (auto index = start; index < std::min(limit, start + longestPhoneNumber) && separators <= 3; ++index) {
            const auto unit = _text[index];
            depth += (unit == u'(') - (unit == u')');
            if (depth < 0 || !(isDigit(unit) || isOneOf(unit, u"+ \u00a0\u202f().-\u2011\u2013/")))
                break;
            separators = isDigit(unit) ? 0 : separators + 1;
            digits += isDigit(unit);
            const auto next = _at(index + 1);
            // A number must not stop inside a longer token, so an end is refused before a letter,
            // a digit, a percent sign, or punctuation with a digit behind it.
            const bool goesOn = isWordUnit(next) || next == u'%' || (isOneOf(next, u":.-/") && isDigit(_at(index + 2)));
            // A group of one digit at the end belongs to a list of small numbers.
            if (isDigit(unit) && isDigit(_at(index - 1)) && digits >= 7 && digits <= 15 && depth == 0 && !goesOn)
                ends.push_back(index + 1);
        }
        // Tries the longest candidate first: "555 0143 20" is checked whole, and then as "555
        // 0143" if that fails.
        const auto found = std::find_if(
            ends.rbegin(), ends.rend(), [&](std::size_t end) { return _isPhoneNumber(_between(start, end)); });
        return found == ends.rend() ? std::nullopt : std::optional(*found);
    }

    /// A number that is merely possible counts only when it is written as nothing else would be.
    bool _isPhoneNumber(Text candidate)
    {
        ++_phoneChecks;
        const auto validity = UxPhoneNumbers::validity(toUTF8(candidate));
        const auto size = candidate.size();
        // Besides a plus sign or bracket, the shape "202-555-0143" counts: of its 12 units, those
        // at 7 and 3 are the same separator. The size test comes first and keeps both indexes in
        // range.
        const bool isUnmistakable = candidate.find_first_of(u"+(") != Text::npos
            || (size >= 12 && isOneOf(candidate[size - 5], u"-.") && candidate[size - 9] == candidate[size - 5]);
        return validity == UxPhoneNumberValidity::Valid
            || (validity == UxPhoneNumberValidity::Possible && isUnmistakable);
    }

    Text _text;
    std::vector<UxTextCheckingResult> _matches;
    int _phoneChecks = 0;
};

}

bool isScriptURL(const UxURL& URL)
{
    const auto scheme = URL.scheme();
    // A data URL counts because it can carry a page with scripts in it.
    return scheme == "javascript" || scheme == "vbscript" || scheme == "data";
}

std::vector<UxTextCheckingResult> UxDataDetector::matchesInString(std::string_view text)
{
    // The scanner only views the converted text, so both must stay in one expression, at whose end
    // the temporary is destroyed.
    return Scanner(toUTF16(text)).matches();
}

}
