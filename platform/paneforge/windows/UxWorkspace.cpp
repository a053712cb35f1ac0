#include "paneforge/windows/UxWorkspace.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace dayloom {
namespace {

Ref<UxWorkspace> shared;

}

Ref<UxWorkspace> UxWorkspace::sharedWorkspace()
{
    if (!shared)
        shared = make<UxWorkspace>();
    return shared;
}

void UxWorkspace::setSharedWorkspace(Ref<UxWorkspace> workspace)
{
    shared = std::move(workspace);
}

bool UxWorkspace::openURL(const UxURL& url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url.absoluteString())));
}

void UxWorkspace::beep()
{
    QApplication::beep();
}

}
