// A Qt application that shows an event inspector. Given a file name, it writes the window there and quits.
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "paneforge/qt/UxHostWidget.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

#include <QApplication>
#include <QDir>

using namespace dayloom;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The store is a file in the temporary directory, so a later run opens the same one if it is
    // still there.
    const auto store = PnEventStore::open(QDir::temp().filePath("dayloom-embed.sqlite").toStdString());
    const auto event = PnEvent::eventWithEventStore(store);
    event->setCalendar(store->acquireDefaultCalendarForNewEvents());
    event->setTitle("Plan the garden");
    event->setStartDate(UxDate::now());
    event->setEndDate(UxDate::now() + 3600);

    const auto settings = make<PnViewControllerSettings>();
    settings->topMargin = settings->bottomMargin = 14;
    settings->leftMargin = settings->rightMargin = settings->leftDividerMargin = settings->rightDividerMargin = 14;
    settings->canResizeWindow = true;
    const auto inspector = make<PnEventViewController>(settings);
    inspector->setObject(event);
    // Declared after the application, so it is destroyed first, as Qt requires of widgets.
    UxHostWidget host;
    host.setContentViewController(inspector);
    // Takes the larger value in each direction: a hint of 280 by 400 becomes 320 by 400, and a
    // wider hint stays as it is.
    host.resize(host.sizeHint().expandedTo({320, 0}));
    host.show();
    if (argc < 2)
        return application.exec();
    // No event loop runs on this path, so the pending events of showing the window are handled
    // here before it is grabbed.
    application.processEvents();
    // The exit status tells a calling script whether the picture was written: 0 if so, 1 if not.
    return host.grab().save(argv[1]) ? 0 : 1;
}
