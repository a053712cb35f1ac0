#include "SampleData.h"
#include "SamplePeople.h"
#include "Scene.h"
#include "basework/UxClock.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxFiles.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/dates/UxLocale.h"
#include "basework/dates/UxTimeZone.h"
#include "host/HostPanels.h"
#include "host/HostWindow.h"
#include "paneforge/controls/UxControl.h"
#include "paneforge/qt/UxOffscreen.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "paneforge/windows/UxWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dayloom;
using namespace dayloom::demo;

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "dayloom-demo: %s\n", qPrintable(message));
    std::_Exit(EXIT_FAILURE);
}

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription("The sample host of Dayloom.");
    parser.addOptions({
        {{"h", "help"}, "Shows this text."},
        {"list-scenes", "Prints the name of each scene."},
        {"scene", "Shows one scene in place of the calendar window.", "NAME"},
        {"screenshot", "Writes the windows to a picture and exits; needs no display.", "FILE.png"},
        {"texts", "Prints the texts that the windows show, one a line, and exits; needs no display."},
        {"store", "Uses this store file.", "FILE"},
        {"now", "Sets the clock, as in 2026-06-10T09:41.", "ISO-TIME"},
        {"locale", "Uses a locale such as de_DE.", "LOCALE"},
        {"time-zone", "Uses a zone such as Europe/Paris.", "ZONE"},
        {"dark", "Uses the dark palette."},
        {"rtl", "Lays out from right to left."},
        {"scale", "Draws a screenshot with this many pixels to a point.", "FACTOR", "1"},
        {"keystrip", "Shows the touch-control strip below the key window."},
        {"shared-objects", "Prints the shared objects mapped at the first paint, one a line, and exits."},
        {"post", "Posts a notification to the desktop's programs, as another service would, and exits.",
            "NAME[=OBJECT]"},
    });
}

void applySurroundings(const QCommandLineParser& options)
{
    if (options.isSet("locale"))
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(options.value("locale").toStdString()));
    if (options.isSet("time-zone")) {
        const auto zone = UxTimeZone::withName(options.value("time-zone").toStdString());
        if (!zone)
            fail("there is no time zone " + options.value("time-zone"));
        UxTimeZone::setDefaultTimeZone(*zone);
    }
    if (options.isSet("now")) {
        auto now = QDateTime::fromString(options.value("now"), Qt::ISODate);
        if (!now.isValid())
            fail("cannot read the time " + options.value("now"));
        if (now.timeSpec() == Qt::LocalTime && options.isSet("time-zone"))
            now.setTimeZone(QTimeZone(options.value("time-zone").toUtf8()));
        UxClock::runFrom(UxDate::withTimeIntervalSince1970(static_cast<double>(now.toSecsSinceEpoch())));
    }
    QApplication::setStyle("Fusion");
    UxApplication::usePalette(options.isSet("dark") ? UxPalette::Dark : UxPalette::Light);
    UxApplication::setRightToLeft(options.isSet("rtl") || UxLocale::currentLocale().isRightToLeft());
}

/// The calendar window's store lives in the user's data folder, and is filled with a sample week when it is new.
std::string userStorePath()
{
    const auto folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Dayloom";
    QDir().mkpath(folder);
    return QDir(folder).filePath("calendar.sqlite").toStdString();
}

/// Qt keeps sockets and locks in the session's runtime folder, and warns at each start where the session names none.
/// The folder stands in for it only while it is a directory of this user's alone.
void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const auto folder = QDir::temp().filePath(QString("dayloom-runtime-%1").arg(getuid())).toLocal8Bit();
    struct stat status {};
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    if (lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid()
        || (status.st_mode & 0077) != 0)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
}

/// Each scene holds a lock on this file in its folder for as long as it runs, which the system lets go when the
/// program ends, however it ends.
constexpr const char* sceneLockName = "owner.lock";
/// A folder without the lock is still being made for so long at most.
constexpr qint64 longestFolderSetUp = 60;

