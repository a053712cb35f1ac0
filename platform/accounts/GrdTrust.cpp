/*
 * Reads, checks and serialises the certificate chains of servers. The cryptographic work is left
 * to the network module, which `network` loads once and the other functions ask for. A chain is
 * read in full into a `GrdTrust`, whose `evaluate` sends the raw certificates back to the module
 * and turns its findings into sentences. Serialising keeps just the host name and the raw
 * certificates, so deserialising goes through `trustWithCertificates` again and derives the
 * summaries, dates and digests anew.
 */
#include "accounts/GrdTrust.h"

#include "basework/UxFormat.h"
#include "basework/UxModule.h"
#include "basework/UxNetworkModulePrivate.h"
#include "zebcore/ZebLog.h"

#include <algorithm>

namespace dayloom {
namespace {

/// Certificates are read by the network's libraries, loaded on first use. Null where the module is missing, which
/// is logged once and, through `why`, told to the caller.
UxNetworkModule* network(std::string* why = nullptr)
{
    // Static like the module, because loading is tried just once: a later caller still gets the
    // text of that first failure.
    static std::string error;
    static UxNetworkModule* const module = [] {
        auto* loaded = UxModule::load<UxNetworkModule>("network", &error);
        if (!loaded)
            ZebLog("trust", ZebLogLevel::Error, "%@", error);
        return loaded;
    }();
    if (!module && why)
        *why = error;
    return module;
}

std::string findingText(const UxNetworkModule::Finding& finding)
{
    using Problem = UxNetworkModule::Problem;
    // Without a default case, a compiler can warn when a new problem has no sentence. `Other`
    // leaves the switch and falls back on the module's own words.
    switch (finding.problem) {
    case Problem::SelfSigned: return localizedString("The certificate is self-signed: no authority vouches for it.");
    case Problem::SelfSignedInChain:
        return localizedString("The chain ends in a self-signed certificate that this computer does not trust.");
    case Problem::Expired: return localizedString("The certificate has expired.");
    case Problem::NotYetValid: return localizedString("The certificate is not valid yet.");
    case Problem::HostNameMismatch: return localizedString("The certificate is for another host name.");
    case Problem::NotTrusted:
        return localizedString("No authority that this computer trusts has signed the certificate.");
    case Problem::Revoked: return localizedString("The certificate has been revoked.");
    case Problem::Other: break;
    }
    return finding.words;
}

UxError trustError(int code, std::string description)
{
    return UxError{std::string(GrdTrustErrorDomain), code, std::move(description)};
}

}

Ref<GrdTrust> GrdTrust::trustWithCertificates(std::string hostName, const std::vector<UxData>& chain)
{
    if (chain.empty())
        return nullptr;
    auto trust = make<GrdTrust>();
    trust->_hostName = std::move(hostName);
    auto* module = network();
    if (!module)
        return nullptr;
    // All or nothing: one unreadable certificate drops the whole trust, so a chain is never shown
    // or checked with a gap.
    for (const auto& data : chain) {
        const auto certificate = module->readCertificate(data.bytes);
        if (!certificate)
            return nullptr;
        // The values are matched by position, so their order must follow the fields of
        // `GrdCertificate`. The two dates arrive as seconds since 1970.
        trust->_certificates.push_back({data, certificate->subjectSummary, certificate->issuerSummary,
            UxDate::withTimeIntervalSince1970(double(certificate->effectiveDate)),
            UxDate::withTimeIntervalSince1970(double(certificate->expiryDate)), certificate->sha256Digest,
            certificate->isSelfSigned});
    }
    return trust;
}

std::vector<std::string> GrdTrust::evaluate() const
{
    // The reason for a missing module becomes a finding. Even an empty text would make a list of
    // one, so the result cannot pass for a check that found nothing.
    std::string why;
    auto* module = network(&why);
    // A chain that cannot be checked is no trusted chain.
    if (!module)
        return {why};
    std::vector<std::string> chain;
    for (const auto& certificate : _certificates)
        chain.push_back(certificate.data.bytes);
    std::vector<std::string> findings;
    for (const auto& finding : module->verifyChain(chain, _hostName)) {
        auto text = findingText(finding);
        // Two certificates with the same problem give the same sentence, which is kept once: two
        // expired ones yield a single line. The order of first appearance stays.
        if (std::ranges::find(findings, text) == findings.end())
            findings.push_back(std::move(text));
    }
    return findings;
}

UxData GrdTrustSerialize(const std::string& hostName, const std::vector<UxData>& chain)
{
    // An array keeps the order of the chain, which has to come back leaf first.
    UxPropertyList::Array certificates(chain.begin(), chain.end());
    const UxPropertyList form(UxPropertyList::Dictionary{{"host", hostName}, {"chain", std::move(certificates)}});
    return UxData{form.serialized()};
}

Ref<GrdTrust> GrdTrustDeserialize(const UxData& data, UxError* error)
{
    const auto fail = [&](int code, std::string description) -> Ref<GrdTrust> {
        // The caller may pass null when it needs no reason; the result is null either way.
        if (error)
            *error = trustError(code, std::move(description));
        return nullptr;
    };
    const auto form = UxPropertyList::withSerialized(data.bytes);
    const auto host = form["host"].string();
    const auto entries = form["chain"].array();
    // The codes follow the steps: 1 for the form as a whole, 2 for an entry that holds no data, 3
    // for a chain from which no trust could be made.
    if (!host || entries.empty())
        return fail(1, "The trust is empty or not in its serialised form.");
    std::vector<UxData> chain;
    for (const auto& entry : entries) {
        const auto certificate = entry.data();
        if (!certificate)
            return fail(2, "The trust holds an entry that is no certificate.");
        chain.push_back(*certificate);
    }
    auto trust = GrdTrust::trustWithCertificates(*host, chain);
    // Null also comes back when the network module is missing, so code 3 covers that case too.
    return trust ? trust : fail(3, "A certificate of the trust cannot be read.");
}

std::vector<UxData> GrdCertificatesFromPEM(std::string_view pem)
{
    std::vector<UxData> chain;
    // Without the module the result is empty, just as for a text that holds no certificate.
    if (auto* module = network()) {
        for (auto& certificate : module->certificatesFromPEM(std::string(pem)))
            chain.push_back({std::move(certificate)});
    }
    return chain;
}

}
