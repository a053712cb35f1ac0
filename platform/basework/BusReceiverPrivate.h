#pragma once

#include <QDBusMessage>
#include <QObject>
#include <functional>

namespace dayloom {

/// Qt hands D-Bus signals only to slots that it can find by name; this one passes them on to a function.
class BusReceiver : public QObject {
    Q_OBJECT

public:
    explicit BusReceiver(std::function<void(const QDBusMessage&)> handler)
        : _handler(std::move(handler))
    {
    }

public Q_SLOTS:
    void receive(const QDBusMessage& message) { _handler(message); }

private:
    std::function<void(const QDBusMessage&)> _handler;
};

}
