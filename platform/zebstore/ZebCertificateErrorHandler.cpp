/*
 * Records and looks up trust decisions as pairs of a host and the SHA-256 digest of its leaf
 * certificate, in a table of the user's database. Both methods compute the digest with the same
 * function, so a lookup matches only the same certificate bytes.
 */
#include "zebstore/ZebCertificateErrorHandler.h"

#include "zebcore/ZebLog.h"
#include "zebstore/ZebPersistencePrivate.h"

#include <QCryptographicHash>

namespace dayloom {
namespace {

std::string digestOf(const UxData& certificate)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(certificate.bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}

bool ZebCertificateErrorHandler::handleAcceptedCertificatesByHostname(const ZebCertificatesByHostname& certificates)
{
    const auto context = ZebPersistence::managedObjectContextForUser();
    bool didRecordAll = true;
    for (const auto& [host, chain] : certificates) {
        // An entry without a host or leaf is passed over and does not count as a failure.
        if (host.empty() || chain.empty() || chain.front().bytes.empty())
            continue;
        const auto digest = digestOf(chain.front());
        const bool didRecord = context->withDatabase([&](ZebManagedObjectContext::Database* database) {
            return database->run(
                "INSERT OR REPLACE INTO trusted_certificates (host, digest) VALUES (?, ?)", {host, digest});
        });
        // A failed write is logged and makes the final answer false, but the remaining hosts are
        // still recorded.
        if (!didRecord)
            ZebLog("com.vorlent.calendar.persistence", ZebLogLevel::Error, "Cannot record the trust for %@", host);
        didRecordAll = didRecordAll && didRecord;
    }
    return didRecordAll;
}

bool ZebCertificateErrorHandler::isCertificateTrustedForHost(const UxData& certificate, const std::string& host)
{
    bool isTrusted = false;
    ZebPersistence::managedObjectContextForUser()->withDatabase([&](ZebManagedObjectContext::Database* database) {
        // The handler runs only for a matching row, so no match leaves the answer at false.
        database->run("SELECT 1 FROM trusted_certificates WHERE host = ? AND digest = ?", {host, digestOf(certificate)},
            [&](sqlite3_stmt*) { isTrusted = true; });
    });
    return isTrusted;
}

}
