#pragma once

#include "basework/UxObject.h"

namespace dayloom {

class TzAccount;

/// The accounts service's question to a server: whether it accepts the password for the account. A host supplies it;
/// it may take long, and is asked off the main thread.
class TzAuthenticator {
public:
    virtual ~TzAuthenticator() = default;
    virtual bool acceptsPassword(const TzAccount& account, const std::string& password) = 0;
};

/// Null until a host sets one; without one no password is accepted.
Ref<TzAuthenticator> TzCurrentAuthenticator();
void TzSetAuthenticator(Ref<TzAuthenticator> authenticator);

}
