/*
 * Answers what gadgets and containers share by going through a view controller that is held
 * weakly, so each lookup must allow for it being gone. The typed accessors cast the controller's
 * current object afresh on each call and therefore follow a change of object. Only the identifier
 * is kept in the item itself.
 */
#include "Dayloom/Pendraview/PnUILayoutItem.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxUUID.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnReminder.h"

namespace dayloom {

void PnUILayoutItem::init(const Ref<PnViewController>& viewController)
{
    _viewController = viewController;
}

Ref<PnUIGadgetContainer> PnUILayoutItem::enclosingGadgetContainer() const
{
    return PnUIGadgetContainer::enclosingGadgetContainerForLayoutItem(*this);
}

const std::string& PnUILayoutItem::uuid() const
{
    // Made on the first request and then kept, so later calls give the same string.
    if (_uuid.empty())
        _uuid = UxUUIDString();
    return _uuid;
}

Ref<PnObject> PnUILayoutItem::object() const
{
    const auto controller = viewController();
    return controller ? controller->object() : nullptr;
}

Ref<PnCalendarItem> PnUILayoutItem::item() const
{
    return as<PnCalendarItem>(object());
}

Ref<PnEvent> PnUILayoutItem::event() const
{
    return as<PnEvent>(object());
}

Ref<PnReminder> PnUILayoutItem::reminder() const
{
    return as<PnReminder>(object());
}

Ref<PnCalendar> PnUILayoutItem::calendar() const
{
    return as<PnCalendar>(object());
}

Ref<UxScrollView> PnUILayoutItem::scrollView() const
{
    return nullptr;
}

void PnUILayoutItem::setNeedsUpdateConstraints(bool needs)
{
    // The subclass must have its view by now, as it is used without a null check.
    view()->setNeedsUpdateConstraints(needs);
}

UxLayoutPriority PnUILayoutItem::verticalHuggingPriority() const
{
    const auto controller = viewController();
    // A controller that has gone counts as one that cannot resize its window, which gives 490
    // rather than 510.
    return controller && controller->canResizeWindow() ? PnUIPriorityAboveWindow : PnUIPriorityBelowWindow;
}

}
