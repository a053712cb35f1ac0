#include "paneforge/windows/UxOpenPanel.h"

#include "paneforge/windows/ScreenColormapPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QFileDialog>

namespace dayloom {
namespace {

UxOpenPanel::Presenter hostPresenter;

std::optional<std::vector<UxURL>> runDialog(const UxOpenPanel& panel)
{
    const auto parent = UxApplication::mainWindow();
    QFileDialog dialog(parent ? &parent->privateData().widget() : nullptr, QString::fromStdString(panel.message()));
    dialog.setFileMode(panel.allowsMultipleSelection() ? QFileDialog::ExistingFiles
            : panel.canChooseDirectories()             ? QFileDialog::Directory
                                                       : QFileDialog::ExistingFile);
    if (!panel.prompt().empty())
        dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(panel.prompt()));
    if (const auto& folder = panel.directoryURL(); folder && folder->isFileURL())
        dialog.setDirectory(QString::fromStdString(folder->path()));
    dialog.winId();
    useScreenColormap(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<UxURL> chosen;
    for (const auto& file : dialog.selectedFiles())
        chosen.push_back(UxURL::fileURLWithPath(file.toStdString()));
    return chosen;
}

}

Ref<UxOpenPanel> UxOpenPanel::openPanel()
{
    return make<UxOpenPanel>();
}

void UxOpenPanel::setPresenter(Presenter presenter)
{
    hostPresenter = std::move(presenter);
}

UxOpenPanelResponse UxOpenPanel::runModal()
{
    const auto presenter = hostPresenter;
    auto chosen = presenter ? presenter(*this) : runDialog(*this);
    _URLs.clear();
    if (chosen) {
        for (auto& url : *chosen) {
            if (url.isFileURL() && (_allowsMultipleSelection || _URLs.empty()))
                _URLs.push_back(std::move(url));
        }
    }
    return _URLs.empty() ? UxOpenPanelResponse::Cancel : UxOpenPanelResponse::OK;
}

}
