#pragma once

#include "accounts/TzAuthenticator.h"
#include "accounts/TzKeyring.h"
#include "accounts/TzUICredentialPromptViewController.h"
#include "accounts/ZebAccountsProvider.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {

/// A server that knows one password for every account.
struct Server : UxObject, TzAuthenticator {
    bool acceptsPassword(const TzAccount&, const std::string& password) override
    {
        ++questions;
        return password == "correct horse";
    }
    std::atomic<int> questions = 0;
};

/// The keyring of the test's own bus, the server, and accounts in a provider of the test's own.
class KeyringFixture : public WindowFixture {
public:
    KeyringFixture();
    ~KeyringFixture();

    Ref<TzAccount> addAccount(std::string identifier, std::string description);
    /// Types the password into the prompt and saves it; answers once the prompt has taken its answer.
    void typePasswordAndSave(const Ref<TzUICredentialPromptViewController>& prompt, std::string_view password);
    /// Whether any file of the scratch homes holds the text as it is.
    bool someFileHolds(std::string_view text) const;
    /// Locks the keyring's default collection through the Secret Service.
    bool lockKeyring() const;

    Ref<Server> server = make<Server>();
};

}
