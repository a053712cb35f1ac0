#include "places/TpServiceFetch.h"

#include "basework/UxQueue.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <algorithm>

namespace dayloom {
namespace {

QNetworkAccessManager& network()
{
    static auto& manager = *new QNetworkAccessManager;
    return manager;
}

UxError serviceError(TpServiceErrorCode code, std::string why)
{
    return {std::string(TpServiceErrorDomain), int(code), std::move(why)};
}

std::optional<QUrl> urlFor(const TpServiceQuery& query)
{
    QUrl url(QString::fromStdString(query.serviceURL), QUrl::StrictMode);
    if (query.serviceURL.empty() || !url.isValid() || (url.scheme() != "http" && url.scheme() != "https")
        || url.host().isEmpty())
        return std::nullopt;
    if (!query.path.empty()) {
        const auto path = url.path().endsWith('/') ? url.path().chopped(1) : url.path();
        url.setPath(path + QString::fromStdString(query.path));
    }
    if (!query.items.empty()) {
        QUrlQuery items(url);
        for (const auto& [name, value] : query.items) {
            // Escaped whole, so that no value can end itself or begin another.
            items.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(name))),
                QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(value))));
        }
        url.setQuery(items.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return url;
}

}

void TpFetchFromService(
    const TpServiceQuery& query, std::function<void(std::optional<std::string> body, std::optional<UxError>)> answer)
{
    const auto url = urlFor(query);
    if (!url) {
        UxQueue::main().async([answer = std::move(answer)] {
            answer(std::nullopt, serviceError(TpServiceErrorCode::NoService, "No service is set."));
        });
        return;
    }
    UxQueue::main().async([url = *url, query, answer = std::move(answer)] {
        QNetworkRequest request(url);
        request.setTransferTimeout(std::max(1, int(query.timeout * 1000)));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(3);
        for (const auto& [name, value] : query.headers)
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        auto* reply = network().get(request);
        const auto largest = qint64(query.largestAnswer);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, largest] {
            const auto length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > largest)
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, largest](qint64 received, qint64) {
            if (received > largest)
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, largest, answer] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() != QNetworkReply::NoError || status != 200) {
                const bool tooLarge = reply->error() == QNetworkReply::OperationCanceledError;
                answer(std::nullopt,
                    tooLarge ? serviceError(TpServiceErrorCode::TooLarge, "The service's answer is too large.")
                             : serviceError(TpServiceErrorCode::Failed, "The service did not answer."));
                return;
            }
            const auto body = reply->read(largest + 1);
            if (body.size() > largest) {
                answer(std::nullopt, serviceError(TpServiceErrorCode::TooLarge, "The service's answer is too large."));
                return;
            }
            answer(body.toStdString(), std::nullopt);
        });
    });
}

}
