/*
 * Turns a query into a single GET and reduces the outcome to either a body or a service error. The
 * address is built and checked first, and one that cannot be used ends the call before any request
 * is made. No state is kept between calls, so each stands alone.
 */
#include "places/TpServiceFetch.h"

#include "basework/UxQueue.h"
#include "basework/UxURLSession.h"

#include <QUrl>
#include <QUrlQuery>

namespace dayloom {
namespace {

UxError serviceError(TpServiceErrorCode code, std::string why)
{
    return {std::string(TpServiceErrorDomain), int(code), std::move(why)};
}

std::optional<QUrl> urlFor(const TpServiceQuery& query)
{
    // Strict parsing makes a malformed address invalid instead of quietly repairing it.
    QUrl url(QString::fromStdString(query.serviceURL), QUrl::StrictMode);
    if (query.serviceURL.empty() || !url.isValid() || (url.scheme() != "http" && url.scheme() != "https")
        || url.host().isEmpty())
        return std::nullopt;
    // One trailing slash is dropped so that "/api/" and "/search" join as "/api/search"; the
    // query's path must bring its own leading slash.
    if (!query.path.empty()) {
        const auto path = url.path().endsWith('/') ? url.path().chopped(1) : url.path();
        url.setPath(path + QString::fromStdString(query.path));
    }
    if (!query.items.empty()) {
        // Starts from the address's own query, so parameters set there survive beside the added
        // ones.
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
        // Queued even though the failure is already known, so that the answer does not run inside
        // the caller's own call.
        UxQueue::main().async([answer = std::move(answer)] {
            answer(std::nullopt, serviceError(TpServiceErrorCode::NoService, "No service is set."));
        });
        return;
    }
    const UxURLRequest request{.url = url->toString(QUrl::FullyEncoded).toStdString(),
        .headerFields = query.headers,
        .timeout = query.timeout,
        .largestAnswer = query.largestAnswer};
    UxURLSession::get(request, [answer = std::move(answer)](UxURLResponse response) {
        using enum UxURLErrorCode;
        // Tested before the general case, which would otherwise report an oversized body as
        // Failed. Any status but 200, even 204, counts as a failure.
        if (response.error && response.error->code == int(DataLengthExceedsMaximum))
            answer(std::nullopt, serviceError(TpServiceErrorCode::TooLarge, "The service's answer is too large."));
        else if (response.error || response.statusCode != 200)
            answer(std::nullopt, serviceError(TpServiceErrorCode::Failed, "The service did not answer."));
        else
            answer(std::move(response.body), std::nullopt);
    });
}

}
