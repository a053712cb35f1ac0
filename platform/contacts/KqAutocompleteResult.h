#pragma once

#include "contacts/KqResult.h"

namespace dayloom {

enum class KqAutocompleteResultType { Contact = 0, Group = 1, Resource = 3 };
enum class KqAddressType { None = 0, Email = 1, Phone = 2 };

/// One address of a completion result and its kind. A plain value record.
struct KqAutocompleteResultValue {
    std::string address;
    KqAddressType addressType = KqAddressType::None;

    bool operator==(const KqAutocompleteResultValue&) const = default;
};

/// One way of completing a typed name: someone with one of their addresses, or a group. It never changes.
class KqAutocompleteResult : public UxObject, public KqComparableResult {
public:
    /// The identifier is the address book's for the contact the result came from, if any.
    void init(std::string displayName, KqAutocompleteResultValue value,
        KqAutocompleteResultType type = KqAutocompleteResultType::Contact, std::string identifier = {});
    /// A group.
    void init(std::string displayName, std::vector<Ref<KqAutocompleteResult>> members);

    const std::string& displayName() const { return _displayName; }
    /// A group has no address.
    const KqAutocompleteResultValue& value() const { return _value; }
    KqAutocompleteResultType resultType() const { return _type; }
    /// Empty unless the result came from a contact.
    const std::string& identifier() const { return _identifier; }
    const std::vector<Ref<KqAutocompleteResult>>& members() const { return _members; }

    /// Compares name, address and type.
    bool isEqual(const Ref<KqAutocompleteResult>& other) const;
    bool isEqualToResult(const UxObject& other) const override;

private:
    std::string _displayName;
    KqAutocompleteResultValue _value;
    KqAutocompleteResultType _type = KqAutocompleteResultType::Contact;
    std::vector<Ref<KqAutocompleteResult>> _members;
    std::string _identifier;
};

/// Writes a result as the text that stands for it in a field.
struct KqAutocompleteResultFormatter {
    bool includesAddress = true;

    /// "Ann Lee <ann@example.org>", or "Ann Lee" without the address. Whichever of the two is missing is left out.
    std::string stringForResult(const KqAutocompleteResult& result) const;
};

}
