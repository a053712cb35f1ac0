#include "Outcomes.h"
#include "accounts/GrdTrust.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace dayloom;
using fuzz::mark;
using fuzz::require;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

// The first byte chooses the form: a trust as it travels in an error, a PEM text, or one certificate in DER.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto form = data[0] % 3;
    Ref<GrdTrust> trust;
    if (form == 0) {
        UxError error;
        trust = GrdTrustDeserialize(UxData{bytes}, &error);
        require(trust || !error.localizedDescription.empty());
    } else if (form == 1) {
        const auto chain = GrdCertificatesFromPEM(bytes);
        mark(0, chain.size());
        trust = GrdTrust::trustWithCertificates("www.example.org", chain);
        require(chain.empty() || trust);
    } else {
        trust = GrdTrust::trustWithCertificates("www.example.org", {UxData{bytes}});
    }
    mark(1 + form, trust ? 1 + trust->certificates().size() : 0);
    if (!trust)
        return 0;
    for (const auto& certificate : trust->certificates()) {
        require(!certificate.sha256Fingerprint.empty());
        mark(4, certificate.subjectSummary.size() / 8);
        mark(5, certificate.isSelfSigned);
    }
    // What travels in an error reads back as the same chain.
    const auto again = GrdTrustDeserialize(GrdTrustSerialize(trust->hostName(),
                                               [&] {
                                                   std::vector<UxData> chain;
                                                   for (const auto& certificate : trust->certificates())
                                                       chain.push_back(certificate.data);
                                                   return chain;
                                               }()),
        nullptr);
    // Checking the chain is left out: it is the TLS library's work, and reading the system's authorities for each
    // input would leave the engine a few inputs a second.
    require(again && again->certificates().size() == trust->certificates().size());
    return 0;
}
