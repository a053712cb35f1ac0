/*
 * Shows a UxMenu as a Qt menu: its items become actions that a shared style measures and paints,
 * while Qt keeps the tracking, keyboard handling and submenus. Opening builds the widgets, places
 * the outermost one by its anchor and pops it up. Later changes to the menu or to the held
 * modifiers lead to a refresh, which reuses the actions that still match their items. Widget and
 * menu point at each other, and closing cuts both links before the widget is deleted.
 */
#include "basework/UxQueue.h"
#include "paneforge/controls/ControlLookPrivate.h"
#include "paneforge/controls/MenuWidgetPrivate.h"
#include "paneforge/controls/UxCell.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/windows/DesktopBlendingPrivate.h"
#include "paneforge/windows/QtPrivate.h"
#include "paneforge/windows/ScreenColormapPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QApplication>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QWidgetAction>
#include <QWindow>

namespace dayloom {
namespace {

constexpr int margin = 4;
constexpr double markWidth = 20;
constexpr double arrowWidth = 18;
constexpr double indentWidth = 10;
constexpr double imageGap = 6;
constexpr double widestTitle = 480;
constexpr int separatorHeight = 9;
constexpr double menuCornerRadius = UxControlCornerRadius + 2;

// The menu opened last by MenuWidget::open; _detach clears it, so it is null once that menu has
// closed. Submenus are not recorded here.
MenuWidget* outermostWidget = nullptr;

/// Holds a view's window inside the menu.
class ViewHolder : public QWidget {
public:
    explicit ViewHolder(const Ref<UxView>& view)
    {
        // The size is taken once, from the frame the view has now, and rounded to whole pixels: a
        // width of 99.6 becomes 100.
        const QRect area(0, 0, qRound(view->frame().width), qRound(view->frame().height));
        setFixedSize(area.size());
        _window = make<UxPanel>(fromQtScreen(area));
        _window->setHasShadow(false);
        _window->setContentView(view);
        // Reparenting makes the panel's widget a plain child of the holder. Qt hides a widget when
        // its parent changes, so ordering it front has to come afterwards.
        _window->privateData().widget().setParent(this, Qt::Widget);
        _window->orderFront();
    }

private:
    Ref<UxWindow> _window;
};

// The action for one item. It keeps the view and submenu that the item had at construction, and
// size and draw must agree on the widths they set aside.
class ItemAction : public QWidgetAction {
public:
    ItemAction(Ref<UxMenuItem> item, UxFont titleFont, QObject* parent)
        : QWidgetAction(parent)
        , _item(std::move(item))
        , _view(_item->view())
        , _submenu(_item->submenu())
        , _titleFont(titleFont)
    {
    }

    /// A view and a submenu are tied to the action when it is made.
    bool standsFor(const UxMenuItem* other) const
    {
        // An item that has been given another submenu or view no longer matches, so _refresh makes
        // a new action for it.
        return _item.get() == other && _view == _item->view() && _submenu == _item->submenu();
    }

    /// In the ink, unless the item has a colour of its own and is not highlighted.
    UxAttributedString title(const UxColor& color = {}, bool isHighlighted = false) const
    {
        // The attributes at the first character stand for the whole title; later changes of style
        // within it are not shown.
        const auto& own = _item->attributedTitle();
        const auto attributes = own ? own->attributesAtIndex(0) : UxTextAttributes{};
        return UxAttributedString(_item->title(),
            {.font = attributes.font.value_or(_titleFont),
                .foregroundColor = attributes.foregroundColor && !isHighlighted ? attributes.foregroundColor : color,
                .paragraphStyle = UxParagraphStyle{.lineBreakMode = UxLineBreakMode::TruncatingMiddle}});
    }

    QSize size() const
    {
        if (_item->isSeparatorItem())
            return {margin, separatorHeight};
        // Without an image the width of -6 cancels the gap added on the next line. At indentation
        // level 1 with a title 100 wide, the lead is 20 + 10 - 6 + 6 = 30, and the item is 30 +
        // 100 + 18 = 148 wide.
        const auto image = _item->image() ? _item->image()->size() : UxSize{-imageGap, 0};
        const double lead = markWidth + _item->indentationLevel() * indentWidth + image.width + imageGap;
        return {qCeil(lead + std::min(title().size().width, widestTitle) + arrowWidth),
            qCeil(std::max(_titleFont.defaultLineHeight(), image.height)) + 6};
    }

