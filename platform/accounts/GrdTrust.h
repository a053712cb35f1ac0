#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"
#include "basework/UxPropertyList.h"
#include "basework/dates/UxDate.h"

namespace dayloom {

/// The domain of the errors of reading a trust.
inline constexpr std::string_view GrdTrustErrorDomain = "com.vorlent.trust";

/// One certificate of a server's chain, as the user is shown it.
struct GrdCertificate {
    /// The certificate itself, in DER.
    UxData data;
    std::string subjectSummary;
    std::string issuerSummary;
    UxDate notValidBefore;
    UxDate notValidAfter;
    /// The SHA-256 digest, as pairs of hexadecimal digits separated by spaces.
    std::string sha256Fingerprint;
    bool isSelfSigned = false;
};

/// A server's certificate chain and the host name that it was presented for, ready to be checked.
class GrdTrust : public UxObject {
public:
    /// None when the chain is empty or any certificate cannot be read.
    static Ref<GrdTrust> trustWithCertificates(std::string hostName, const std::vector<UxData>& chain);

    const std::string& hostName() const { return _hostName; }
    /// Leaf first.
    const std::vector<GrdCertificate>& certificates() const { return _certificates; }

    /// What checking the chain against the system's authorities and the host name found, as sentences for the user;
    /// empty when the server is trusted. Validity is checked against the system's clock.
    std::vector<std::string> evaluate() const;

private:
    std::string _hostName;
    std::vector<GrdCertificate> _certificates;
};

/// The serialised form that travels in errors: the host name and the chain in DER.
UxData GrdTrustSerialize(const std::string& hostName, const std::vector<UxData>& chain);
/// Rebuilds the trust; none with an error for data that is empty, cut off or not a trust.
Ref<GrdTrust> GrdTrustDeserialize(const UxData& data, UxError* error);

/// The certificates of a PEM text, in DER, in their order; empty when it holds none.
std::vector<UxData> GrdCertificatesFromPEM(std::string_view pem);

}
