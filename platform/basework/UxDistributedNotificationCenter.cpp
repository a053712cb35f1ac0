/*
 * Joins a list of observers within the process to a D-Bus connection. A post goes two ways: over
 * the main queue to this process's observers, and over the link's serial queue to the bus as a
 * signal. Signals from other processes come in through the receiver and reach the same observers,
 * while the process's own are dropped there. The connection must be queued before any send or
 * round trip, so addObserver, flush and post call connectOnce first.
 */
#include "basework/UxDistributedNotificationCenter.h"

#include "basework/BusReceiverPrivate.h"
#include "basework/UxPropertyList.h"
#include "basework/UxQueue.h"
#include "basework/UxURL.h"
#include "basework/UxUUID.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <mutex>

namespace dayloom {
namespace {

constexpr QLatin1StringView signalPath("/com/vorlent/Dayloom");
constexpr QLatin1StringView signalInterface("com.vorlent.Dayloom.Notifications");
/// Its arguments are the notification's name, its user information as a JSON object and its object as a JSON array
/// that holds the object's text, or nothing for none.
constexpr QLatin1StringView signalName("Posted");

}

/// Found here, because the D-Bus library would start a bus of its own where there is none.
std::string UxDesktopBusAddress()
{
    // The variable wins over the socket whenever it is set, and "disabled:" becomes the empty
    // address that means no bus.
    if (const auto address = qgetenv("DBUS_SESSION_BUS_ADDRESS"); !address.isEmpty())
        return address == "disabled:" ? "" : address.toStdString();
    // D-Bus addresses use characters such as commas and semicolons as separators, so the path is
    // percent-encoded before it goes into one.
    const auto socket = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    return QFile::exists(socket) ? "unix:path=" + addingPercentEncoding(socket.toStdString(), "/") : "";
}

// Queued blocks hold the link too, so it can outlive its centre and a signal posted just before
// the centre's end is still sent.
struct UxDistributedNotificationCenter::Link : std::enable_shared_from_this<Link> {
    ~Link()
    {
        if (!receiver)
            return;
        // The last reference may go on the queue's thread, while the receiver lives on the
        // application's, so its own event loop has to delete it.
        receiver->deleteLater();
        QDBusConnection::disconnectFromBus(connectionName);
    }

    void connectOnce()
    {
        // Only queues the work, so the caller does not wait. As the queue is serial, sends queued
        // after this find the connection already tried.
        if (!address.empty())
            std::call_once(didConnect, [&] { queue.async([self = shared_from_this()] { self->connect(); }); });
    }

    void connect()
    {
        // The receiver needs the application's thread, so the application object must exist by the
        // first use; connectOnce does not run this again.
        const auto* application = QCoreApplication::instance();
        if (!application)
            return;
        auto bus = QDBusConnection::connectToBus(QString::fromStdString(address), connectionName);
        // The link is held weakly, since the receiver belongs to it and a strong reference would
        // keep both alive. The bus also returns this connection's own signals, which post has
        // already delivered, so they are told by the sender's unique name and skipped.
        receiver = new BusReceiver([link = weak_from_this(), ownName = bus.baseService()](const QDBusMessage& message) {
            if (const auto self = link.lock(); self && message.service() != ownName)
                self->receive(message.arguments());
        });
        // Qt lets an object be moved only from the thread it lives in, so this happens here, on
        // the queue. From then on the slot runs on the application's thread.
        receiver->moveToThread(application->thread());
        bus.connect({}, signalPath, signalInterface, signalName, "sss", receiver, SLOT(receive(QDBusMessage)));
        // Once the bus has applied the match rule that the line above sent, the centre hears whatever is posted.
        roundTrip();
    }

    /// The bus handles a connection's messages in order, so once it answers, it has handled all sent before.
    void roundTrip() const
    {
        // The call blocks the queue until the reply comes; what it says does not matter.
        QDBusConnection(connectionName)
            .call(QDBusMessage::createMethodCall(
                "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
    }

    void send(const std::string& name, const std::map<std::string, std::string>& userInfo,
        const std::optional<std::string>& object) const
    {
        const UxPropertyList list(UxPropertyList::Dictionary(userInfo.begin(), userInfo.end()));
        // An array can tell no object, [], from an empty text, [""], which a plain string argument
        // could not.
        const auto objectForm = UxPropertyList(object ? UxPropertyList::Array{*object} : UxPropertyList::Array());
        auto message = QDBusMessage::createSignal(signalPath, signalInterface, signalName);
        QDBusConnection(connectionName)
            .send(message << QString::fromStdString(name) << QString::fromStdString(list.serialized())
                          << QString::fromStdString(objectForm.serialized()));
    }

    void receive(const QVariantList& arguments)
    {
        // QVariantList::value gives an empty variant beyond the end, so a signal with too few
        // arguments yields empty strings here.
        const auto name = arguments.value(0).toString().toStdString();
        UxNotification notification{name};
        const auto list = UxPropertyList::withSerialized(arguments.value(1).toString().toStdString());
        for (const auto& [key, value] : list.dictionary())
            notification.userInfo[key] = value.string().value_or("");
        const auto object = UxPropertyList::withSerialized(arguments.value(2).toString().toStdString()).array();
        if (!object.empty())
            notification.objectString = object.front().string();
        observers.post(notification);
    }

    std::string address;
    // Qt hands back the existing connection for a name in use, so each link needs a name of its
    // own.
    const QString connectionName = QString::fromStdString(UxUUIDString());
    /// All that touches the bus runs here, in order.
    UxQueue queue = UxQueue::serial();
    std::once_flag didConnect;
    // Null until connect has run, which the destructor takes to mean that there is nothing to
    // close.
    BusReceiver* receiver = nullptr;
    UxNotificationCenter observers;
};

UxDistributedNotificationCenter::UxDistributedNotificationCenter(std::string busAddress)
    : _link(std::make_shared<Link>())
{
    _link->address = std::move(busAddress);
}

UxDistributedNotificationCenter::~UxDistributedNotificationCenter() = default;

UxDistributedNotificationCenter& UxDistributedNotificationCenter::defaultCenter()
{
    // Never destroyed, so code that still posts while the process ends finds a live centre.
    static auto& center = *new UxDistributedNotificationCenter(UxDesktopBusAddress());
    return center;
}

UxHandle UxDistributedNotificationCenter::addObserver(UxNotificationName name, UxNotificationCenter::Observer observer)
{
    _link->connectOnce();
    return _link->observers.addObserver(name, nullptr, std::move(observer));
}

void UxDistributedNotificationCenter::flush()
{
    if (_link->address.empty())
        return;
    _link->connectOnce();
    // Joins the end of the serial queue, so the connection and the sends queued before it have run
    // when the round trip starts.
    _link->queue.sync([link = _link] { link->roundTrip(); });
}

void UxDistributedNotificationCenter::post(UxNotificationName name, const std::map<std::string, std::string>& userInfo,
    const std::optional<std::string>& object)
{
    // The blocks run after this call has returned, so they hold copies of the name, the
    // information and the object.
    UxQueue::main().async([link = _link, name = std::string(name), userInfo, object] {
        link->observers.post({name, nullptr, userInfo, object});
    });
    if (_link->address.empty())
        return;
    _link->connectOnce();
    _link->queue.async(
        [link = _link, name = std::string(name), userInfo, object] { link->send(name, userInfo, object); });
}

}
