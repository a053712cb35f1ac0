#include "places/VgoCityDatabase.h"

#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxStringComparison.h"
#include "basework/dates/UxLocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <numbers>
#include <set>
#include <unordered_map>

namespace dayloom {
namespace {

constexpr std::string_view defaultFolder = "/usr/share/libtimezonemap/ui/";

struct Entry {
    VgoCity city;
    std::string foldedName;
    std::string foldedPlainName;
    std::string foldedRegion;
    std::string foldedCountry;
    std::string foldedCountryCode;
    /// What the place is called in other languages and scripts.
    std::vector<std::string> foldedAlternateNames;

    bool isNamed(std::string_view prefix) const
    {
        return foldedName.starts_with(prefix) || foldedPlainName.starts_with(prefix);
    }
    bool isAlsoNamed(std::string_view prefix) const
    {
        return std::ranges::any_of(foldedAlternateNames, [&](const auto& name) { return name.starts_with(prefix); });
    }
    bool isCalled(std::string_view name) const
    {
        return foldedName == name || foldedPlainName == name || std::ranges::count(foldedAlternateNames, name) > 0;
    }
    bool liesIn(std::string_view prefix, const std::set<std::string>& localCountries) const
    {
        return prefix.empty() || foldedRegion.starts_with(prefix) || foldedCountry.starts_with(prefix)
            || foldedCountryCode.starts_with(prefix) || localCountries.contains(city.countryCode);
    }
};

/// Each cell of the grid spans this many degrees each way.
constexpr double gridStep = 1;
constexpr int gridColumns = 360;
constexpr int gridRows = 180;

struct Table {
    std::vector<Entry> entries;
    bool fromFile = false;
    /// Every folded name of every city, beside the city's place in `entries`, sorted.
    std::vector<std::pair<std::string, std::size_t>> names;
    /// The places in `entries` of the cities of each cell, row by row from the south.
    std::vector<std::vector<std::size_t>> grid;
    std::vector<std::string> countryCodes;
    /// The folded names of the countries in each language, once they were asked for.
    mutable std::mutex localNamesLock;
    mutable std::map<std::string, std::vector<std::pair<std::string, std::string>>> localNames;

    void index()
    {
        grid.assign(gridColumns * gridRows, {});
        std::set<std::string> codes;
        for (std::size_t position = 0; position < entries.size(); ++position) {
            const auto& entry = entries[position];
            names.emplace_back(entry.foldedName, position);
            if (entry.foldedPlainName != entry.foldedName)
                names.emplace_back(entry.foldedPlainName, position);
            for (const auto& name : entry.foldedAlternateNames)
                names.emplace_back(name, position);
            if (!entry.city.countryCode.empty())
                codes.insert(entry.city.countryCode);
            if (fromFile)
                grid[cell(entry.city.latitude, entry.city.longitude)].push_back(position);
        }
        std::ranges::sort(names);
        countryCodes.assign(codes.begin(), codes.end());
    }

    static int row(double latitude) { return std::clamp(int(std::floor((latitude + 90) / gridStep)), 0, gridRows - 1); }
    static int column(double longitude)
    {
        return ((int(std::floor((longitude + 180) / gridStep)) % gridColumns) + gridColumns) % gridColumns;
    }
    static std::size_t cell(double latitude, double longitude)
    {
        return std::size_t(row(latitude)) * gridColumns + std::size_t(column(longitude));
    }

