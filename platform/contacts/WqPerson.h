#pragma once

#include "contacts/WqAddress.h"
#include "contacts/WqMultiValue.h"
#include "contacts/WqRecord.h"

#include <array>

namespace dayloom {

/// Empty parts are missing.
struct WqPersonName {
    std::string first;
    std::string middle;
    std::string last;
    /// The name as its owner writes it, where the card says so.
    std::string formatted;
    std::string organization;

    bool operator==(const WqPersonName&) const = default;
};

/// A contact card.
class WqPerson : public WqRecord {
public:
    /// The people among the cards, in order; malformed data gives as many as can be made out.
    static std::vector<Ref<WqPerson>> peopleFromVCardData(std::string_view data);
    std::string vCardRepresentation() const;

    const WqPersonName& name() const { return _name; }
    void setName(WqPersonName name) { _name = std::move(name); }
    /// The name to show, on one line: the formatted one, else its parts, else the organization. May be empty.
    std::string realCompositeName() const;

    const std::string& nickname() const { return _nickname; }
    void setNickname(std::string nickname) { _nickname = std::move(nickname); }
    /// What the person does, as in "Head of Sales".
    const std::string& jobTitle() const { return _jobTitle; }
    void setJobTitle(std::string title) { _jobTitle = std::move(title); }
    /// The card stands for a company, whose name is its organization.
    bool isCompany() const { return _isCompany; }
    void setIsCompany(bool isCompany) { _isCompany = isCompany; }
    /// In the card's order; labels are in lower case, such as `kWqHomeLabel`.
    const std::vector<WqLabelledAddress>& addresses() const { return _addresses; }
    void setAddresses(std::vector<WqLabelledAddress> addresses) { _addresses = std::move(addresses); }

    const WqMultiValue& valueForProperty(WqProperty property) const;
    void setValue(WqMultiValue value, WqProperty property);
    /// Compares e-mail and calendar addresses without case, and phone numbers by what is dialled.
    std::optional<std::string> identifierOfValue(std::string_view value, WqProperty property) const;

    std::optional<std::string> cp_firstEmailAddress() const { return zs_emailWithIdentifier({}); }
    // Without an identifier these give the primary value; with that of another property's value, none.
    std::optional<std::string> zs_emailWithIdentifier(const std::optional<std::string>& identifier) const;
    std::optional<std::string> zs_phoneNumberWithIdentifier(const std::optional<std::string>& identifier) const;
    std::optional<std::string> zs_calendarURIWithIdentifier(const std::optional<std::string>& identifier) const;

private:
    WqPersonName _name;
    std::string _nickname;
    std::string _jobTitle;
    bool _isCompany = false;
    std::vector<WqLabelledAddress> _addresses;
    std::array<WqMultiValue, 3> _values;
};

}
