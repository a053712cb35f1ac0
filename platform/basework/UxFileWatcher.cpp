/*
 * Shares one file system watcher among any number of watches. The returned handle owns the call,
 * and the watcher's list holds it only weakly, so ending the handle silences the call before the
 * list is tidied. The list is touched only on the main thread, which watch and the handle reach
 * through the main queue.
 */
#include "basework/UxFileWatcher.h"

#include "basework/UxQueue.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QPointer>
#include <map>
#include <vector>

namespace dayloom {
namespace {

using Call = std::function<void()>;

/// One serves the whole process, because the system allows each user only a few.
class SharedWatcher : public QFileSystemWatcher {
public:
    static SharedWatcher& instance()
    {
        // The watcher is a child of the application and is deleted with it; QPointer then turns
        // null, and a later use makes a new one.
        static QPointer<SharedWatcher> watcher;
        if (!watcher)
            watcher = new SharedWatcher;
        return *watcher;
    }

    void add(const QString& path, const std::weak_ptr<Call>& call)
    {
        _calls[path].push_back(call);
        // The path may name another file by now than when it was last added.
        removePath(path);
        // Qt ignores a path that it already watches, so without the removal this would do nothing.
        addPath(path);
    }

    void forgetEndedWatches(const QString& path)
    {
        std::erase_if(_calls[path], [](const auto& call) { return call.expired(); });
        // Several watches may share a path, so the system's watch ends only with the last of them.
        if (_calls[path].empty()) {
            _calls.erase(path);
            removePath(path);
        }
    }

    void callAll(const QString& path)
    {
        // Iterates over a copy, so that a change to the list while a call runs cannot invalidate
        // the loop.
        for (const auto& weakCall : std::vector(_calls[path])) {
            if (const auto call = weakCall.lock())
                (*call)();
        }
    }

private:
    SharedWatcher()
        : QFileSystemWatcher(QCoreApplication::instance())
    {
        connect(this, &QFileSystemWatcher::fileChanged, this, &SharedWatcher::callAll);
    }

    std::map<QString, std::vector<std::weak_ptr<Call>>> _calls;
};

}

UxHandle UxFileWatcher::watch(const std::string& path, std::function<void()> call)
{
    const auto name = QString::fromStdString(path);
    auto shared = std::make_shared<Call>(std::move(call));
    UxQueue::main().async([name, weakCall = std::weak_ptr(shared)] {
        // The handle may have ended before the main queue got here.
        if (weakCall.expired())
            return;
        SharedWatcher::instance().add(name, weakCall);
        SharedWatcher::instance().callAll(name);
    });
    return UxHandle([name, shared = std::move(shared)]() mutable {
        // Must come before the tidying, which removes only calls that have expired.
        shared.reset();
        UxQueue::main().async([name] { SharedWatcher::instance().forgetEndedWatches(name); });
    });
}

}
