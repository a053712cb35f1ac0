#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"
#include "pendra/PnForward.h"

namespace dayloom {

enum class PnKind;

/// The base of all that a store holds. Setters act at once on the object and reach the file only by a commit.
/// Any thread may read an object while one thread edits it.
class PnObject : public UxObject {
public:
    ~PnObject() override;

    /// An independent snapshot, parts included, with the same identifier and committed state.
    Ref<PnObject> copy() const;

    /// URL-safe, there from the start, and equal for copies and refetches.
    /// Empty for locations, rules and organizers, which count only by their value.
    std::string uniqueIdentifier() const;
    /// Whether both stand for the same stored thing.
    bool isEqual(const Ref<PnObject>& other) const;

    /// An object keeps its store alive. Null for a part that belongs to nothing yet.
    Ref<PnEventStore> eventStore() const;

    /// Never committed.
    bool isNew() const;
    /// Marked for deletion, or already gone.
    bool isDeleted() const;
    /// Compares by value, parts included. A new object always differs.
    bool isDifferentFromCommitted() const;

    /// Repeats here the uncommitted edits of another instance of the same object.
    void addChangesFromObject(const Ref<PnObject>& other);

    struct Private;
    Private& privateData() const { return *_private; }

protected:
    explicit PnObject(PnKind kind);

private:
    std::unique_ptr<Private> _private;
};

/// What items and calendars have in common.
class PnTitledObject : public PnObject {
public:
    std::optional<std::string> title() const;
    void setTitle(const std::optional<std::string>& title);
    /// Setting an empty text removes the notes.
    std::optional<std::string> notes() const;
    void setNotes(const std::optional<std::string>& notes);

    virtual bool isEditable() const = 0;

protected:
    using PnObject::PnObject;
};

/// `copy`, keeping the static type.
template<class T>
Ref<T> copyOf(const Ref<T>& object)
{
    return object ? std::static_pointer_cast<T>(object->copy()) : nullptr;
}

}
