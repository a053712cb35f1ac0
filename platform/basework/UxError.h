#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dayloom {

/// What else an error carries, by key. Values may be of any type, such as `UxData` or another `UxError`.
using UxErrorUserInfo = std::map<std::string, std::any, std::less<>>;

/// Under this key an error holds the error that caused it.
inline constexpr std::string_view UxUnderlyingErrorKey = "UxUnderlyingErrorKey";
/// Under this key an error of a secure connection holds the server's trust that failed.
inline constexpr std::string_view UxURLErrorFailingURLPeerTrustErrorKey = "UxURLErrorFailingURLPeerTrustErrorKey";

/// Why an operation failed.
struct UxError {
    std::string domain;
    int code = 0;
    /// A sentence for the user.
    std::string localizedDescription;
    /// Shared, so that errors stay cheap to copy; errors compare equal only with the same information.
    std::shared_ptr<const UxErrorUserInfo> userInfo;

    bool operator==(const UxError&) const = default;

    /// The value under the key when it is of that type; null otherwise.
    template<class T>
    const T* userInfoValue(std::string_view key) const
    {
        if (!userInfo)
            return nullptr;
        const auto found = userInfo->find(key);
        return found == userInfo->end() ? nullptr : std::any_cast<T>(&found->second);
    }
};

}
