#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dayloom {

/// What the network module offers: requests to the services a user points us at, and reading certificates. Only
/// standard types cross it, since the module links Qt Network and nothing of ours.
class UxNetworkModule {
public:
    static constexpr int interfaceVersion = 2;

    struct Request {
        std::string url;
        std::vector<std::pair<std::string, std::string>> headerFields;
        int timeoutInMilliseconds = 10'000;
        long long largestAnswer = 1 << 20;
    };
    enum class Failure { None, TimedOut, TooLarge, Cancelled, Other };
    struct Response {
        int statusCode = 0;
        std::string body;
        std::string contentType;
        Failure failure = Failure::None;
        std::string failureText;
    };
    /// Sends a GET; `completion` runs exactly once, in the main thread's loop. The answer cancels the request, also
    /// after it has ended. Main thread only, the answer too.
    virtual std::function<void()> get(const Request& request, std::function<void(Response)> completion) = 0;

    struct Certificate {
        /// The common name, else the organisation.
        std::string subjectSummary;
        std::string issuerSummary;
        /// In seconds since 1970.
        long long effectiveDate = 0;
        long long expiryDate = 0;
        /// Upper-case hexadecimal pairs apart.
        std::string sha256Digest;
        bool isSelfSigned = false;
    };
    /// None where the DER data is no certificate. Any thread.
    virtual std::optional<Certificate> readCertificate(const std::string& der) = 0;
    /// What a check of a chain can find wrong, as the library tells it in its own words.
    enum class Problem {
        SelfSigned,
        SelfSignedInChain,
        Expired,
        NotYetValid,
        HostNameMismatch,
        NotTrusted,
        Revoked,
        Other
    };
    struct Finding {
        Problem problem = Problem::Other;
        /// The network library's own words, in English.
        std::string words;
    };
    /// What is wrong with the chain for the host; empty when it is trusted. Any thread.
    virtual std::vector<Finding> verifyChain(const std::vector<std::string>& der, const std::string& hostName) = 0;
    /// The DER data of each certificate in the PEM text. Any thread.
    virtual std::vector<std::string> certificatesFromPEM(const std::string& pem) = 0;

protected:
    ~UxNetworkModule() = default;
};

}