    void draw(UxGraphicsContext& context, UxRect rect, bool isHighlighted) const
    {
        // The integer division 9 / 2 gives 4, so the line, one unit thick, has 4 units above it
        // and 4 below.
        if (_item->isSeparatorItem())
            return context.fillRect({rect.x + margin, rect.y + separatorHeight / 2, rect.width - 2 * margin, 1},
                UxColor::quaternaryLabelColor());
        if (isHighlighted)
            context.fill(UxBezierPath::withRoundedRect(rect, UxControlCornerRadius), UxColor::accentColor());
        const auto ink = isHighlighted ? UxColor::selectedControlTextColor()
            : _item->isEnabled()       ? UxColor::labelColor()
                                       : UxColor::disabledControlTextColor();

        // The strips for the mark and the arrow are cut from the rectangle even when nothing is
        // drawn in them, so titles line up across items. What is left after each cut is what the
        // next step works on.
        if (const auto mark = takeLeading(rect, markWidth); _item->isOn())
            drawCheckMark(context, mark.centering({14, 14}), ink);
        if (const auto arrow = takeTrailing(rect, arrowWidth).center(); _submenu) {
            // The sign turns the arrow round: its tip lies 2 to the right of the centre, or 2 to
            // the left where the layout runs from right to left.
            const double tip = UxApplication::isRightToLeft() ? -2 : 2;
            context.stroke(UxBezierPath::withPoints(
                               {arrow + UxPoint{-tip, -4}, arrow + UxPoint{tip, 0}, arrow + UxPoint{-tip, 4}}),
                ink, 1.4);
        }
        takeLeading(rect, _item->indentationLevel() * indentWidth);
        if (const auto& image = _item->image()) {
            const auto place = takeLeading(rect, image->size().width).centering(image->size());
            context.drawImage(
                *image, context.alignedToPixels(place), image->isTemplate() ? std::optional(ink) : std::nullopt);
            takeLeading(rect, imageGap);
        }
        drawCenteredLine(context, title(ink, isHighlighted), rect);
    }

protected:
    QWidget* createWidget(QWidget* parent) override
    {
        // For an item without a view this is null, and Qt then treats the action as an ordinary
        // menu item, which the style paints.
        auto* holder = _view ? new ViewHolder(_view) : nullptr;
        if (holder)
            holder->setParent(parent);
        return holder;
    }

private:
    const Ref<UxMenuItem> _item;
    const Ref<UxView> _view;
    const Ref<UxMenu> _submenu;
    const UxFont _titleFont;
};

/// Leaves the behaviour to Qt and draws in the toolkit's look.
class MenuStyle : public QProxyStyle {
public:
    static MenuStyle* shared()
    {
        // A widget does not own the style set on it, so the application does. When the application
        // object goes, the pointer turns null, and a later call makes a new style.
        static QPointer<MenuStyle> style;
        if (!style) {
            style = new MenuStyle;
            style->setParent(qApp);
        }
        return style;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MenuHMargin:
        case PM_MenuVMargin: return margin;
        case PM_MenuPanelWidth: return 0;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_Menu_Scrollable:
        case SH_Menu_KeyboardSearch:
        case SH_Menu_SpaceActivatesItem: return true;
        case SH_Menu_AllowActiveAndDisabled: return false;
        default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget*) const override
    {
        // The action arrives through styleObject, which MenuWidget::initStyleOption fills in.
        // Without an ItemAction there, the size that Qt passed stands.
        const auto* action = type == CT_MenuItem ? dynamic_cast<ItemAction*>(option->styleObject) : nullptr;
        return action ? action->size() : size;
    }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element != PE_PanelMenu)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // What lies behind goes first, as the rounded bezel painted over it leaves the corners
        // uncovered.
        if (const auto* menu = dynamic_cast<const MenuWidget*>(widget))
            menu->drawWhatLiesBehind(*painter);
        _draw(*painter, widget->rect(), [](UxGraphicsContext& context, UxRect rect) {
            drawBezel(context, rect, menuCornerRadius, UxColor::controlBackgroundColor(), outlineColor(true));
        });
    }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        // Items are drawn here and scroll arrows by Fusion; any other element is left undrawn. An
        // item counts as highlighted only while it is enabled.
        if (const auto* action = element == CE_MenuItem ? dynamic_cast<ItemAction*>(option->styleObject) : nullptr) {
            _draw(*painter, option->rect, [&](UxGraphicsContext& context, UxRect rect) {
                action->draw(context, rect, option->state & State_Selected && action->isEnabled());
            });
        } else if (element == CE_MenuScroller) {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

private:
    MenuStyle()
        : QProxyStyle("Fusion")
    {
    }

    static void _draw(QPainter& painter, QRect rect, const std::function<void(UxGraphicsContext&, UxRect)>& drawing)
    {
        // Drawings get a rectangle that starts at 0, 0, whatever the item's place in the menu,
        // because the canvas origin is moved to that place. The painter is Qt's, so its state is
        // put back afterwards.
        painter.save();
        auto canvas = Canvas::on(painter, {double(rect.width()), double(rect.height())});
        canvas.origin = rect.topLeft();
        canvas.yDirection = 1;
        canvas.clip = rect;
        UxGraphicsContext context(canvas);
        drawing(context, {0, 0, double(rect.width()), double(rect.height())});
        painter.restore();
    }
};

}

