#include "paneforge/views/UxView.h"

#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/WindowPrivate.h"

namespace dayloom {

UxView::Private::Private(UxView& view)
    : view(view)
{
}

UxView::Private::Extras& UxView::Private::extras()
{
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

const UxView::Private::Extras& UxView::Private::extrasOrDefaults() const
{
    static const Extras defaults;
    return _extras ? *_extras : defaults;
}

void UxView::Private::request(ViewWork newWork)
{
    work |= newWork;
    constexpr auto solving = ViewWork::UpdateConstraints | ViewWork::Solve;
    auto pending = work | workBelow;
    for (auto* node = this; !node->isDormant(); node = node->superview->_private.get()) {
        if (!node->superview) {
            // The top's window: a view being added to a shown window has none of its own yet.
            if (node->window)
                node->window->privateData().scheduleDisplay();
            break;
        }
        if (node->layout.isOwnProblem() && has(pending, solving)) {
            node->work |= ViewWork::InnerProblem;
            pending = (pending & ~solving) | ViewWork::InnerProblem;
        }
        node->superview->_private->workBelow |= pending;
    }
}

void UxView::Private::setWindow(UxWindow* newWindow)
{
    if (std::exchange(window, newWindow) == newWindow)
        return;
    for (const auto& subview : std::vector(subviews)) {
        if (subview->_private->superview == &view)
            subview->_private->setWindow(window);
    }
    view.viewDidMoveToWindow();
    if (const auto owner = controller.lock(); owner && window)
        window->privateData().noteAppearanceOf(owner);
}

void UxView::Private::surroundingsDidChange()
{
    LayoutEngine::invalidateAll(view);
    view.setNeedsDisplay();
    view.viewDidChangeEffectiveAppearance();
    for (const auto& subview : std::vector(subviews))
        subview->_private->surroundingsDidChange();
}

UxView::UxView()
    : _private(std::make_unique<Private>(*this))
{
}

UxView::~UxView()
{
    LayoutEngine::forget(*this);
    for (const auto& subview : _private->subviews)
        subview->_private->superview = nullptr;
}

void* UxView::operator new(std::size_t size)
{
    return BlockPool::allocate(size);
}

void UxView::operator delete(void* view, std::size_t size)
{
    BlockPool::deallocate(view, size);
}

void UxView::init(UxRect frame)
{
    _private->frame = frame;
}

Ref<UxView> UxView::superview() const
{
    return refTo(_private->superview);
}

const std::vector<Ref<UxView>>& UxView::subviews() const
{
    return _private->subviews;
}

Ref<UxWindow> UxView::window() const
{
    return refTo(_private->window);
}

bool UxView::isDescendantOf(Borrowed<const UxView> view) const
{
    const UxView* node = this;
    while (node && node != view.get())
        node = node->_private->superview;
    return node;
}

Ref<UxScrollView> UxView::enclosingScrollView() const
{
    for (auto* node = _private->superview; node; node = node->_private->superview) {
        if (auto* scrollView = dynamic_cast<UxScrollView*>(node))
            return refTo(scrollView);
    }
    return nullptr;
}

void UxView::addSubview(Ref<UxView> view, UxWindowOrderingMode place, Borrowed<UxView> relativeTo)
{
    UxAssert(view && !isDescendantOf(view), "A view cannot be added to itself or to a view inside it");
    auto& siblings = _private->subviews;
    auto& added = *view->_private;
    const bool isNew = added.superview != this;
    if (isNew) {
        view->removeFromSuperview();
        view->viewWillMoveToSuperview(this);
    } else {
        std::erase(siblings, view);
    }

    const bool isAbove = place == UxWindowOrderingMode::Above;
    auto position = relativeTo ? std::ranges::find(siblings, relativeTo.get(), &Ref<UxView>::get) : siblings.end();
    if (position == siblings.end())
        position = isAbove ? siblings.end() : siblings.begin();
    else if (isAbove)
        ++position;
    siblings.insert(position, view);
    added.superview = this;

    added.request(ViewWork::Tracking | ViewWork::Placement);
    if (!isNew) {
        // Another order among the siblings.
        setNeedsDisplayInRect(added.frame);
        return;
    }
    if (!added.layout.isPlacedByFrame)
        _private->request(ViewWork::Place);
    added.setWindow(_private->window);
    view->viewDidMoveToSuperview();
}

void UxView::removeFromSuperview()
{
    if (!_private->superview)
        return;
    const auto self = refTo(this);
    viewWillMoveToSuperview(nullptr);
    if (const auto window = this->window())
        window->privateData().takeKeyboardFrom(*this);

    // Giving up the keyboard runs delegates, which may have removed the view already.
    auto* superview = _private->superview;
    if (!superview)
        return;
    superview->willRemoveSubview(*this);
    LayoutEngine::detach(*this);
    _private->forgetShownPlace();
    std::erase(superview->_private->subviews, self);
    _private->superview = nullptr;
    _private->setWindow(nullptr);
    viewDidMoveToSuperview();
}

bool UxView::isHidden() const
{
    return _private->isHidden;
}

void UxView::setHidden(bool hidden)
{
    if (std::exchange(_private->isHidden, hidden) == hidden)
        return;
    if (hidden)
        _private->forgetShownPlace();
    if (auto* superview = _private->superview) {
        if (!hidden && !_private->layout.isPlacedByFrame && _private->layout.outerConstraints.empty())
            superview->_private->request(ViewWork::Place);
        superview->subviewDidChangeHidden(*this);
    }
    if (!hidden)
        _private->request(ViewWork::Tracking | ViewWork::Placement);
    else if (const auto window = this->window())
        window->privateData().takeKeyboardFrom(*this);
}

bool UxView::isHiddenOrHasHiddenAncestor() const
{
    return _private->isHidden || (_private->superview && _private->superview->isHiddenOrHasHiddenAncestor());
}

Ref<UxResponder> UxView::nextResponder() const
{
    if (const auto controller = _private->controller.lock())
        return controller;
    return _private->superview ? Ref<UxResponder>(superview()) : window();
}

void UxView::setAccessibilityLabel(std::string label)
{
    _private->extras().accessibilityLabel = std::move(label);
}

bool UxView::accessibilityIsIgnored() const
{
    return _private->extrasOrDefaults().accessibilityLabel.empty();
}

UxAccessibilityValue UxView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    using Element = Ref<UxAccessibilityElement>;
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Group;
    case UxAccessibilityAttribute::Description: return _private->extrasOrDefaults().accessibilityLabel;
    case UxAccessibilityAttribute::Help: return toolTip();
    case UxAccessibilityAttribute::Focused: return isFirstResponder();
    case UxAccessibilityAttribute::Position: return convertRectToScreen(bounds()).origin();
    case UxAccessibilityAttribute::Size: return frame().size();
    case UxAccessibilityAttribute::Parent:
        return UxAccessibilityUnignoredAncestor(_private->superview ? Element(superview()) : window());
    case UxAccessibilityAttribute::Children: {
        UxAccessibilityElements visible;
        std::ranges::remove_copy_if(subviews(), std::back_inserter(visible), &UxView::isHidden);
        return UxAccessibilityUnignoredChildren(visible);
    }
    default: return UxResponder::accessibilityAttributeValue(attribute);
    }
}

void UxLayoutGuide::init()
{
    UxView::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setHidden(true);
}

}
