#pragma once

#include "pendra/storage/FieldsPrivate.h"

#include <mutex>

namespace dayloom {

/// The mutex is never held while another object or the store is called.
struct PnObject::Private {
    struct State {
        /// All fields but the parts.
        pendra::Record values;
        std::map<std::string, std::vector<Ref<PnObject>>, std::less<>> parts;
        std::shared_ptr<const pendra::Record> committed;
        bool isDeleted = false;

        Ref<PnEventStore> store;
        /// Keeps the calendar or account that the container field names, so that it is not fetched for each question.
        Ref<PnObject> container;

        /// Where a part belongs, or last belonged.
        Weak<PnObject> owner;
        std::string ownerUID;
        std::string slot;

        /// For each time of an all-day item, how far it lay from its midnight when it last had a time of day.
        std::map<std::string_view, double> timesOfDay;
        /// Of an attachment. Remembered, so that a snapshot still tells how it was.
        bool isCached = false;
    };

    const PnKind kind;
    std::mutex mutex;
    State state;
};

}

namespace dayloom::pendra {

/// Calls the function with the object's state, under its lock.
template<class Function>
auto withState(const PnObject& object, Function function)
{
    auto& data = object.privateData();
    const std::lock_guard lock(data.mutex);
    return function(data.state);
}

template<class T>
T get(const PnObject& object, Field<T> field)
{
    return withState(object, [&](auto& state) { return state.values.get(field); });
}

template<class T>
void set(PnObject& object, Field<T> field, const std::type_identity_t<T>& value)
{
    withState(object, [&](auto& state) { state.values.set(field, value); });
}

inline PnKind kindOf(const PnObject& object)
{
    return object.privateData().kind;
}

inline std::optional<std::string> noneIfEmpty(const std::optional<std::string>& text)
{
    return text && !text->empty() ? text : std::nullopt;
}

/// A new object that belongs to the store.
template<class T>
Ref<T> makeIn(const Ref<PnEventStore>& store)
{
    auto object = make<T>();
    withState(*object, [&](auto& state) { state.store = store; });
    return object;
}

Record recordOf(const PnObject& object);
/// Makes the record the live state. Parts that are still there keep their instances.
void setLive(PnObject& object, const Record& record);
/// Null for a new object.
std::shared_ptr<const Record> committedOf(const PnObject& object);
void setCommitted(PnObject& object, Record record);
void setDeleted(PnObject& object, bool deleted);
/// Makes the record the committed state, and merges it into the live one.
void absorb(PnObject& object, const Record& committed);
Ref<PnObject> objectFromRecord(const Ref<PnEventStore>& store, PnKind kind, Record committed);

Ref<PnObject> ownerOf(const PnObject& part);
Ref<PnObject> containerOf(const PnObject& object);
void setContainer(PnObject& object, const Ref<PnObject>& container);
/// The account that an item, a calendar or one of their parts is in; may be null.
Ref<PnSource> sourceOf(const PnObject& object);
bool sourceSupports(const PnObject& object, PnSourceCapability capability);

std::vector<Ref<PnObject>> partsOf(const PnObject& object, std::string_view slot);
void addPart(PnObject& object, std::string_view slot, const Ref<PnObject>& part);
void removePart(PnObject& object, std::string_view slot, const Ref<PnObject>& part);
void setParts(PnObject& object, std::string_view slot, const std::vector<Ref<PnObject>>& parts);

template<class T>
std::vector<Ref<T>> castAll(const std::vector<Ref<PnObject>>& objects)
{
    std::vector<Ref<T>> cast;
    for (const auto& object : objects)
        cast.push_back(std::static_pointer_cast<T>(object));
    return cast;
}

template<class T>
Ref<T> singlePart(const PnObject& object, std::string_view slot)
{
    const auto parts = partsOf(object, slot);
    return parts.empty() ? nullptr : std::static_pointer_cast<T>(parts.front());
}

std::optional<UxDate> timeOf(const PnCalendarItem& item, field::Number time);
void setTime(PnCalendarItem& item, field::Number time, std::optional<UxDate> date);

/// The text of the URL; none also for the URLs that stand for having no address.
std::optional<std::string> addressOf(const PnIdentity& identity);

/// The addresses of the account that the object is in, lowercased; none outside an account.
std::vector<std::string> ownerAddressesOf(const PnObject& object);
/// Whether the identity is marked as the user, or has one of the account's addresses, as `ownerAddressesOf` gives them.
bool isCurrentUser(const PnIdentity& identity, const std::vector<std::string>& ownerAddresses);

/// Looks again whether the attachment's file is there.
void updateCacheState(PnObject& attachment);

template<class T>
Ref<T> makeIdentity(const std::optional<std::string>& name, auto setAddress, const auto& address)
{
    auto identity = make<T>();
    identity->setName(name);
    (*identity.*setAddress)(address);
    return identity;
}

}
