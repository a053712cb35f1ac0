#include "support/ui/Menus.h"

#include "basework/UxRunLoop.h"
#include "paneforge/controls/MenuWidgetPrivate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace dayloom {

std::vector<std::string> titlesOf(const Ref<UxMenu>& menu)
{
    std::vector<std::string> titles;
    for (const auto& item : menu ? menu->items() : std::vector<Ref<UxMenuItem>>()) {
        if (!item->isHidden())
            titles.push_back(item->isSeparatorItem() ? "-" : item->title());
    }
    return titles;
}

std::vector<std::string> titlesShownInOpenMenu()
{
    std::vector<std::string> titles;
    auto* widget = dynamic_cast<MenuWidget*>(QApplication::activePopupWidget());
    for (const auto& item : widget && widget->menu() ? widget->menu()->items() : std::vector<Ref<UxMenuItem>>()) {
        const auto* action = widget->actionFor(item.get());
        if (!action || !action->isVisible() || item->isSeparatorItem())
            continue;
        // Without a tip of its own, Qt's is the item's text.
        auto tip = action->toolTip().toStdString();
        if (tip == action->text().toStdString())
            tip.clear();
        titles.push_back(item->title() + (tip.empty() ? "" : "|" + tip));
    }
    return titles;
}

void holdAltInOpenMenu(bool held)
{
    auto* widget = QApplication::activePopupWidget();
    if (!widget)
        return;
    // As the desktop sends them: with the modifiers from before the key, which Qt turns into those after it.
    QKeyEvent key(held ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt, held ? Qt::NoModifier : Qt::AltModifier);
    QApplication::sendEvent(widget, &key);
}

void chooseFromOpenMenu(std::string_view title)
{
    // A menu whose items are gathered in the background opens once they are there.
    UxRunLoop::runUntilIdle();
    auto* widget = dynamic_cast<MenuWidget*>(QApplication::activePopupWidget());
    ASSERT_TRUE(widget && widget->menu()) << "No menu is open";
    auto* action = widget->actionFor(widget->menu()->itemWithTitle(title).get());
    ASSERT_TRUE(action) << title << " is not among " << testing::PrintToString(titlesOf(widget->menu()));

    const QPointF position = widget->actionGeometry(action).center();
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(widget, &event);
    }
    // A click opens a submenu only after a pause in real time; Return does so at once.
    if (QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, {}); action->menu())
        QApplication::sendEvent(widget, &key);
    UxRunLoop::runPending();
}

void choose(User& user, const Ref<UxView>& control, std::string_view title)
{
    user.click(control);
    chooseFromOpenMenu(title);
}

RecordedAlerts::RecordedAlerts()
{
    UxAlert::setPresenter([this](const UxAlert& alert) {
        shown.push_back(alert);
        return answer;
    });
}

RecordedAlerts::~RecordedAlerts()
{
    UxAlert::setPresenter({});
}

}