MenuWidget::MenuWidget(UxMenu& menu, QWidget* parent)
    : QMenu(parent)
    , _menu(refTo(&menu))
{
    // A menu knows one widget at a time, the one made for it last.
    menu._widget = this;
    // Where the desktop cannot blend windows, the menu is opaque and cut to its outline instead.
    _isCutToShape = !desktopBlendsWindows();
    setAttribute(Qt::WA_TranslucentBackground, !_isCutToShape);
    // The click that closes the menu must not reach its button and open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setStyle(MenuStyle::shared());
    setToolTipsVisible(true);
    // Read before the first refresh, so that a menu opened with a modifier already held shows the
    // matching alternates at once.
    _heldModifiers = fromQt(QGuiApplication::queryKeyboardModifiers());
    _refresh();
}

MenuWidget::~MenuWidget()
{
    _detach();
}

bool MenuWidget::event(QEvent* event)
{
    // Qt sends this when the widget's native window handle changes, so a window that replaces an
    // earlier one gets the screen colormap too.
    if (event->type() == QEvent::WinIdChange)
        useScreenColormap(*this);
    return QMenu::event(event);
}

void MenuWidget::resizeEvent(QResizeEvent* event)
{
    QMenu::resizeEvent(event);
    if (!_isCutToShape)
        return;
    QPainterPath outline;
    // The mask is fixed to one size, so it is built again on each resize; otherwise a menu that
    // has grown would stay cut to its old outline.
    outline.addRoundedRect(QRectF(rect()), menuCornerRadius, menuCornerRadius);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

namespace {

bool isModifierKey(int key)
{
    return key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Shift || key == Qt::Key_Control
        || key == Qt::Key_Meta;
}

}

void MenuWidget::keyPressEvent(QKeyEvent* event)
{
    // Qt closes a menu on Alt, which here only shows the alternates.
    if (!isModifierKey(event->key()))
        QMenu::keyPressEvent(event);
    _followModifiers(event->modifiers());
}

void MenuWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!isModifierKey(event->key()))
        QMenu::keyReleaseEvent(event);
    _followModifiers(event->modifiers());
}

void MenuWidget::_followModifiers(Qt::KeyboardModifiers modifiers)
{
    // A key may have closed the menu already.
    const auto held = fromQt(modifiers);
    // Which items show depends on the modifiers alone here, so keys that leave them as they were
    // cost no refresh.
    if (held == _heldModifiers || !_menu)
        return;
    _heldModifiers = held;
    _refresh();
}

