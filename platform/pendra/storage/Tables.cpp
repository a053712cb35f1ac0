/*
 * Keeps encoded records in SQLite tables, with a few fields copied into columns for searching;
 * what is read back is decoded from the record text. Storing and removing both pass through
 * _willChange, which raises the revision of the kind and collects the attachments let go. Spans
 * hold the range of dates that an event may touch, so that searches by date need not work out its
 * rules. Ask for abandoned contents after the last change, since the answer depends on what is
 * held at that moment.
 */
#include "basework/UxStringComparison.h"
#include "pendra/storage/SeriesPrivate.h"
#include "zebcore/ZebLog.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace dayloom::pendra {
namespace {

constexpr char daySeparator = '_';

// These numbers are written to the file, so changing the value of a kind would make existing rows
// mean something else.
int code(PnKind kind)
{
    return static_cast<int>(kind);
}

// A Failure from decoding goes on to the caller, so an edit does not continue with a list that
// lacks a record.
std::vector<Record> records(Rows rows)
{
    std::vector<Record> all;
    while (rows.next())
        all.push_back(decode(rows.text(0)));
    return all;
}

/// For searches, where one damaged record should not hide all the others.
std::vector<Record> readableRecords(Rows rows)
{
    std::vector<Record> all;
    while (rows.next()) {
        // Only the decoding is guarded, so a failure while stepping through the rows still reaches
        // the caller.
        try {
            all.push_back(decode(rows.text(0)));
        } catch (const Failure&) {
            ZebLog(logCategory, ZebLogLevel::Error, "Skipped a damaged record");
        }
    }
    return all;
}

std::optional<Record> firstRecord(Rows rows)
{
    return rows.next() ? std::optional(decode(rows.text(0))) : std::nullopt;
}

std::vector<std::string> texts(Rows rows)
{
    std::vector<std::string> all;
    while (rows.next())
        all.emplace_back(rows.text(0));
    return all;
}

}

Address Address::of(const Record& record)
{
    return {record.get(field::uid), record.get(field::day)};
}

// Accepts only what identifier() would write. "ab_14" gives uid "ab" and day 14, while "ab_014"
// and "ab_0" would be written back as "ab_14" and "ab" and so give an empty address. Text after
// the separator that is no number leaves the day at 0 and fails the same way.
Address Address::parse(const std::string& identifier)
{
    const auto separator = identifier.find(daySeparator);
    Address address{identifier.substr(0, separator)};
    if (separator != std::string::npos)
        std::from_chars(identifier.data() + separator + 1, identifier.data() + identifier.size(), address.day);
    return address.identifier() == identifier ? address : Address();
}

std::string Address::identifier() const
{
    return day ? uid + daySeparator + std::to_string(day) : uid;
}

Tables::Tables(Database& database)
    : _database(database)
{
}

std::optional<Record> Tables::object(PnKind kind, const std::string& uid)
{
    // The plus sign keeps SQLite from using an index on the kind, which leaves the choice to the
    // far narrower uid.
    return firstRecord(_database.query("SELECT record FROM objects WHERE uid = ? AND +kind = ?", uid, code(kind)));
}

std::vector<Record> Tables::objects(PnKind kind)
{
    // An update in put keeps the id, so editing an object does not change its place in this order.
    return records(_database.query("SELECT record FROM objects WHERE kind = ? ORDER BY id", code(kind)));
}

std::vector<Record> Tables::objectsIn(PnKind kind, const std::string& container)
{
    return records(_database.query(
        "SELECT record FROM objects WHERE kind = ? AND container = ? ORDER BY id", code(kind), container));
}

// With pieces at days 0 and 30, day 29 gives the first and day 45 the second. Whether the piece
// has an occurrence on that day is not checked.
std::optional<Record> Tables::seriesAt(const Address& address)
{
    return firstRecord(_database.query("SELECT record FROM objects WHERE uid = ? AND detached = 0 AND day <= ? AND "
                                       "+kind = ? ORDER BY day DESC LIMIT 1",
        address.uid, address.day, code(PnKind::Event)));
}

int Tables::dayOfNextSeries(const Address& address)
{
    // The minimum over no rows is NULL, which ifnull turns into the largest int, so callers can
    // compare without a special case.
    return static_cast<int>(
        _database.run("SELECT ifnull(min(day), ?) FROM objects WHERE uid = ? AND detached = 0 AND day > ?",
            std::numeric_limits<int>::max(), address.uid, address.day));
}

std::vector<Record> Tables::detachedIn(const std::string& uid, DayRange days)
{
    // Both ends are included, so a range from a day to itself asks for just that day.
    return records(_database.query(
        "SELECT record FROM objects WHERE uid = ? AND detached = 1 AND day BETWEEN ? AND ? ORDER BY day", uid,
        days.first, days.last));
}

std::vector<Record> Tables::eventsFrom(const Address& address)
{
    return records(_database.query("SELECT record FROM objects WHERE uid = ? AND day >= ?", address.uid, address.day));
}

