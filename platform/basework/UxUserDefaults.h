#pragma once

#include "basework/UxPropertyList.h"

namespace dayloom {

/// An application's preferences, kept as a JSON file in the user's configuration folder. Every call looks at the file,
/// so threads and processes see each other's changes at once. A damaged file reads as empty.
class UxUserDefaults {
public:
    /// Those of the host: its bundle identifier names them, else its application name.
    static UxUserDefaults standardUserDefaults();
    explicit UxUserDefaults(std::string_view domain);

    UxPropertyList objectForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const { return objectForKey(key).boolValue(); }
    std::vector<std::string> stringArrayForKey(std::string_view key) const { return objectForKey(key).strings(); }

    /// No value removes the key. Answers whether the change reached the disk.
    bool setObjectForKey(const UxPropertyList& value, std::string_view key) const;

    const std::string& filePath() const { return _filePath; }

private:
    UxPropertyList _read() const;

    std::string _filePath;
};

/// A switch among the preferences of any application; false when it is not set.
bool BfPreferencesGetAppBooleanValue(std::string_view key, std::string_view applicationIdentifier);

}
