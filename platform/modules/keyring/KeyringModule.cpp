/*
 * Keeps account passwords in the desktop keyring through libsecret and answers with a status
 * rather than an error object. Store, lookup and remove take the same path: ask the session bus
 * whether a keyring is there, start a Watchdog, make the blocking libsecret call with its
 * cancellable, and turn the resulting GError into a status. The calling thread waits throughout.
 * Callers get the one Module object from the exported function at the end, which compares
 * interface versions first.
 */
#include "accounts/TzKeyringModulePrivate.h"

#include <chrono>
#include <condition_variable>
#include <libsecret/secret.h>
#include <mutex>
#include <thread>

namespace dayloom {
namespace {

const SecretSchema* accountSchema()
{
    // SECRET_SCHEMA_NONE makes the schema's name part of every match, so under another name the
    // passwords already stored would no longer be found. The null row ends the attribute list.
    static const SecretSchema schema = {"com.vorlent.calendar.AccountPassword", SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &schema;
}

/// Cancels the call when the keyring has not answered in time.
class Watchdog {
public:
    explicit Watchdog(double timeout)
        : _cancellable(g_cancellable_new())
        , _thread([this, timeout] {
            std::unique_lock lock(_mutex);
            const auto limit = std::chrono::duration<double>(timeout);
            if (!_isDone.wait_for(lock, limit, [this] { return _hasEnded; })) {
                // Set under the lock before the cancel, so that a call which returns because of it
                // already finds didExpire() true.
                _didExpire = true;
                g_cancellable_cancel(_cancellable);
            }
        })
    {
    }

    ~Watchdog()
    {
        {
            const std::lock_guard lock(_mutex);
            _hasEnded = true;
        }
        _isDone.notify_all();
        // The thread may still use the cancellable, so it must have ended before the reference is
        // dropped.
        _thread.join();
        g_object_unref(_cancellable);
    }

    GCancellable* cancellable() const { return _cancellable; }
    bool didExpire() const
    {
        const std::lock_guard lock(_mutex);
        return _didExpire;
    }

private:
    GCancellable* _cancellable;
    mutable std::mutex _mutex;
    std::condition_variable _isDone;
    bool _hasEnded = false;
    bool _didExpire = false;
    // Declared last: members are initialised in this order, and the thread uses the others as soon
    // as it starts.
    std::thread _thread;
};

// Takes over the error and frees it, so the caller must not use it afterwards. No error means
// Done, even if the time ran out just as the call succeeded.
TzKeyringStatus statusOf(GError* error, const Watchdog& watchdog)
{
    if (!error)
        return TzKeyringStatus::Done;
    TzKeyringStatus status = TzKeyringStatus::Failed;
    // Asked first, because a call that the Watchdog cancels also fails with G_IO_ERROR_CANCELLED
    // and would otherwise be reported as Dismissed.
    if (watchdog.didExpire())
        status = TzKeyringStatus::TimedOut;
    else if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        status = TzKeyringStatus::Dismissed;
    else if (error->domain == G_DBUS_ERROR || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND)
        || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_FAILED))
        status = TzKeyringStatus::NoService;
    else if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED))
        status = TzKeyringStatus::Dismissed;
    else if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT))
        status = TzKeyringStatus::NotFound;
    g_error_free(error);
    return status;
}

/// Whether the session bus has a keyring on it; without one, libsecret answers as if the keyring were empty.
bool isServiceRunning()
{
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return false;
    }
    // The bus may go away with the desktop session; the process must not end with it.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    // The 5000 milliseconds are separate from the caller's timeout, whose Watchdog starts after
    // this check.
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    g_object_unref(bus);
    if (!reply) {
        g_error_free(error);
        return false;
    }
    gboolean hasOwner = FALSE;
    g_variant_get(reply, "(b)", &hasOwner);
    g_variant_unref(reply);
    return hasOwner;
}

class Module final : public TzKeyringModule {
public:
    TzKeyringStatus store(
        const std::string& account, const std::string& label, const std::string& password, double timeout) override
    {
        if (!isServiceRunning())
            return TzKeyringStatus::NoService;
        const Watchdog watchdog(timeout);
        GError* error = nullptr;
        secret_password_store_sync(accountSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(),
            watchdog.cancellable(), &error, "account", account.c_str(), nullptr);
        return statusOf(error, watchdog);
    }

    TzKeyringStatus lookup(const std::string& account, std::string& password, double timeout) override
    {
        if (!isServiceRunning())
            return TzKeyringStatus::NoService;
        const Watchdog watchdog(timeout);
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(
            accountSchema(), watchdog.cancellable(), &error, "account", account.c_str(), nullptr);
        const auto status = statusOf(error, watchdog);
        if (status != TzKeyringStatus::Done)
            return status;
        // Without an error, a null secret means that nothing matched; password is left as it was.
        if (!secret)
            return TzKeyringStatus::NotFound;
        password = secret;
        secret_password_free(secret);
        return TzKeyringStatus::Done;
    }

    TzKeyringStatus remove(const std::string& account, double timeout) override
    {
        if (!isServiceRunning())
            return TzKeyringStatus::NoService;
        const Watchdog watchdog(timeout);
        GError* error = nullptr;
        const bool didDelete = secret_password_clear_sync(
            accountSchema(), watchdog.cancellable(), &error, "account", account.c_str(), nullptr);
        const auto status = statusOf(error, watchdog);
        // The clear call returns false both on an error and when nothing matched. Done with
        // didDelete false therefore becomes NotFound, while TimedOut passes through unchanged.
        return status == TzKeyringStatus::Done && !didDelete ? TzKeyringStatus::NotFound : status;
    }
};

}
}

extern "C" __attribute__((visibility("default"))) void* dayloom_module_interface(int interfaceVersion)
{
    static dayloom::Module module;
    // Cast to the base before it becomes void*, since the caller can only cast back to the type
    // that went in. The object is static and must not be deleted.
    return interfaceVersion == dayloom::TzKeyringModule::interfaceVersion
        ? static_cast<dayloom::TzKeyringModule*>(&module)
        : nullptr;
}
