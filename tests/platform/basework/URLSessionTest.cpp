/*
 * Checks HTTP requests against servers on loopback that live in the same process and thread, so
 * the run loop has to turn both for the servers to answer and for the client to hear them. One
 * service can be told what to say between requests, the other sends without end. Most tests go
 * through a helper that waits for the answer and then looks for a second one. Failures of
 * transport come as an error with a code, while an HTTP status of any kind is an ordinary answer.
 */
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxURLSession.h"
#include "support/network/LoopbackServer.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// A service on loopback that answers with a body of its own, or never.
class Service {
public:
    std::string url() const { return _server.url() + "/answer"; }

    // These are read when a request arrives, so a test may change them between two requests.
    int statusCode = 200;
    std::string body = "hello";
    bool stalls = false;
    // Stalled requests count too, which lets a test wait until one has arrived.
    int requests() const { return int(_server.targets().size()); }

private:
    // The handler refers to the service, so the service must stay where it was built. The server
    // is declared last and thus goes first, before the fields its handler reads.
    LoopbackServer _server{[this](const LoopbackServer::Request&, const LoopbackServer::Answer& answer) {
        if (!stalls)
            answer(statusCode, "text/plain", body);
    }};
};

/// A service that begins its answer at once and never ends it, with a byte every tenth of a second.
class DrippingService {
public:
    DrippingService()
    {
        // No port is given, so the system picks a free one, and url() asks the server for it.
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            auto* socket = _server.nextPendingConnection();
            // The header promises a million bytes. At ten a second they would take more than a
            // day, so the client sees steady progress but no end.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
            // The timer belongs to the socket and stops with it, so nothing is written to a socket
            // that is gone.
            auto* drip = new QTimer(socket);
            QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            drip->start(100);
        });
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_server.serverPort()) + "/"; }

private:
    QTcpServer _server;
};

// Runs one request to its end and gives the answer, or nothing if none comes within 10 seconds.
// The task is held until then, and the callback writes to locals that outlive the waiting.
std::optional<UxURLResponse> fetch(UxURLRequest request)
{
    std::optional<UxURLResponse> answer;
    int answers = 0;
    const auto task = UxURLSession::get(std::move(request), [&](UxURLResponse response) {
        answer = std::move(response);
        ++answers;
    });
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return answer.has_value(); }, 10));
    // Another turn of the loop gives a mistaken second answer the chance to arrive and be counted.
    UxRunLoop::runUntilIdle();
    EXPECT_LE(answers, 1);
    return answer;
}

// Empty both when there is no answer and when the answer carries no error, so comparing it with a
// code fails in either case.
std::optional<int> errorCode(const std::optional<UxURLResponse>& response)
{
    if (!response || !response->error)
        return std::nullopt;
    EXPECT_EQ(response->error->domain, UxURLErrorDomain);
    return response->error->code;
}

TEST(URLSession, AnHTTPFailureIsAnAnswerWithItsStatus)
{
    Service service;
    const auto answer = fetch({.url = service.url()});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, std::nullopt);
    EXPECT_EQ(answer->statusCode, 200);
    EXPECT_EQ(answer->body, "hello");
    EXPECT_EQ(answer->contentType, "text/plain");

    service.statusCode = 404;
    service.body = "no such thing";
    const auto missing = fetch({.url = service.url()});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->error, std::nullopt);
    EXPECT_EQ(missing->statusCode, 404);
    EXPECT_EQ(missing->body, "no such thing");
}

TEST(URLSession, EachRequestIsBoundedInKindTimeAndSize)
{
    using enum UxURLErrorCode;
    // One bad request: what it is, how the service behaves, and the code expected. The answer of
    // 5000 bytes is one over its limit of 4999. For the endless answer the limit of 1,048,576 lies
    // above the promised million, so only time can end it.
    struct Case {
        const char* what;
        bool stalls;
        std::string url;
        std::size_t largestAnswer;
        UxURLErrorCode code;
    };
    Service service;
    service.body = std::string(5000, 'x');
    const DrippingService dripping;
    const Case cases[] = {
        {"a local file", false, "file:///etc/passwd", 1 << 20, UnsupportedURL},
        {"another scheme", false, "ftp://127.0.0.1/", 1 << 20, UnsupportedURL},
        {"no URL at all", false, "not a url", 1 << 20, UnsupportedURL},
        {"an answer too large", false, service.url(), 4999, DataLengthExceedsMaximum},
        {"a silent service", true, service.url(), 1 << 20, TimedOut},
        {"a service that never ends its answer", false, dripping.url(), 1 << 20, TimedOut},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        service.stalls = test.stalls;
        const auto started = std::chrono::steady_clock::now();
        // The timeout covers the whole request. Were it restarted by each byte, the dripping
        // service would hold it open.
        const auto answer = fetch({.url = test.url, .timeout = 0.5, .largestAnswer = test.largestAnswer});
        EXPECT_EQ(errorCode(answer), int(test.code));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        // What had arrived before the failure must not be handed on. The "-" makes a missing
        // answer fail here too.
        EXPECT_EQ(answer ? answer->body : "-", "");
    }
    // The two are the answer too large and the silent one. The first three cases must fail before
    // anything is sent, and the dripping service has a server of its own.
    EXPECT_EQ(service.requests(), 2) << "only URLs of http are asked";
}

TEST(URLSession, ACancelledRequestIsNeverAnsweredAndAnyThreadMayAsk)
{
    Service service;
    service.stalls = true;
    bool answered = false;
    const auto task = UxURLSession::get({.url = service.url(), .timeout = 0.3}, [&](auto) { answered = true; });
    // Waiting for the request to arrive makes sure that the cancel meets one under way.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return service.requests() == 1; }, 10));
    task->cancel();
    EXPECT_TRUE(task->isCancelled());
    // 0.6 seconds is twice the timeout, so neither an answer nor a report of the timeout may
    // follow a cancel.
    UxRunLoop::runUntil([] { return false; }, 0.6);
    EXPECT_FALSE(answered);

    service.stalls = false;
    std::atomic<bool> onMain = false;
    std::optional<std::string> body;
    UxQueue::global().async([&] {
        // The returned task is dropped at once, and the answer must still come, on the main thread
        // although another one asked.
        UxURLSession::get({.url = service.url()}, [&](UxURLResponse response) {
            onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            // The body is set last because the loop below waits for it. By then the thread has
            // been noted.
            body = response.body;
        });
    });
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return body.has_value(); }, 10));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(body, "hello");
}

}
}
