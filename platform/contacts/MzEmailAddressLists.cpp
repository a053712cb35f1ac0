#include "contacts/MzEmailAddressLists.h"

#include "basework/UxString.h"

namespace dayloom {
namespace {

std::vector<std::string> piecesOutsideQuotes(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    std::string piece;
    bool isQuoted = false;
    int depth = 0;
    const auto finish = [&] {
        if (auto trimmed = trimWhiteSpace(piece); !trimmed.empty())
            pieces.push_back(std::move(trimmed));
        piece.clear();
    };
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '\\' && isQuoted && index + 1 < text.size()) {
            piece += c;
            piece += text[++index];
            continue;
        }
        if (c == '"')
            isQuoted = !isQuoted;
        else if (!isQuoted && (c == '(' || c == '<'))
            ++depth;
        else if (!isQuoted && (c == ')' || c == '>') && depth > 0)
            --depth;
        if (!isQuoted && depth == 0 && separators.find(c) != std::string_view::npos) {
            finish();
            continue;
        }
        piece += c;
    }
    finish();
    return pieces;
}

}

std::vector<std::string> MzEmailAddressLists::addressesSeparatedByCommas(std::string_view text)
{
    return piecesOutsideQuotes(text, ",");
}

std::vector<std::string> MzEmailAddressLists::addressesSeparatedByLineBreaks(std::string_view text)
{
    return piecesOutsideQuotes(text, "\r\n");
}

}
