#include "accounts/GrdTrust.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QSslError>

namespace dayloom {
namespace {

QByteArray bytesOf(const UxData& data)
{
    return QByteArray::fromStdString(data.bytes);
}

std::string summaryOf(const QSslCertificate& certificate, bool issuer)
{
    const auto read = [&](QSslCertificate::SubjectInfo info) {
        const auto values = issuer ? certificate.issuerInfo(info) : certificate.subjectInfo(info);
        return values.isEmpty() ? QString() : values.join(", ");
    };
    auto name = read(QSslCertificate::CommonName);
    if (name.isEmpty())
        name = read(QSslCertificate::Organization);
    return name.toStdString();
}

UxDate dateOf(const QDateTime& date)
{
    return UxDate::withTimeIntervalSince1970(static_cast<double>(date.toSecsSinceEpoch()));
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
    for (const auto& data : chain) {
        const QSslCertificate certificate(bytesOf(data), QSsl::Der);
        if (certificate.isNull())
            return nullptr;
        const auto digest = certificate.digest(QCryptographicHash::Sha256).toHex(' ').toUpper();
        trust->_certificates.push_back(
            {data, summaryOf(certificate, false), summaryOf(certificate, true), dateOf(certificate.effectiveDate()),
                dateOf(certificate.expiryDate()), digest.toStdString(), certificate.isSelfSigned()});
    }
    return trust;
}

std::vector<std::string> GrdTrust::evaluate() const
{
    QList<QSslCertificate> chain;
    for (const auto& certificate : _certificates)
        chain.append(QSslCertificate(bytesOf(certificate.data), QSsl::Der));
    std::vector<std::string> findings;
    for (const auto& error : QSslCertificate::verify(chain, QString::fromStdString(_hostName))) {
        auto finding = error.errorString().toStdString();
        if (std::ranges::find(findings, finding) == findings.end())
            findings.push_back(std::move(finding));
    }
    return findings;
}

UxData GrdTrustSerialize(const std::string& hostName, const std::vector<UxData>& chain)
{
    UxPropertyList::Array certificates(chain.begin(), chain.end());
    const UxPropertyList form(UxPropertyList::Dictionary{{"host", hostName}, {"chain", std::move(certificates)}});
    return UxData{form.serialized()};
}

Ref<GrdTrust> GrdTrustDeserialize(const UxData& data, UxError* error)
{
    const auto fail = [&](int code, std::string description) -> Ref<GrdTrust> {
        if (error)
            *error = trustError(code, std::move(description));
        return nullptr;
    };
    const auto form = UxPropertyList::withSerialized(data.bytes);
    const auto host = form["host"].string();
    const auto entries = form["chain"].array();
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
    return trust ? trust : fail(3, "A certificate of the trust cannot be read.");
}

std::vector<UxData> GrdCertificatesFromPEM(std::string_view pem)
{
    std::vector<UxData> chain;
    for (const auto& certificate : QSslCertificate::fromData(QByteArray(pem.data(), qsizetype(pem.size())), QSsl::Pem))
        chain.push_back({certificate.toDer().toStdString()});
    return chain;
}

}
