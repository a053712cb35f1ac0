/*
 * Builds an inspector from a header, a scrolling body and a footer, and passes window, locale and
 * drag events to those containers. A mini inspector has only the header, so code that walks the
 * containers goes through _containers or allows for null. Settings come first in init, then fonts,
 * containers, layout and observers, each relying on what precedes it. The fonts and text
 * attributes made here are shared by the gadgets, which reach them through the controller.
 */
#include "Dayloom/Pendraview/PnViewController.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIGadgetContainerAnimator.h"
#include "Dayloom/Pendraview/PnView.h"
#include "Dayloom/Pendraview/PnViewScrollView.h"
#include "Dayloom/UxDrawingAdditions.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxQueue.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "zebcore/ZebChronometry.h"

namespace dayloom {
namespace {

// As a default argument, the location is taken at the call, so the log names the method that was
// not overridden and not this helper.
std::optional<std::string> missingOverride(std::source_location location = std::source_location::current())
{
    ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Warning,
        "Warning: This function %s should not be called. File: %s; Line %d", location.function_name(),
        location.file_name(), location.line());
    return std::nullopt;
}

Ref<PnUIGadgetContainer> findContainer(const Ref<PnUILayoutItem>& item, std::string_view description)
{
    if (!item)
        return nullptr;
    for (const auto& subItem : item->subItems()) {
        // Children are searched before the item itself, so if an outer and an inner container
        // share a description, the inner one is found.
        if (auto found = findContainer(subItem, description))
            return found;
    }
    const auto container = as<PnUIGadgetContainer>(item);
    return container && container->accessibilityDescription() == description ? container : nullptr;
}

UxTextAttributes contentAttributes(const UxFont& font, UxLineBreakMode mode)
{
    return {.font = font,
        .foregroundColor = PnViewController::contentTextColor(),
        .paragraphStyle = UxParagraphStyle{.lineBreakMode = mode},
        .linkColor = PnViewController::hyperlinkBlue()};
}

}

PnViewController::StayAlive::StayAlive(PnViewController& controller)
    : _controller(refTo(&controller))
{
}

PnViewController::StayAlive::~StayAlive()
{
    // This may be the last reference. Moving it into a block on the main queue puts off the
    // release, so on the main thread the controller outlives the method that holds the guard.
    UxQueue::main().async([controller = std::move(_controller)] {});
}

void PnViewController::init(Ref<PnViewControllerSettings> settings)
{
    // Without settings, the inspector gets the defaults plus a window that it may resize.
    if (!settings) {
        settings = make<PnViewControllerSettings>();
        settings->canResizeWindow = true;
    }
    _settings = std::move(settings);
    _isReadOnly = _settings->isReadOnly;
    _canResizeWindow = _settings->canResizeWindow;
    // Reads the settings stored just above, and comes before the containers so that the fonts are
    // there when gadgets ask for them.
    _configureFonts();

    _viewContainer = make<PnView>(refTo(this));
    _headerContainer = _makeContainer(false);
    _viewContainer->addSubview(_headerContainer->view());
    // The mini inspector leaves the body, footer and scroll view null.
    if (_settings->miniInspector)
        PnUIGadgetContainer::linkTopLevelContainers({_headerContainer});
    else
        _buildBodyAndFooter();
    _layOutRootView();

    // No window is named, as the view has none yet and may move between windows; the handler picks
    // out its own.
    observe(this, UxWindowDidUpdateNotification, nullptr,
        [this](const UxNotification& notification) { _windowDidUpdate(notification.object); });
    observeDistributed(this, ZebTimeZoneChangedNotification, &PnViewController::dateTimeFormatChanged);
    observeDistributed(this, ZebLocaleChangedNotification, &PnViewController::dateTimeFormatChanged);
}

Ref<PnUIGadgetContainer> PnViewController::_makeContainer(bool isTopLevel)
{
    auto container = PnUIGadgetContainer::fixedContainer(refTo(this));
    container->setIsTopLevelContainer(isTopLevel);
    return container;
}

void PnViewController::_buildBodyAndFooter()
{
    _bodyContainer = _makeContainer(true);
    _footerContainer = _makeContainer(false);
    // Linking needs all three containers to exist. Only the body is marked as top-level.
    PnUIGadgetContainer::linkTopLevelContainers({_headerContainer, _bodyContainer, _footerContainer});

    _scrollView = make<PnViewScrollView>(_bodyContainer->view());
    _scrollView->setViewController(refTo(this));
    _scrollView->setContainer(_bodyContainer);
    // The footer depends on both the visible height and the height of the content, so a change of
    // either frame refreshes it.
    observe(this, UxViewFrameDidChangeNotification, _scrollView.get(), &PnViewController::_updateFooter);
    observe(this, UxViewFrameDidChangeNotification, _bodyContainer->view().get(), &PnViewController::_updateFooter);
    observe(this, UxApplicationWillTerminateNotification, nullptr, &PnViewController::applicationWillTerminate);
    _viewContainer->addSubview(_scrollView);
    _viewContainer->addSubview(_footerContainer->view());
}

std::vector<Ref<PnUIGadgetContainer>> PnViewController::_containers() const
{
    std::vector containers{_headerContainer, _bodyContainer, _footerContainer};
    // Drops the body and footer that a mini inspector lacks, so callers can use each entry without
    // a test.
    std::erase(containers, nullptr);
    return containers;
}

void PnViewController::loadView()
{
    setView(_viewContainer);
}

