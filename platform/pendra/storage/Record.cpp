/*
 * Compares records field by field and merges two diverged copies of a record against the base they
 * share. merge starts from a copy of theirs and lays over it each field that differingFields
 * reports between base and mine. Lists of parts that both sides changed go through mergeParts,
 * which pairs parts by uid and calls merge again for a pair that also has a base. Comparison
 * recurses in the same way, from isSameValue into nested parts. Dates come last, because they are
 * judged on the merged result.
 */
#include "pendra/storage/FieldsPrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>

namespace dayloom::pendra {
namespace {

bool isBlank(const Record::Value* value)
{
    // std::get_if returns null for a null pointer, so an absent value may be passed in.
    const auto* text = std::get_if<std::string>(value);
    return !value || (text && text->empty());
}

bool isSameValue(const Record::Value* a, const Record::Value* b)
{
    if (isBlank(a) || isBlank(b))
        return isBlank(a) && isBlank(b);
    // Must come before the std::get calls below, which throw when the value holds another type.
    if (a->index() != b->index())
        return false;
    if (const auto* number = std::get_if<double>(a))
        return *number == std::get<double>(*b);
    if (const auto* text = std::get_if<std::string>(a))
        return *text == std::get<std::string>(*b);
    return std::ranges::is_permutation(std::get<Record::Parts>(*a), std::get<Record::Parts>(*b),
        [](const Record& x, const Record& y) { return isSame(x, y); });
}

/// Parts without identifiers, such as a location, make sense only as a whole.
bool haveIdentifiers(const Record::Parts& parts)
{
    return !parts.empty() && parts.front().find(field::uid.name);
}

// With base {A, B}, mine {A, C} and theirs {A, B, D}, A is merged, B goes because mine deleted it,
// D stays as their addition, and C is appended. My deletion wins even over their edit of the same
// part.
Record::Parts mergeParts(const Record::Parts& base, const Record::Parts& mine, const Record::Parts& theirs)
{
    Record::Parts merged;
    for (const auto& part : theirs) {
        const auto* original = counterpart(part, base);
        if (const auto* edited = counterpart(part, mine))
            merged.push_back(original ? merge(*original, *edited, part) : *edited);
        else if (!original)
            merged.push_back(part);
    }
    for (const auto& part : mine) {
        const auto* original = counterpart(part, base);
        // An untouched part of mine that theirs lacks was deleted there, and stays deleted.
        const bool isMyWork = !original || !isSame(*original, part);
        // Both sides may have added equal content under different uids. Theirs is then in the list
        // already, and mine would double it.
        const auto isTheirsToo = [&](const Record& other) { return !counterpart(other, mine) && isSame(other, part); };
        if (isMyWork && !counterpart(part, theirs) && std::ranges::none_of(merged, isTheirsToo))
            merged.push_back(part);
    }
    return merged;
}

/// Dates from the two sides may be mixed only when they are counted alike and come out in order.
bool haveDatesClashed(const Record& mine, const Record& theirs, const Record& merged)
{
    return isFloating(mine) != isFloating(theirs) || !isSame(mine, theirs, field::allDay.name)
        || areDatesInverted(merged);
}

}

const Record::Value* Record::find(std::string_view name) const
{
    const auto found = fields.find(name);
    return found != fields.end() ? &found->second : nullptr;
}

void Record::assign(std::string_view name, const Value* value)
{
    // A number that is not finite removes the field as null does, since Reader refuses such
    // numbers when the record is read back.
    const auto* number = std::get_if<double>(value);
    if (value && (!number || std::isfinite(*number)))
        fields.insert_or_assign(std::string(name), *value);
    else if (const auto found = fields.find(name); found != fields.end())
        fields.erase(found);
}

const Record::Parts& Record::parts(std::string_view name) const
{
    static const Parts none;
    const auto* parts = std::get_if<Parts>(find(name));
    return parts ? *parts : none;
}

void Record::setParts(std::string_view name, Parts parts)
{
    // isBlank takes only empty text for none, so a stored empty list would differ from a missing
    // field.
    if (parts.empty())
        assign(name, nullptr);
    else
        fields.insert_or_assign(std::string(name), std::move(parts));
}

bool isSame(const Record& a, const Record& b)
{
    return differingFields(a, b).empty();
}

bool isSame(const Record& a, const Record& b, std::string_view field)
{
    return isSameValue(a.find(field), b.find(field));
}

std::vector<std::string> differingFields(const Record& a, const Record& b)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : a.fields) {
        if (name != field::uid.name && !isSameValue(&value, b.find(name)))
            names.push_back(name);
    }
    // Fields present in both were compared above, so only those that a lacks are left and no name
    // appears twice.
    for (const auto& [name, value] : b.fields) {
        if (name != field::uid.name && !a.find(name) && !isBlank(&value))
            names.push_back(name);
    }
    return names;
}

const Record* counterpart(const Record& part, const Record::Parts& among)
{
    const auto found =
        std::ranges::find_if(among, [&](const Record& other) { return isSame(part, other, field::uid.name); });
    return found != among.end() ? &*found : nullptr;
}

Record merge(const Record& base, const Record& mine, const Record& theirs)
{
    auto merged = theirs;
    for (const auto& name : differingFields(base, mine)) {
        // Testing base as well as mine keeps the merge by part when mine has deleted the whole
        // list. If theirs left the field alone, mine is taken as it is, and a field that mine
        // lacks is removed.
        if (!isSame(base, theirs, name) && (haveIdentifiers(base.parts(name)) || haveIdentifiers(mine.parts(name))))
            merged.setParts(name, mergeParts(base.parts(name), mine.parts(name), theirs.parts(name)));
        else
            merged.take(name, mine);
    }
    if (!haveSameDates(base, mine) && haveDatesClashed(mine, theirs, merged))
        takeDates(merged, mine);
    return merged;
}

}
