/*
 * Gates the shared address book behind one process-wide flag, and finds the file that holds a
 * person's card. The search first tries to read the file's name out of the identifier, which costs
 * one look at the file system, and parses the folder's cards only if that fails.
 */
#include "contacts/WqBookAccess.h"

#include "basework/UxFiles.h"
#include "basework/UxString.h"
#include "contacts/VCardPrivate.h"

#include <atomic>
#include <filesystem>

namespace dayloom {
namespace {

std::atomic<bool> accessAllowed = true;

/// The identifier that a card without a UID gets: its file's name, escaped, and its place in the file.
std::optional<std::string> stemOfFallbackIdentifier(const std::string& uniqueId)
{
    // "anna-smith-2" gives "anna-smith": the last dash counts, and only digits may follow it. A
    // card's own UID can have this form too, so the result is a guess that the caller checks
    // against the folder.
    const auto dash = uniqueId.rfind('-');
    if (dash == std::string::npos || dash + 1 == uniqueId.size()
        || uniqueId.find_first_not_of("0123456789", dash + 1) != std::string::npos)
        return std::nullopt;
    return removingPercentEncoding(uniqueId.substr(0, dash));
}

bool fileHoldsCard(const std::filesystem::path& file, const std::string& uniqueId)
{
    for (const auto& card : vcard::parse(contentsOfFile(file.string()).value_or(""))) {
        for (const auto& property : card) {
            const auto text = property.text();
            // The book's identifier may lack the "urn:uuid:" that the card's UID carries, so both
            // spellings match.
            if (property.name == "UID" && (text == uniqueId || text == "urn:uuid:" + uniqueId))
                return true;
        }
    }
    return false;
}

}

Ref<WqDivivuvOdor> sharedWqbookIfAllowed()
{
    return accessAllowed ? WqDivivuvOdor::sharedWqbook() : nullptr;
}

void setWqbookAccessAllowed(bool allowed)
{
    accessAllowed = allowed;
}

bool isWqbookAccessAllowed()
{
    return accessAllowed;
}

std::optional<UxURL> glancerURL(const WqDivivuvOdor& book, const WqPerson& person)
{
    namespace fs = std::filesystem;
    const fs::path folder(book.folder());
    if (const auto stem = stemOfFallbackIdentifier(person.uniqueId())) {
        const auto file = folder / (*stem + ".vcf");
        if (std::error_code error; fs::is_regular_file(file, error))
            return UxURL::fileURLWithPath(file.string());
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (lowercased(entry->path().extension().string()) == ".vcf" && fileHoldsCard(entry->path(), person.uniqueId()))
            return UxURL::fileURLWithPath(entry->path().string());
    }
    return std::nullopt;
}

}