    /// The places of the cities with a name that begins with the prefix, each once, the largest first.
    std::vector<std::size_t> named(std::string_view prefix) const
    {
        std::vector<std::size_t> found;
        for (auto entry = std::ranges::lower_bound(names, prefix, {}, &std::pair<std::string, std::size_t>::first);
             entry != names.end() && std::string_view(entry->first).starts_with(prefix); ++entry)
            found.push_back(entry->second);
        std::ranges::sort(found);
        const auto [first, last] = std::ranges::unique(found);
        found.erase(first, last);
        return found;
    }
};

std::mutex tableLock;
std::string tableFolder(defaultFolder);
std::shared_ptr<const Table> loadedTable;

std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> parts;
    while (true) {
        const auto tab = line.find('\t');
        parts.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return parts;
        line.remove_prefix(tab + 1);
    }
}

template<class Number>
Number number(std::string_view text)
{
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double decimal(std::string_view text)
{
    // Read with a point whatever the program's locale says of numbers, as the files write them.
    while (!text.empty() && (text.front() == ' ' || text.front() == '+'))
        text.remove_prefix(1);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return 0;
    return value;
}

/// Reads each line of a GeoNames file that is not a comment, until the program ends.
template<class Handler>
bool readLines(const std::string& path, Handler handler)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::string line;
    while (!UxRunLoop::isEnding() && std::getline(file, line)) {
        if (!line.empty() && line.front() != '#')
            handler(fields(line));
    }
    return true;
}

std::unordered_map<std::string, std::string> countryNames(const std::string& folder)
{
    std::unordered_map<std::string, std::string> names;
    readLines(folder + "countryInfo.txt", [&](const auto& parts) {
        if (parts.size() > 4)
            names.emplace(parts[0], parts[4]);
    });
    return names;
}

std::unordered_map<std::string, std::string> regionNames(const std::string& folder)
{
    std::unordered_map<std::string, std::string> names;
    readLines(folder + "admin1Codes.txt", [&](const auto& parts) {
        if (parts.size() > 1)
            names.emplace(parts[0], parts[1]);
    });
    return names;
}

void foldAlternateNames(Entry& entry, std::string_view names)
{
    while (!names.empty()) {
        const auto comma = names.find(',');
        auto name = folded(names.substr(0, comma));
        if (!name.empty() && name != entry.foldedName && name != entry.foldedPlainName)
            entry.foldedAlternateNames.push_back(std::move(name));
        if (comma == std::string_view::npos)
            break;
        names.remove_prefix(comma + 1);
    }
    std::ranges::sort(entry.foldedAlternateNames);
    const auto duplicates = std::ranges::unique(entry.foldedAlternateNames);
    entry.foldedAlternateNames.erase(duplicates.begin(), duplicates.end());
}

void fold(Entry& entry, std::string plainName)
{
    entry.foldedName = folded(entry.city.name);
    entry.foldedPlainName = folded(plainName);
    entry.foldedRegion = folded(entry.city.region);
    entry.foldedCountry = folded(entry.city.country);
    entry.foldedCountryCode = folded(entry.city.countryCode);
}

/// Keeps the region only where it tells cities of one name in one country apart.
void clarifyRegions(std::vector<Entry>& entries)
{
    for (auto& entry : entries)
        entry.city.administrativeArea = entry.city.region;
    std::map<std::pair<std::string, std::string>, int> counts;
    for (const auto& entry : entries)
        ++counts[{entry.foldedName, entry.city.countryCode}];
    for (auto& entry : entries) {
        if (counts[{entry.foldedName, entry.city.countryCode}] < 2)
            entry.city.region.clear();
    }
}

bool readCityTable(const std::string& folder, Table& table)
{
    const auto countries = countryNames(folder);
    const auto regions = regionNames(folder);
    const bool found = readLines(folder + "cities15000.txt", [&](const auto& parts) {
        // The columns of the GeoNames dump: id, name, plain name, other names, latitude, longitude, feature class
        // and code, country, other countries, four administrative codes, population, elevation, model, zone.
        if (parts.size() < 18 || parts[17].empty())
            return;
        Entry entry;
        auto& city = entry.city;
        city.name = std::string(parts[1]);
        city.latitude = decimal(parts[4]);
        city.longitude = decimal(parts[5]);
        city.countryCode = std::string(parts[8]);
        if (const auto country = countries.find(city.countryCode); country != countries.end())
            city.country = country->second;
        if (const auto region = regions.find(city.countryCode + "." + std::string(parts[10])); region != regions.end())
            city.region = region->second;
        city.population = number<long>(parts[14]);
        city.timeZoneName = std::string(parts[17]);
        fold(entry, std::string(parts[2]));
        foldAlternateNames(entry, parts[3]);
        table.entries.push_back(std::move(entry));
    });
    if (!found || table.entries.empty())
        return false;
    // The regions are matched against before they are dropped from what is shown.
    clarifyRegions(table.entries);
    table.fromFile = true;
    return true;
}

/// Each zone stands for the city that it is named after.
void readZoneList(Table& table)
{
    for (const auto& zoneName : UxTimeZone::knownTimeZoneNames()) {
        const auto slash = zoneName.rfind('/');
        if (slash == std::string::npos || zoneName.starts_with("Etc/"))
            continue;
        Entry entry;
        entry.city.name = zoneName.substr(slash + 1);
        std::replace(entry.city.name.begin(), entry.city.name.end(), '_', ' ');
        entry.city.timeZoneName = zoneName;
        fold(entry, entry.city.name);
        table.entries.push_back(std::move(entry));
    }
}

/// No city at all, for the answers that nobody reads as the program ends.
std::shared_ptr<const Table> emptyTable()
{
    auto table = std::make_shared<Table>();
    table->index();
    return table;
}

std::shared_ptr<const Table> table()
{
    const std::lock_guard lock(tableLock);
    if (!loadedTable) {
        // Reading the table takes a while, which the end of the program need not wait for.
        if (UxRunLoop::isEnding())
            return emptyTable();
        auto table = std::make_shared<Table>();
        if (!readCityTable(tableFolder, *table) && !UxRunLoop::isEnding()) {
            table->entries.clear();
            readZoneList(*table);
        }
        if (UxRunLoop::isEnding())
            return emptyTable();
        // The largest first, so that the first matches found are the ones wanted.
        std::stable_sort(table->entries.begin(), table->entries.end(),
            [](const Entry& one, const Entry& other) { return one.city.population > other.city.population; });
        table->index();
        loadedTable = std::move(table);
    }
    return loadedTable;
}

/// The codes of the countries whose name in the current language, as cities show it, begins with the folded prefix.
std::set<std::string> countriesLocallyNamed(const Table& table, const std::string& prefix)
{
    std::set<std::string> codes;
    const auto locale = UxLocale::currentLocale();
    if (prefix.empty() || locale.languageCode() == "en")
        return codes;
    const std::lock_guard lock(table.localNamesLock);
    auto& names = table.localNames[locale.localeIdentifier()];
    if (names.empty()) {
        for (const auto& code : table.countryCodes)
            names.emplace_back(code, folded(locale.displayNameForRegion(code)));
    }
    for (const auto& [code, name] : names) {
        if (name.starts_with(prefix))
            codes.insert(code);
    }
    return codes;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}

std::vector<VgoCity> VgoCityDatabase::citiesMatching(std::string_view text, std::size_t limit)
{
    const auto comma = text.find(',');
    const auto name = folded(trimmed(text.substr(0, comma)));
    const auto place = comma == std::string_view::npos ? std::string() : folded(trimmed(text.substr(comma + 1)));
    if (name.empty())
        return {};

    const auto cities = table();
    const auto localCountries = countriesLocallyNamed(*cities, place);
    // The city of that very name, then those whose own name begins so, then those that are called so elsewhere.
    std::vector<const Entry*> exact;
    std::vector<const Entry*> others;
    std::vector<const Entry*> alsoNamed;
    for (const auto position : cities->named(name)) {
        const auto& entry = cities->entries[position];
        if (!entry.liesIn(place, localCountries))
            continue;
        if (entry.isCalled(name))
            exact.push_back(&entry);
        else if (entry.isNamed(name))
            others.push_back(&entry);
        else if (entry.isAlsoNamed(name))
            alsoNamed.push_back(&entry);
        if (exact.size() >= limit)
            break;
    }
    std::vector<VgoCity> found;
    for (const auto* list : {&exact, &others, &alsoNamed}) {
        for (const auto* entry : *list) {
            if (found.size() == limit)
                return found;
            found.push_back(entry->city);
        }
    }
    return found;
}

std::optional<VgoCity> VgoCityDatabase::nearestCity(double latitude, double longitude)
{
    const auto cities = table();
    if (!cities->fromFile || !(std::abs(latitude) <= 90) || !(std::abs(longitude) <= 180))
        return std::nullopt;
    const auto distance = [&](const VgoCity& city) {
        const double dLatitude = (city.latitude - latitude) * std::numbers::pi / 180;
        const double dLongitude = (city.longitude - longitude) * std::numbers::pi / 180;
        const double a = std::pow(std::sin(dLatitude / 2), 2)
            + std::cos(latitude * std::numbers::pi / 180) * std::cos(city.latitude * std::numbers::pi / 180)
                * std::pow(std::sin(dLongitude / 2), 2);
        return 2 * std::asin(std::sqrt(std::min(1.0, a)));
    };
    const int row = Table::row(latitude);
    const int column = Table::column(longitude);
    const Entry* best = nullptr;
    double bestDistance = 0;
    // Rings of cells around the coordinate's, until a ring lies farther than the nearest city found. A ring of r cells
    // is at least r - 1 steps away, of latitude or of longitude, and a step of longitude shrinks towards the poles.
    for (int ring = 0; ring <= gridColumns / 2; ++ring) {
        const double nearestLatitude = std::min(90.0, std::abs(latitude) + ring * gridStep);
        const double shortestStep = gridStep * std::cos(nearestLatitude * std::numbers::pi / 180);
        if (best && (ring - 1) * shortestStep * std::numbers::pi / 180 > bestDistance)
            break;
        for (int r = row - ring; r <= row + ring; ++r) {
            if (r < 0 || r >= gridRows)
                continue;
            const bool isEdgeRow = r == row - ring || r == row + ring;
            for (int c = column - ring; c <= column + ring; c += isEdgeRow ? 1 : std::max(1, 2 * ring)) {
                for (const auto position : cities->grid[std::size_t(r) * gridColumns
                         + std::size_t((c % gridColumns + gridColumns) % gridColumns)]) {
                    const auto& entry = cities->entries[position];
                    const auto d = distance(entry.city);
                    if (!best || d < bestDistance) {
                        best = &entry;
                        bestDistance = d;
                    }
                }
                if (ring == 0)
                    break;
            }
        }
    }
    return best ? std::optional(best->city) : std::nullopt;
}

std::optional<VgoCity> VgoCityDatabase::cityNamed(std::string_view name, std::string_view countryOrRegion)
{
    const auto wanted = folded(trimmed(name));
    const auto place = folded(trimmed(countryOrRegion));
    if (wanted.empty())
        return std::nullopt;
    const auto cities = table();
    // The zones that stand in for a missing table know no position: a place found among them would lie at 0, 0.
    if (!cities->fromFile)
        return std::nullopt;
    const auto localCountries = countriesLocallyNamed(*cities, place);
    for (const auto position : cities->named(wanted)) {
        const auto& entry = cities->entries[position];
        const bool liesThere = place.empty() || entry.foldedCountry == place || entry.foldedCountryCode == place
            || folded(entry.city.administrativeArea) == place || localCountries.contains(entry.city.countryCode);
        if (entry.isCalled(wanted) && liesThere)
            return entry.city;
    }
    return std::nullopt;
}

std::optional<VgoCity> VgoCityDatabase::cityForTimeZone(const UxTimeZone& zone)
{
    const auto cities = table();
    for (const auto& entry : cities->entries) {
        if (entry.city.timeZoneName == zone.name())
            return entry.city;
    }
    const auto slash = zone.name().rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    VgoCity city;
    city.name = zone.name().substr(slash + 1);
    std::replace(city.name.begin(), city.name.end(), '_', ' ');
    city.timeZoneName = zone.name();
    return city;
}

std::vector<VgoCity> VgoCityDatabase::citiesOfAtLeast(long population)
{
    const auto cities = table();
    std::vector<VgoCity> found;
    if (!cities->fromFile)
        return found;
    // The entries are sorted by population, the largest first.
    for (const auto& entry : cities->entries) {
        if (entry.city.population < population)
            break;
        found.push_back(entry.city);
    }
    return found;
}

bool VgoCityDatabase::hasCityTable()
{
    return table()->fromFile;
}

void VgoCityDatabase::prepareInBackground()
{
    {
        const std::lock_guard lock(tableLock);
        if (loadedTable)
            return;
    }
    UxQueue::global(UxQualityOfService::UserInitiated).async([] { table(); });
}

void VgoCityDatabase::setCityTableFolder(std::string folder)
{
    const std::lock_guard lock(tableLock);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    tableFolder = folder.empty() ? std::string(defaultFolder) : std::move(folder);
    loadedTable.reset();
}

}