Ref<UxWindow> PnViewController::window() const
{
    return _viewContainer->window();
}

Ref<PnUIGadgetContainer> PnViewController::gadgetContainerForAccessibilityDescription(
    std::string_view description) const
{
    // An empty text would otherwise match a container that has no description.
    if (description.empty())
        return nullptr;
    // The body is searched first and wins over a header or footer container of the same
    // description. Null trees are passed over by findContainer.
    for (const auto& tree : {_bodyContainer, _headerContainer, _footerContainer}) {
        if (auto found = findContainer(tree, description))
            return found;
    }
    return nullptr;
}

void PnViewController::toggleIsExpandedForGadgetContainer(PnUIGadgetContainer& container)
{
    container.toggleIsExpanded();
}

void PnViewController::gadgetContainerDidMouseUp(PnUIGadgetContainer&, const UxEvent* event)
{
    // Both the window and the event may be missing, and then the mouse-up is not passed on.
    if (const auto window = this->window(); window && event)
        window->mouseUp(*event);
}

void PnViewController::makeFirstResponder()
{
    if (const auto window = this->window())
        window->makeFirstResponder(_viewContainer);
}

void PnViewController::calculateKeyViewLoop()
{
    for (const auto& container : _containers())
        container->calculateKeyViewLoop();
    // Comes last, since the ring can be joined to the host only after the containers have worked
    // out their own loops.
    _linkRingToHost();
}

void PnViewController::_windowDidUpdate(const Ref<UxObject>& updated)
{
    const auto window = this->window();
    // The notification arrives for other windows too, and a view outside a window has no responder
    // to follow.
    if (!window || updated != window)
        return;
    auto responder = window->firstResponder();
    // While a text field is edited, the first responder is the window's field editor, which sits
    // two levels inside the field. Climbing to the field lets the containers recognise one of
    // their own views.
    if (const auto editor = as<UxTextView>(responder); editor && editor->isFieldEditor() && editor->superview())
        responder = editor->superview()->superview();
    // Windows update very often, so the containers hear only of a change. The exchange stores the
    // new responder and compares the old one, which counts as null if it has since been destroyed.
    if (std::exchange(_lastResponder, responder).lock() != responder)
        firstResponderChanged(responder);
}

void PnViewController::firstResponderChanged(const Ref<UxResponder>& responder)
{
    for (const auto& container : _containers())
        container->firstResponderChanged(responder);
}

void PnViewController::dateTimeFormatChanged()
{
    updateAllContainers();
}

void PnViewController::updateDragTypes()
{
    // Starts afresh, so types claimed by gadgets that have gone are dropped. PnView tests incoming
    // drags against this same list.
    _registeredDragTypes.clear();
    for (const auto& container : _containers())
        std::ranges::move(container->claimedPboardTypes(), std::back_inserter(_registeredDragTypes));
    _viewContainer->registerForDraggedTypes(_registeredDragTypes);
}

const Ref<PnUIGadgetContainerAnimator>& PnViewController::animator()
{
    // Made on first use, so an inspector that never animates has none.
    if (!_animator)
        _animator = make<PnUIGadgetContainerAnimator>(refTo(this));
    return _animator;
}

std::optional<std::string> PnViewController::newPlaceholderTitleString() const
{
    // Logs a warning under this method's name and gives no title; a subclass is expected to
    // override it.
    return missingOverride();
}

std::optional<std::string> PnViewController::emptyPlaceholderTitleString() const
{
    return missingOverride();
}

void PnViewController::_configureFonts()
{
    const auto font = [this](double size, UxFontWeight weight = UxFontWeight::Regular) {
        const auto plain = UxFont::systemFontOfSize(size, weight);
        // Each font below passes through here, so the alternate letterform applies to all of them
        // or to none.
        return _settings->useAlternateFont ? zeb_fontWithSingleStoreyA(plain) : plain;
    };
    _gadgetFont = font(_settings->contentFontSize);
    // A size of 0 means that expanded content uses the same font as collapsed content.
    _expandedGadgetFont =
        _settings->expandedContentFontSize != 0 ? font(_settings->expandedContentFontSize) : _gadgetFont;
    _titleFont = font(_settings->titleFontSize, UxFontWeight::Medium);
    _labelFont = font(_settings->labelFontSize);
}

UxTextAttributes PnViewController::contentTextAttributes() const
{
    return contentAttributes(_gadgetFont, UxLineBreakMode::TruncatingTail);
}

UxTextAttributes PnViewController::expandedContentTextAttributes() const
{
    return contentAttributes(_expandedGadgetFont, UxLineBreakMode::TruncatingTail);
}

UxTextAttributes PnViewController::contentParagraphAttributes() const
{
    // Unlike the attributes for single lines, these wrap at words and do not cut the text off.
    return contentAttributes(_gadgetFont, UxLineBreakMode::WordWrapping);
}

UxTextAttributes PnViewController::placeholderTextAttributes() const
{
    return {.font = _gadgetFont, .foregroundColor = placeholderTextColor(), .paragraphStyle = UxParagraphStyle{}};
}

void PnViewController::updateLongestLabel(const std::string& label)
{
    const double width = UxTextWidth(label, _labelFont);
    // The first label is taken whatever its width. After that only a wider one replaces it: widths
    // of 40, 40 and 52 keep the first label until the third arrives.
    if (_longestLabel && width <= _longestLabelWidth)
        return;
    _longestLabel = label;
    _longestLabelWidth = width;
}

}
