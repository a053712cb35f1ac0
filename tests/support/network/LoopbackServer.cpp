/*
 * Serves HTTP over Qt's event loop. Each connection gathers bytes until the head is complete, then
 * the request line is recorded in `targets` and passed to the handler with a closure that sends
 * the reply. The closure shares only a guarded socket and a flag with the connection, so the test
 * may keep it for later.
 */
#include "support/network/LoopbackServer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace dayloom {

struct LoopbackServer::Private {
    QTcpServer server;
    Handler handler;
    std::vector<std::string> targets;
};

LoopbackServer::LoopbackServer(Handler handler)
    : _private(std::make_unique<Private>())
{
    _private->handler = std::move(handler);
    // No port is given, so the system picks a free one, which url() reports.
    _private->server.listen(QHostAddress::LocalHost);
    QObject::connect(&_private->server, &QTcpServer::newConnection, [self = _private.get()] {
        while (auto* socket = self->server.nextPendingConnection()) {
            // A request may arrive in several pieces, so the buffer outlives a single readyRead.
            const auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [self, socket, received] {
                received->append(socket->readAll());
                if (!received->contains("\r\n\r\n"))
                    return;
                // "GET /a?b=1 HTTP/1.1" gives "GET" and "/a?b=1"; value() yields an empty part
                // where one is missing.
                const auto line = received->left(received->indexOf("\r\n")).split(' ');
                received->clear();
                Request request{line.value(0).toStdString(), line.value(1).toStdString()};
                self->targets.push_back(request.target);
                // Shared, because copies of the answer function must agree on whether one of them
                // has replied.
                auto answered = std::make_shared<bool>(false);
                // Becomes null once the socket is deleted, so an answer after the client has gone
                // does nothing.
                const QPointer<QTcpSocket> guarded(socket);
                self->handler(
                    request, [guarded, answered](int status, const std::string& contentType, const std::string& body) {
                        if (!guarded || std::exchange(*answered, true))
                            return;
                        guarded->write("HTTP/1.1 " + QByteArray::number(status)
                            + " Answer\r\nContent-Type: " + QByteArray::fromStdString(contentType)
                            + "\r\nContent-Length: " + QByteArray::number(qsizetype(body.size()))
                            + "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(body));
                        // Qt sends what is still waiting to be written before it closes the
                        // connection.
                        guarded->disconnectFromHost();
                    });
            });
        }
    });
}

// Defined here because the unique_ptr needs the complete Private to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url() const
{
    return "http://127.0.0.1:" + std::to_string(_private->server.serverPort());
}

const std::vector<std::string>& LoopbackServer::targets() const
{
    return _private->targets;
}

}
