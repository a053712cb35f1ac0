#pragma once

#include "pendra/storage/DatabasePrivate.h"
#include "pendra/storage/RecurrencePrivate.h"

#include <set>

namespace dayloom::pendra {

inline constexpr std::string_view logCategory = "com.vorlent.pendra";

/// Names an object, or one occurrence of an event.
struct Address {
    std::string uid;
    int day = 0;

    static Address of(const Record& record);
    static Address parse(const std::string& identifier);
    std::string identifier() const;
};

struct Draft {
    /// The committed state that the edits began from; none for a new event.
    std::optional<Record> base;
    Record live;
};

using Revisions = std::map<PnKind, std::int64_t>;

/// The records in the file, for the length of one transaction.
class Tables {
public:
    explicit Tables(Database& database);

    /// For all kinds but events.
    std::optional<Record> object(PnKind kind, const std::string& uid);
    std::vector<Record> objects(PnKind kind);
    std::vector<Record> objectsIn(PnKind kind, const std::string& container);

    /// The single event or the series in whose stretch of days the address lies. When a series is split, the pieces
    /// keep the uid, and each reaches up to the day of the next.
    std::optional<Record> seriesAt(const Address& address);
    /// The day of the piece after the address; the largest `int` when there is none.
    int dayOfNextSeries(const Address& address);
    std::vector<Record> detachedIn(const std::string& uid, DayRange days);
    /// Series and detached occurrences alike.
    std::vector<Record> eventsFrom(const Address& address);
    std::vector<Record> eventsTouching(DayRange days);
    std::vector<Record> eventsWithTitleContaining(const std::string& text, int limit);

    void put(PnKind kind, const Record& record);
    /// Also removes what an account or a calendar contains.
    void remove(PnKind kind, const Record& record);

    /// Those of the attachments that this transaction let go of which no record holds any more.
    std::vector<std::string> abandonedContents();
    Revisions revisions();

    std::vector<std::string> draftIdentifiers();
    std::optional<Draft> draft(const std::string& identifier);
    void putDraft(const std::string& identifier, const Draft& draft);
    void removeDraft(const std::string& identifier);

private:
    std::int64_t _rowOf(const Record& record);
    void _willChange(PnKind kind, std::int64_t row);

    Database& _database;
    std::set<PnKind> _changedKinds;
    std::set<std::string> _releasedContents;
};

}
