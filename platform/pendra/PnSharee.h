/*
 * Declares a sharee as an identity with a sharing status and an access level, made by one factory
 * for each kind of contact detail.
 */
#pragma once

#include "pendra/PnIdentity.h"

namespace dayloom {

// In both enums `Unknown` is 0, so a value-initialized status or level grants and claims nothing.
enum class PnShareeStatus { Unknown = 0, Accepted = 1, Declined = 2, Pending = 3, Malformed = 4 };
enum class PnShareeAccessLevel { Unknown = 0, ViewOnly = 1, ViewAndEdit = 2 };

/// Someone a calendar is shared with. Starts with leave to view and edit.
class PnSharee : public PnIdentity {
public:
    PnSharee();
    static Ref<PnSharee> shareeWithNameURL(const std::optional<std::string>& name, const std::optional<UxURL>& url);
    static Ref<PnSharee> shareeWithNameEmailAddress(
        const std::optional<std::string>& name, const std::optional<std::string>& address);
    static Ref<PnSharee> shareeWithNamePhoneNumber(
        const std::optional<std::string>& name, const std::optional<std::string>& number);

    PnShareeStatus shareeStatus() const;
    void setShareeStatus(PnShareeStatus status);
    PnShareeAccessLevel shareeAccessLevel() const;
    void setShareeAccessLevel(PnShareeAccessLevel level);
};

}