void MenuWidget::open(UxMenu& menu, UxRect anchor, UxWindow& window, const UxMenuItem* highlighted)
{
    // Closing runs the older menu's handler below, which clears outermostWidget, before the new
    // widget takes its place.
    if (outermostWidget)
        outermostWidget->close();
    auto* widget = outermostWidget = new MenuWidget(menu, nullptr);
    connect(widget, &QMenu::aboutToHide, widget, [widget] {
        // The owner is looked up before _detach drops the menu, and told last, when menu and
        // widget no longer point at each other. Deletion waits for a later turn because this runs
        // inside the widget's own signal. Only the outermost widget is connected, so a submenu
        // that closes by itself keeps its menu and can open again.
        const auto owner = widget->_menu ? widget->_menu->_owner.lock() : nullptr;
        widget->_detach();
        widget->deleteLater();
        if (owner)
            owner->menuDidClose();
    });
    // Asking for the id makes Qt create the native window; until then windowHandle() is null and
    // could not be given a transient parent.
    widget->winId();
    widget->_windowBehind = &window.privateData().widget();
    widget->windowHandle()->setTransientParent(
        window.privateData().root().privateData().widget().window()->windowHandle());

    const auto place = toQtScreen(anchor);
    // _placement and availableArea both read the anchor, so it must be set before the popup.
    widget->_anchor = place;
    widget->setMinimumWidth(place.width());
    widget->popup(widget->_placement().topLeft());
    useScreenColormap(*widget);
    if (auto* action = widget->actionFor(highlighted))
        widget->setActiveAction(action);
}

QRect MenuWidget::availableArea() const
{
    // The screen under the middle of the anchor decides. If the middle lies on no screen, the
    // widget's own screen is used, then the primary one; with no screen at all the result is
    // empty.
    const auto center = _anchor.center();
    const auto* screen = QGuiApplication::screenAt(center);
    if (!screen)
        screen =
            windowHandle() && windowHandle()->screen() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect MenuWidget::_placement() const
{
    const auto area = availableArea();
    // Qt lets a menu that could scroll grow no taller than its screen.
    auto size = sizeHint().expandedTo({_anchor.width(), 0});
    size.setHeight(std::min(size.height(), area.height()));
    size.setWidth(std::min(size.width(), area.width()));
    // QRect's bottom is the last row inside it, hence the + 1 in places below. With screen rows 0
    // to 1079 and an anchor on rows 1000 to 1019, 60 rows are free below and 1000 above, so a menu
    // 200 tall starts at 1000 - 200 = 800.
    const int below = area.bottom() - _anchor.bottom();
    const int above = _anchor.top() - area.top();
    int y = _anchor.bottom() + 1;
    if (size.height() > below) {
        // Above the anchor where it fits there; otherwise as far down as the screen lets it go.
        y = size.height() <= above ? _anchor.top() - size.height() : area.bottom() + 1 - size.height();
    }
    int x = UxApplication::isRightToLeft() ? _anchor.right() + 1 - size.width() : _anchor.left();
    // std::clamp needs its lower bound to be no greater than its upper one, which holds because
    // the size was cut to the area first.
    x = std::clamp(x, area.left(), area.right() + 1 - size.width());
    y = std::clamp(y, area.top(), area.bottom() + 1 - size.height());
    return {{x, y}, size};
}

void MenuWidget::_keepOnScreen()
{
    // The refresh in the constructor comes before the menu is visible and ends here. Submenus have
    // a parent widget, and Qt places them.
    if (!isVisible() || parentWidget())
        return;
    const auto area = availableArea();
    // One that has grown to the screen's height needs its scrolling too.
    if (area.isEmpty() || (area.contains(geometry()) && height() < area.height()))
        return;
    // Qt sets up a menu's scrolling as it pops up, so it pops up again where it now fits, keeping its selection.
    auto* active = activeAction();
    popup(_placement().topLeft());
    if (active)
        setActiveAction(active);
}

void MenuWidget::drawWhatLiesBehind(QPainter& painter) const
{
    // Qt gives an opaque menu a ground of its own, with which the corners would blend.
    if (_isCutToShape && _windowBehind)
        _windowBehind->drawShownPixelsUnder(painter, QRect(mapToGlobal(QPoint()), size()));
}

MenuWidget* MenuWidget::outermost()
{
    return outermostWidget;
}

QAction* MenuWidget::actionFor(const UxMenuItem* item) const
{
    // The cast relies on _refresh filling the menu with nothing but the ItemActions from
    // _makeAction. A null item matches none of them, so open may be called without a highlighted
    // item.
    for (auto* action : actions()) {
        if (static_cast<ItemAction*>(action)->standsFor(item))
            return action;
    }
    return nullptr;
}

void MenuWidget::scheduleRefresh()
{
    // Several changes in one turn lead to one refresh: the first sets the flag, the others return,
    // and _refresh clears it. By the time the block runs the widget may be deleted or detached, so
    // it checks for both.
    if (std::exchange(_isRefreshScheduled, true))
        return;
    UxQueue::main().async([widget = QPointer(this)] {
        if (widget && widget->_menu)
            widget->_refresh();
    });
}

void MenuWidget::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    // The style is handed only this option, so the action travels in it; MenuStyle casts it back
    // to measure and paint the item.
    option->styleObject = const_cast<QAction*>(action);
}

