#include "KeyringFixture.h"

#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxSecureTextField.h"
#include "support/Surroundings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dayloom {

KeyringFixture::KeyringFixture()
{
    // The runner starts a bus for this program, with or without a keyring on it.
    if (const char* bus = std::getenv("DAYLOOM_TEST_BUS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", bus, true);
    else
        ADD_FAILURE() << "run through its runner, which starts the bus";
    ZebAccountsProvider::setDefaultProvider(
        make<ZebAccountsProvider>(std::filesystem::path(UxConfigurationFolder()) / "Accounts.json"));
    TzSetAuthenticator(server);
}

// Provider and authenticator are set for the whole process, so both are cleared before the next
// test.
KeyringFixture::~KeyringFixture()
{
    TzSetAuthenticator(nullptr);
    ZebAccountsProvider::setDefaultProvider(nullptr);
}

Ref<TzAccount> KeyringFixture::addAccount(std::string identifier, std::string description)
{
    auto account = make<TzAccount>(std::move(identifier), std::move(description), "ada", "calendar.example.org");
    // The call must return something that tests as false; anything else is reported as a failed
    // add.
    EXPECT_FALSE(ZebAccountsProvider::defaultProvider()->addAccount(account));
    return account;
}

void KeyringFixture::typePasswordAndSave(
    const Ref<TzUICredentialPromptViewController>& prompt, std::string_view password)
{
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(prompt && prompt->panel());
    user.click(prompt->passwordField());
    user.type(password);
    user.click(prompt->saveButton());
    // Either the panel closes or a message appears; the wait ends with whichever comes first, or
    // after 20 seconds.
    UxRunLoop::runUntil([&] { return !prompt->panel() || !prompt->message().empty(); }, 20);
    EXPECT_GT(server->questions, 0);
}

bool KeyringFixture::someFileHolds(std::string_view text) const
{
    // The search starts at the parent of the scratch folder, so it also covers that folder's
    // neighbours, and takes in the keyring's home if one is given.
    std::vector<std::filesystem::path> roots{scratchFolder().parent_path()};
    if (const char* home = std::getenv("DAYLOOM_TEST_KEYRING_HOME"))
        roots.emplace_back(home);
    for (const auto& root : roots) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 root, std::filesystem::directory_options::skip_permission_denied)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream contents;
            // An empty file adds nothing to the stream and simply does not match.
            contents << file.rdbuf();
            // Only the exact bytes count; a text stored in another encoding is not found.
            if (contents.str().find(text) != std::string::npos)
                return true;
        }
    }
    return false;
}

bool KeyringFixture::lockKeyring() const
{
    auto call = QDBusMessage::createMethodCall(
        "org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Lock");
    // The method expects a list of object paths, so the one path is wrapped in a QList of that
    // type; a plain string would carry another signature.
    call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/aliases/default")});
    // True means that the service replied without an error; what the reply contains is not looked
    // at.
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

}
