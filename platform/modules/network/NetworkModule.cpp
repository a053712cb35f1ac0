/*
 * Fetches URLs through Qt's network stack and reads and checks certificates for a caller that uses
 * only standard C++ types. A request becomes a Transfer, which owns its reply, watches size and
 * time, calls the completion and then deletes itself. Success, failure, timeout and cancelling all
 * meet in Transfer::answer, which lets the first of them through. The certificate functions keep
 * no state and work on DER bytes, which certificatesFromPEM produces from PEM text.
 */
#include "basework/UxNetworkModulePrivate.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace dayloom {
namespace {

using Failure = UxNetworkModule::Failure;

UxNetworkModule::Problem problemOf(QSslError::SslError error)
{
    using Problem = UxNetworkModule::Problem;
    switch (error) {
    case QSslError::SelfSignedCertificate: return Problem::SelfSigned;
    case QSslError::SelfSignedCertificateInChain: return Problem::SelfSignedInChain;
    case QSslError::CertificateExpired: return Problem::Expired;
    case QSslError::CertificateNotYetValid: return Problem::NotYetValid;
    case QSslError::HostNameMismatch: return Problem::HostNameMismatch;
    // These four are different ways of not reaching a known issuer, so the caller sees them as one
    // problem.
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted: return Problem::NotTrusted;
    case QSslError::CertificateRevoked: return Problem::Revoked;
    default: return Problem::Other;
    }
}

QByteArray bytesOf(const std::string& data)
{
    return QByteArray::fromStdString(data);
}

// The common name, or the organization if there is none; empty when the certificate has neither. A
// field with several values is joined with commas.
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

/// One request in flight: it answers once, whether the reply finishes, the time runs out or the answer grows too
/// large.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, long long largestAnswer, int timeout,
        std::function<void(UxNetworkModule::Response)> completion)
        : _reply(reply)
        , _largestAnswer(largestAnswer)
        , _completion(std::move(completion))
    {
        // The reply is deleted together with the transfer, so answer() has just one object to
        // dispose of.
        reply->setParent(this);
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            // The total is -1 while the length is unknown, so then the bytes received decide. An
            // announced length over the limit fails before the body has arrived.
            if (received > _largestAnswer || total > _largestAnswer)
                fail(Failure::TooLarge, "The answer is larger than expected.");
        });
        connect(reply, &QNetworkReply::finished, this, [this] { finish(); });
        _timer.setSingleShot(true);
        connect(&_timer, &QTimer::timeout, this,
            [this] { fail(Failure::TimedOut, "The service did not answer in time."); });
        // Runs for the whole transfer; progress does not restart it.
        _timer.start(timeout);
    }

    void fail(Failure failure, std::string text) { answer({.failure = failure, .failureText = std::move(text)}); }

private:
    void finish()
    {
        const auto error = _reply->error();
        const auto status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An HTTP status that means failure is still an answer, which the caller reads.
        if (error != QNetworkReply::NoError && !status.isValid()) {
            fail(error == QNetworkReply::OperationCanceledError ? Failure::Cancelled : Failure::Other,
                _reply->errorString().toStdString());
            return;
        }
        // One byte more than allowed tells a full answer from one that is too large: with a limit
        // of 1000, a body of 1000 bytes passes, and one of 1001 or more is read as 1001 and fails.
        const auto body = _reply->read(_largestAnswer + 1);
        if (body.size() > _largestAnswer) {
            fail(Failure::TooLarge, "The answer is larger than expected.");
            return;
        }
        answer({.statusCode = status.toInt(),
            .body = body.toStdString(),
            .contentType = _reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString()});
    }

    void answer(UxNetworkModule::Response response)
    {
        if (!_completion)
            return;
        _timer.stop();
        // Taken out and cleared before the abort below, because abort emits `finished` at once and
        // leads back into this method. The explicit null is needed since a moved-from
        // std::function has no specified content.
        const auto completion = std::move(_completion);
        _completion = nullptr;
        // Abort reports through `finished` again, which now finds the transfer answered.
        if (_reply->isRunning())
            _reply->abort();
        // Deferred, because this often runs inside a signal of the reply or the timer, both of
        // which go with the transfer.
        deleteLater();
        completion(std::move(response));
    }

    QNetworkReply* _reply;
    long long _largestAnswer;
    std::function<void(UxNetworkModule::Response)> _completion;
    QTimer _timer;
};

class Module final : public UxNetworkModule {
public:
    std::function<void()> get(const Request& request, std::function<void(Response)> completion) override
    {
        QNetworkRequest query(QUrl(QString::fromStdString(request.url), QUrl::StrictMode));
        // A service may move, but not from https to http, and not without end.
        query.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        query.setMaximumRedirectsAllowed(3);
        for (const auto& [name, value] : request.headerFields)
            query.setRawHeader(bytesOf(name), bytesOf(value));
        // The QPointer becomes null once the transfer is deleted, so the returned function may be
        // called late or twice without effect. A timeout of 0 or -5 becomes 1 millisecond, as a
        // QTimer takes no negative interval.
        QPointer transfer = new Transfer(_manager().get(query), request.largestAnswer,
            std::max(1, request.timeoutInMilliseconds), std::move(completion));
        return [transfer] {
            if (transfer)
                transfer->fail(Failure::Cancelled, "The request was cancelled.");
        };
    }

    std::optional<Certificate> readCertificate(const std::string& der) override
    {
        const QSslCertificate certificate(bytesOf(der), QSsl::Der);
        if (certificate.isNull())
            return std::nullopt;
        // Subject, then issuer; both dates are seconds since the epoch. The SHA-256 digest is 32
        // bytes, written as pairs of capital hex digits with spaces between, 95 characters in all.
        return Certificate{summaryOf(certificate, false), summaryOf(certificate, true),
            certificate.effectiveDate().toSecsSinceEpoch(), certificate.expiryDate().toSecsSinceEpoch(),
            certificate.digest(QCryptographicHash::Sha256).toHex(' ').toUpper().toStdString(),
            certificate.isSelfSigned()};
    }

    std::vector<Finding> verifyChain(const std::vector<std::string>& der, const std::string& hostName) override
    {
        QList<QSslCertificate> chain;
        for (const auto& data : der)
            chain.append(QSslCertificate(bytesOf(data), QSsl::Der));
        std::vector<Finding> findings;
        // An empty host name leaves out the name check. An empty result means that Qt had nothing
        // to report.
        for (const auto& error : QSslCertificate::verify(chain, QString::fromStdString(hostName)))
            findings.push_back({problemOf(error.error()), error.errorString().toStdString()});
        return findings;
    }

    std::vector<std::string> certificatesFromPEM(const std::string& pem) override
    {
        std::vector<std::string> chain;
        for (const auto& certificate : QSslCertificate::fromData(bytesOf(pem), QSsl::Pem))
            chain.push_back(certificate.toDer().toStdString());
        return chain;
    }

private:
    /// Made on the first request, in the main thread, and kept for the life of the process.
    static QNetworkAccessManager& _manager()
    {
        // Never deleted, so that no static destructor takes it down after the Qt application
        // object has gone.
        static auto& manager = *new QNetworkAccessManager;
        return manager;
    }
};

}
}

extern "C" __attribute__((visibility("default"))) void* dayloom_module_interface(int interfaceVersion)
{
    static dayloom::Module module;
    // The caller must cast the pointer back to UxNetworkModule*, the type it had before it became
    // void*. Another version gets null.
    return interfaceVersion == dayloom::UxNetworkModule::interfaceVersion
        ? static_cast<dayloom::UxNetworkModule*>(&module)
        : nullptr;
}
