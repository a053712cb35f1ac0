#pragma once

#include "accounts/TzKeyring.h"

#include <string>

namespace dayloom {

/// What the keyring module offers: an account's password in the Secret Service's default collection, under the
/// account's identifier. Each call blocks until the keyring answers or `timeout` seconds pass, so none may be made
/// on the main thread. Only standard types cross it, since the module links libsecret and nothing of ours.
class TzKeyringModule {
public:
    static constexpr int interfaceVersion = 1;

    virtual TzKeyringStatus store(
        const std::string& account, const std::string& label, const std::string& password, double timeout) = 0;
    virtual TzKeyringStatus lookup(const std::string& account, std::string& password, double timeout) = 0;
    virtual TzKeyringStatus remove(const std::string& account, double timeout) = 0;

protected:
    ~TzKeyringModule() = default;
};

}
