/*
 * Frames a single content view with a background and border, which live in the view's layer, and
 * holds it at a margin from the sides by four constraints. Changing the content view or the
 * margins replaces those constraints as a set.
 */
#include "paneforge/views/UxBox.h"

#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/LxLayer.h"

namespace dayloom {

void UxBox::init(UxRect frame)
{
    UxView::init(frame);
    layer()->setBackgroundColor(UxColor::controlBackgroundColor());
    layer()->setBorderColor(UxColor::controlBorderColor());
    layer()->setBorderWidth(1);
    layer()->setCornerRadius(4);
    setContentView(make<UxView>());
}

void UxBox::setContentView(Ref<UxView> view)
{
    if (view == _contentView)
        return;
    // The old constraints tie the box to the old content view, so they go before that view leaves.
    // A null view ends here with the box empty.
    UxLayoutConstraint::deactivateConstraints(_contentConstraints);
    _contentConstraints.clear();
    if (_contentView)
        _contentView->removeFromSuperview();
    _contentView = std::move(view);
    if (!_contentView)
        return;
    _contentView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(_contentView);
    _constrainContentView();
}

void UxBox::setContentViewMargins(UxSize margins)
{
    // The margins are stored even without a content view, and apply when one is set.
    if (std::exchange(_margins, margins) == margins || !_contentView)
        return;
    UxLayoutConstraint::deactivateConstraints(_contentConstraints);
    _constrainContentView();
}

void UxBox::setFillColor(const UxColor& color)
{
    layer()->setBackgroundColor(color);
}

void UxBox::setBorderColor(const UxColor& color)
{
    layer()->setBorderColor(color);
}

void UxBox::setBorderWidth(double width)
{
    layer()->setBorderWidth(width);
}

void UxBox::setCornerRadius(double radius)
{
    layer()->setCornerRadius(radius);
}

void UxBox::_constrainContentView()
{
    auto& content = *_contentView;
    _contentConstraints = {
        content.leadingAnchor().constraintEqualTo(leadingAnchor(), _margins.width),
        trailingAnchor().constraintEqualTo(content.trailingAnchor(), _margins.width),
        content.topAnchor().constraintEqualTo(topAnchor(), _margins.height),
        bottomAnchor().constraintEqualTo(content.bottomAnchor(), _margins.height),
    };
    UxLayoutConstraint::activateConstraints(_contentConstraints);
}

}
