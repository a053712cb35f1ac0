/*
 * Puts an alert to the user and waits for the index of the chosen button, through the host's
 * presenter if one is set and through a Qt message box otherwise.
 */
#include "paneforge/controls/UxAlert.h"

#include "paneforge/windows/ScreenColormapPrivate.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

namespace dayloom {
namespace {

UxAlert::Presenter hostPresenter;

std::size_t runDialog(const UxAlert& alert)
{
    QMessageBox box(QMessageBox::Warning, {}, QString::fromStdString(alert.messageText), QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    // Qt guesses the format of this text, so it is given as markup that says just what the text does.
    box.setInformativeText(
        Qt::convertFromPlainText(QString::fromStdString(alert.informativeText), Qt::WhiteSpaceNormal));

    QList<QPushButton*> buttons;
    for (const auto& title : alert.buttonTitles)
        buttons << box.addButton(QString::fromStdString(title).replace('&', "&&"), QMessageBox::AcceptRole);
    // The calls to first() and last() below need at least one button.
    if (buttons.isEmpty())
        buttons << box.addButton(QMessageBox::Ok);
    box.setDefaultButton(buttons.first());
    box.setEscapeButton(buttons.last());
    box.winId();
    useScreenColormap(box);
    box.exec();
    const auto index = buttons.indexOf(box.clickedButton());
    // A clicked button that is not in the list counts as the last one: with three titles the
    // answer is 2.
    return index < 0 ? buttons.size() - 1 : index;
}

}

void UxAlert::setPresenter(Presenter presenter)
{
    hostPresenter = std::move(presenter);
}

std::size_t UxAlert::runModal() const
{
    // The copy keeps the presenter alive during its call, even if it calls setPresenter itself.
    const auto presenter = hostPresenter;
    return presenter ? presenter(*this) : runDialog(*this);
}

}
