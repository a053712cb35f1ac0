#pragma once

#include "basework/dates/UxDate.h"

#include <optional>
#include <string>

namespace dayloom {

class TzAccount;

/// How a request to the desktop's keyring ended.
enum class TzKeyringStatus {
    Done,
    /// No keyring answers on the session bus.
    NoService,
    /// The keyring is locked, and the user dismissed its prompt to unlock it.
    Dismissed,
    /// The keyring holds no password for the account.
    NotFound,
    /// The keyring did not answer in time.
    TimedOut,
    Failed,
};

/// The passwords of accounts, in the default collection of the desktop's keyring through the Secret Service. A
/// locked collection raises the desktop's own prompt to unlock it. Each call blocks until the keyring answers or the
/// time-out passes, so none may be made on the main thread.
class TzKeyring {
public:
    static TzKeyringStatus storePassword(const TzAccount& account, const std::string& password);
    static TzKeyringStatus lookupPassword(const TzAccount& account, std::string& password);
    static TzKeyringStatus deletePassword(const TzAccount& account);

    /// How long a call waits for the keyring, on the system's clock; the user's answer to a prompt counts.
    static UxTimeInterval timeout();
    static void setTimeout(UxTimeInterval seconds);
};

/// A sentence for the user, such as "The keyring is locked."; empty for `Done`.
std::string TzKeyringStatusDescription(TzKeyringStatus status);

}