std::vector<Record> Tables::eventsTouching(DayRange days)
{
    // SQLite keeps the table order of a CROSS JOIN, so the spans are narrowed down before any
    // record is fetched. Two ranges touch when each begins no later than the other ends: a span of
    // 10 to 12 touches 12 to 15. The later bound is therefore passed first.
    return readableRecords(_database.query(
        "SELECT record FROM spans CROSS JOIN objects USING (id) WHERE first <= ? AND last >= ? ORDER BY spans.id",
        days.last, days.first));
}

std::vector<Record> Tables::eventsWithTitleContaining(const std::string& text, int limit)
{
    // The title column was folded by put, so the text must be folded the same way to match. A
    // negative LIMIT means no limit in SQLite, hence the lower bound of 0.
    return readableRecords(_database.query(
        "SELECT record FROM objects WHERE +kind = ? AND detached = 0 AND instr(title, ?) ORDER BY id DESC LIMIT ?",
        code(PnKind::Event), folded(text), std::max(limit, 0)));
}

void Tables::put(PnKind kind, const Record& record)
{
    // Updating in place keeps the row's id, by which the attachments and spans refer to it.
    const auto row = _database.run(
        "INSERT INTO objects (kind, uid, detached, day, container, title, record) VALUES (?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET container = excluded.container, title = excluded.title, record = excluded.record "
        "RETURNING id",
        code(kind), record.get(field::uid), record.get(field::detached), record.get(field::day),
        record.get(field::container), folded(record.get(field::title).value_or("")), encode(record));
    // This clears the attachments of the row, so it must come before the new ones are inserted.
    _willChange(kind, row);
    for (const auto& attachment : record.parts(slot::attachments))
        _database.run("INSERT OR IGNORE INTO attachments VALUES (?, ?)", row, attachment.get(field::content));
    if (kind == PnKind::Event) {
        // Worked out again each time, because a change of dates or rules can move the range.
        const auto days = Series(record).daysTouched();
        _database.run("INSERT OR REPLACE INTO spans VALUES (?, ?, ?)", row, days.first, days.last);
    }
}

void Tables::remove(PnKind kind, const Record& record)
{
    // A source leads to its calendars, and each of these leads to its own contents in the nested
    // call.
    if (kind == PnKind::Source || kind == PnKind::Calendar) {
        for (const auto inner : {PnKind::Calendar, PnKind::Event, PnKind::Reminder}) {
            for (const auto& content : objectsIn(inner, record.get(field::uid)))
                remove(inner, content);
        }
    }
    // No row gives 0, and then neither the revision nor the attachments are touched.
    if (const auto row = _rowOf(record)) {
        _willChange(kind, row);
        _database.run("DELETE FROM objects WHERE id = ?", row);
        _database.run("DELETE FROM spans WHERE id = ?", row);
    }
}

std::int64_t Tables::_rowOf(const Record& record)
{
    return _database.run("SELECT id FROM objects WHERE uid = ? AND detached = ? AND day = ?", record.get(field::uid),
        record.get(field::detached), record.get(field::day));
}

void Tables::_willChange(PnKind kind, std::int64_t row)
{
    // The insertion succeeds only the first time, so a kind's revision rises by one per Tables
    // object, however many records change.
    if (_changedKinds.insert(kind).second)
        _database.run("INSERT INTO revisions VALUES (?, 1) ON CONFLICT DO UPDATE SET number = number + 1", code(kind));
    for (auto& content : texts(_database.query("DELETE FROM attachments WHERE object = ? RETURNING content", row)))
        _releasedContents.insert(std::move(content));
}

std::vector<std::string> Tables::abandonedContents()
{
    std::vector<std::string> abandoned;
    for (const auto& content : _releasedContents) {
        // Released contents may have been attached again or belong to another record too. If A and
        // B are replaced by A alone, both are released, but A is held again and only B is
        // abandoned.
        if (!_database.run("SELECT count(*) FROM attachments WHERE content = ?", content))
            abandoned.push_back(content);
    }
    return abandoned;
}

Revisions Tables::revisions()
{
    Revisions revisions;
    for (auto rows = _database.query("SELECT kind, number FROM revisions"); rows.next();)
        revisions[static_cast<PnKind>(rows.number(0))] = rows.number(1);
    return revisions;
}

std::vector<std::string> Tables::draftIdentifiers()
{
    return texts(_database.query("SELECT identifier FROM drafts"));
}

std::optional<Draft> Tables::draft(const std::string& identifier)
{
    auto rows = _database.query("SELECT base, live FROM drafts WHERE identifier = ?", identifier);
    if (!rows.next())
        return std::nullopt;
    // An empty base text stands for a draft without a committed state, as putDraft writes it, so
    // an encoded base must not be empty.
    return Draft{rows.text(0).empty() ? std::nullopt : std::optional(decode(rows.text(0))), decode(rows.text(1))};
}

void Tables::putDraft(const std::string& identifier, const Draft& draft)
{
    _database.run(
        "INSERT INTO drafts VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET base = excluded.base, live = excluded.live",
        identifier, draft.base ? encode(*draft.base) : "", encode(draft.live));
}

void Tables::removeDraft(const std::string& identifier)
{
    _database.run("DELETE FROM drafts WHERE identifier = ?", identifier);
}

}