/// Removes the settings folders that earlier scenes left when they were killed or stopped by a signal: those of this
/// user whose lock no program holds. A process number would tell neither a scene in another process namespace nor
/// one whose number went to another program.
void removeSettingsOfEndedScenes()
{
    const auto temporary = QDir::temp();
    for (const auto& name : temporary.entryList({"dayloom-scene-*"}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden)) {
        const auto path = temporary.filePath(name);
        struct stat status {};
        if (lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
            || status.st_uid != getuid())
            continue;
        const auto lockPath = QFile::encodeName(QDir(path).filePath(sceneLockName));
        const int lock = open(lockPath.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) {
            // A folder that never got its lock is abandoned once it is older than its setting up takes.
            if (errno == ENOENT && std::time(nullptr) - status.st_mtime > longestFolderSetUp)
                QDir(path).removeRecursively();
            continue;
        }
        if (flock(lock, LOCK_EX | LOCK_NB) == 0)
            QDir(path).removeRecursively();
        close(lock);
    }
}

/// A scene keeps its settings, data and caches in a folder of its own, which goes when the program ends, or at the
/// next scene when it is killed: what a scene sets or writes, such as the services that stand in for a forecast, the
/// sample contacts or the people it completes, never reaches the user's folders. Set before the first thread starts,
/// as the environment must be.
void keepSettingsApart()
{
    removeSettingsOfEndedScenes();
    static QTemporaryDir folder(QDir::temp().filePath(QString("dayloom-scene-%1-XXXXXX").arg(getpid())));
    if (!folder.isValid())
        fail("cannot make a folder for the scene's settings: " + folder.errorString());
    // Held, and never closed, until the program ends. The lock is made and taken under a name of its own, and only
    // then given the name that other scenes judge the folder by: a scene starting meanwhile finds no lock to take,
    // and leaves the new folder alone.
    auto madePath = QFile::encodeName(QDir(folder.path()).filePath(".owner-XXXXXX"));
    const auto lockPath = QFile::encodeName(QDir(folder.path()).filePath(sceneLockName));
    const int lock = mkostemp(madePath.data(), O_CLOEXEC);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0 || std::rename(madePath.constData(), lockPath.constData()) != 0)
        fail("cannot lock the folder for the scene's settings in " + folder.path());
    for (const auto& [variable, name] :
        {std::pair{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}}) {
        const auto path = QDir(folder.path()).filePath(name);
        if (!QDir().mkpath(path))
            fail("cannot make a folder for the scene's " + QString(name) + " in " + folder.path());
        qputenv(variable, QFile::encodeName(path));
    }
}

int postNotifications(const QStringList& notifications, int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    auto& center = UxDistributedNotificationCenter::defaultCenter();
    for (const auto& notification : notifications) {
        const auto equals = notification.indexOf('=');
        const auto object = equals < 0 ? std::nullopt : std::optional(notification.mid(equals + 1).toStdString());
        center.post(notification.left(equals).toStdString(), {}, object);
    }
    center.flush();
    return EXIT_SUCCESS;
}

/// Prints the shared objects that the process maps, one a line, and ends it.
[[noreturn]] void printSharedObjectsAndQuit()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        fail("cannot read /proc/self/maps");
    QStringList files;
    const QRegularExpression sharedObject(R"((/\S+\.so(\.[0-9.]+)?)$)");
    for (const auto& line : QString::fromLocal8Bit(maps.readAll()).split('\n')) {
        if (const auto match = sharedObject.match(line); match.hasMatch() && !files.contains(match.captured(1)))
            files.append(match.captured(1));
    }
    for (const auto& file : files)
        std::puts(qPrintable(file));
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

/// Runs its work once, right after the first paint of any window.
class AfterFirstPaint : public QObject {
public:
    void add(std::function<void()> work) { _work.push_back(std::move(work)); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !_work.empty())
            QTimer::singleShot(0, [work = std::exchange(_work, {})] {
                for (const auto& step : work)
                    step();
            });
        return false;
    }

private:
    std::vector<std::function<void()>> _work;
};

/// The title, value and placeholder of each control that shows, as a person or a screen reader meets them; the
/// scenes' own captions are left out.
void printTexts(const Ref<UxView>& view)
{
    if (!view || view->isHidden())
        return;
    if (as<UxControl>(view) && view->identifier() != "scene-caption") {
        for (const auto attribute :
            {UxAccessibilityAttribute::Title, UxAccessibilityAttribute::Value, UxAccessibilityAttribute::Placeholder}) {
            if (const auto text = view->accessibilityText(attribute); !text.empty())
                std::puts(text.c_str());
        }
    }
    for (const auto& subview : view->subviews())
        printTexts(subview);
}

