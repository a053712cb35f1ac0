#pragma once

#include "basework/UxError.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dayloom {

/// One GET from a service that the user names. The service's address comes from a setting and the rest from the
/// caller: the path is added to the address's own, and every query value is escaped, whatever it holds.
struct TpServiceQuery {
    std::string serviceURL;
    std::string path;
    std::vector<std::pair<std::string, std::string>> items;
    /// The most that is waited for the whole answer, and the most bytes that are read.
    double timeout = 10;
    std::size_t largestAnswer = 256 * 1024;
    /// Extra headers, such as the languages wanted.
    std::vector<std::pair<std::string, std::string>> headers;
};

/// The domain of the errors of a service's answers.
inline constexpr std::string_view TpServiceErrorDomain = "TpServiceErrorDomain";
enum class TpServiceErrorCode { NoService = 1, Failed = 2, TooLarge = 3 };

/// Asks the service, from any thread; answers once, on the main queue, with the body of a successful answer. An
/// address that is not http or https, a failure, a silence longer than the time-out and a body larger than the cap
/// are errors, and so is a query with no service at all: nothing is asked then.
void TpFetchFromService(
    const TpServiceQuery& query, std::function<void(std::optional<std::string> body, std::optional<UxError>)> answer);

}
