#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dayloom {

inline constexpr const char* kWqHomeLabel = "home";
inline constexpr const char* kWqWorkLabel = "work";

/// The label in the user's language, such as "home"; a label of the card's own is answered as it is.
std::string WqCopyLocalizedPropertyOrLabel(std::string_view label);

/// The properties of a person that can have several values.
enum class WqProperty { Email, Phone, CalendarURIs };

/// The labelled values of one property.
class WqMultiValue {
public:
    struct Entry {
        /// No other value of any property has it.
        std::string identifier;
        std::string label;
        std::string value;
    };

    /// Answers the new value's identifier.
    std::string addValue(std::string value, std::string label = {});
    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<std::string> values() const;

    const std::string& primaryIdentifier() const { return _primaryIdentifier; }
    void setPrimaryIdentifier(std::string identifier) { _primaryIdentifier = std::move(identifier); }

    /// Without an identifier, the primary value, else the first.
    std::optional<std::string> valueForIdentifier(const std::optional<std::string>& identifier) const;

private:
    const Entry* _find(const std::string& identifier) const;

    std::vector<Entry> _entries;
    std::string _primaryIdentifier;
};

}