void MenuWidget::_refresh()
{
    _isRefreshScheduled = false;
    QList<QAction*> wanted;
    for (const auto& item : _menu->items()) {
        // Keeping the known action also keeps its submenu widget and embedded view, which a new
        // action would have to build again.
        auto* known = actionFor(item.get());
        auto* action = wanted.emplace_back(known ? known : _makeAction(item));
        // Qt would take an ampersand for the mark of a shortcut.
        action->setText(QString::fromStdString(item->title()).replace('&', "&&"));
        action->setSeparator(item->isSeparatorItem());
        action->setEnabled(item->isEnabled());
        action->setVisible(item->isShownWithModifiers(_heldModifiers));
        action->setToolTip(QString::fromStdString(item->toolTip()));
        action->setCheckable(item->isOn());
        action->setChecked(item->isOn());
    }
    // When the list differs in content or order, all actions are taken out and added again, since
    // adding only the new ones would put them at the end.
    if (wanted != actions()) {
        auto* active = activeAction();
        for (auto* action : actions()) {
            removeAction(action);
            if (!wanted.contains(action))
                action->deleteLater();
        }
        addActions(wanted);
        // The active action may be null or among those just dropped; neither is in the wanted
        // list, so neither is made active.
        if (wanted.contains(active))
            setActiveAction(active);
        // A menu refilled while it is open grows from where it stands, past the screen's edge.
        _keepOnScreen();
    }
    // Images and title colours are not properties of the Qt action, so a change to them shows only
    // through this repaint.
    update();
}

// Makes the action and, through the submenu's constructor, the widgets of everything below it. The
// trigger handler holds the menu and the item themselves, not this widget, since the widget may be
// detached or deleted before the queued block runs.
QAction* MenuWidget::_makeAction(const Ref<UxMenuItem>& item)
{
    auto* action = new ItemAction(item, _menu->font(), this);
    if (item->submenu()) {
        auto* submenu = new MenuWidget(*item->submenu(), this);
        action->setMenu<QMenu*>(submenu);
        // An action does not own the menu set on it, so the submenu widget is deleted when the
        // action goes.
        connect(action, &QObject::destroyed, submenu, &QObject::deleteLater);
    }
    // The action may run a modal loop or release anything, so it waits until Qt has finished with the menu.
    connect(action, &QAction::triggered,
        [menu = _menu, item] { UxQueue::main().async([menu, item] { menu->performActionForItem(item); }); });
    return action;
}

// Runs when the menu closes and again from the destructor; the second call finds _menu already
// null. Submenus are child widgets with links of their own, so they are detached as well.
void MenuWidget::_detach()
{
    for (auto* child : children()) {
        if (auto* submenu = dynamic_cast<MenuWidget*>(child))
            submenu->_detach();
    }
    if (outermostWidget == this)
        outermostWidget = nullptr;
    // Another widget may have been made for the same menu since, and its link must stay.
    if (const auto menu = std::exchange(_menu, nullptr); menu && menu->_widget == this)
        menu->_widget = nullptr;
}

}