/// Lets the scene's background work and animations finish first, then writes the picture or the texts. It works
/// from inside a modal run too.
void writeOutputAndQuit(const QString& screenshot, bool hasAnimated = false)
{
    // Waiting inside this task would hold up a modal run that the scene's work begins meanwhile, as a notification
    // from another process may, so each wait is a turn of its own.
    if (!UxRunLoop::isIdle()) {
        QTimer::singleShot(10, [screenshot, hasAnimated] { writeOutputAndQuit(screenshot, hasAnimated); });
        return;
    }
    if (!hasAnimated) {
        constexpr UxTimeInterval longestAnimation = 1;
        UxClock::advance(longestAnimation);
        QTimer::singleShot(0, [screenshot] { writeOutputAndQuit(screenshot, true); });
        return;
    }
    if (screenshot.isEmpty()) {
        for (const auto& window : UxApplication::windows()) {
            if (window->isVisible())
                printTexts(window->contentView());
        }
        std::fflush(stdout);
    } else if (!UxWriteScreenshot(screenshot.toStdString())) {
        fail("cannot write " + screenshot);
    }
    UxApplication::abortModal();
    QApplication::exit();
}

}

int main(int argc, char** argv)
{
    QCommandLineParser options;
    describeOptions(options);
    if (!options.parse(QStringList(argv, argv + argc)))
        fail(options.errorText());
    if (options.isSet("list-scenes")) {
        for (const auto& [name, builder] : Scene::all())
            std::puts(name.c_str());
        return EXIT_SUCCESS;
    }
    if (options.isSet("post"))
        return postNotifications(options.values("post"), argc, argv);
    const auto scene = Scene::all().find(options.value("scene").toStdString());
    if (options.isSet("scene") && scene == Scene::all().end())
        fail("there is no scene " + options.value("scene") + "; --list-scenes names them");

    // Without a display the window can still be looked at, as a picture.
    auto screenshot = options.value("screenshot");
    if (screenshot.isEmpty() && !options.isSet("help") && !options.isSet("texts")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariable("QT_QPA_PLATFORM") != "offscreen") {
        screenshot = QDir::temp().filePath("dayloom.png");
        std::fprintf(stderr, "dayloom-demo: there is no display, so the window goes to %s\n", qPrintable(screenshot));
    }
    if (options.isSet("scene"))
        keepSettingsApart();
    const bool offscreen = !screenshot.isEmpty() || options.isSet("texts");
    if (offscreen || options.isSet("help"))
        UxUseOffscreenDisplay(std::clamp(options.value("scale").toDouble(), 1.0, 4.0));
    provideRuntimeFolder();
    const QApplication application(argc, argv);
    if (options.isSet("help"))
        options.showHelp();
    applySurroundings(options);
    AfterFirstPaint afterFirstPaint;
    QApplication::instance()->installEventFilter(&afterFirstPaint);
    if (options.isSet("shared-objects"))
        afterFirstPaint.add(printSharedObjectsAndQuit);
    if (offscreen)
        UxClock::stopAt(UxClock::now());
    UxKeystripBar::shared()->setEnabled(options.isSet("keystrip"));

    const auto storePath = options.isSet("store") ? std::optional(options.value("store").toStdString()) : std::nullopt;
    const auto feedPeople = [] { feedSamplePeople(UxDataFolder() + "/dayloom-demo/contacts"); };
    Stage stage(storePath);
    Ref<HostWindow> host;
    // A host starts its services once its window shows, as the first paint must wait for none of them. Scenes and
    // pictures show the people at once.
    if (options.isSet("scene") || offscreen)
        feedPeople();
    else
        afterFirstPaint.add(feedPeople);
    if (options.isSet("scene")) {
        scene->second(stage);
    } else {
        host = make<HostWindow>(openSampleStore(storePath.value_or(userStorePath())));
        // Pictures show the calendar; the first start on a display shows what is new first.
        if (!offscreen) {
            host->panels()->showWhatsNewAtFirstStart();
            afterFirstPaint.add([host] { host->panels()->startListeningForMigration(); });
        }
        host->window()->makeKeyAndOrderFront();
    }
    if (offscreen)
        UxQueue::main().async([screenshot] { writeOutputAndQuit(screenshot); });
    return QApplication::exec();
}
