#pragma once

#include "basework/UxPropertyList.h"

#include <map>
#include <vector>

namespace dayloom {

/// Certificates in DER, by the host name that presented them, leaf first.
using ZebCertificatesByHostname = std::map<std::string, std::vector<UxData>>;

/// Remembers the certificates that the user chose to trust, in the user's records.
class ZebCertificateErrorHandler {
public:
    /// Trusts each host's leaf certificate for that host alone; the rest of a chain is not trusted by it. Answers
    /// whether every decision was recorded.
    static bool handleAcceptedCertificatesByHostname(const ZebCertificatesByHostname& certificates);
    /// Whether the user trusts this leaf certificate for this host.
    static bool isCertificateTrustedForHost(const UxData& certificate, const std::string& host);
};

}
