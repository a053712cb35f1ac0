#include "paneforge/views/UxStackView.h"

#include "paneforge/layout/UxLayoutConstraint.h"

#include <algorithm>

namespace dayloom {

void UxStackView::init(UxRect frame)
{
    UxView::init(frame);
}

void UxStackView::addArrangedSubview(const Ref<UxView>& view)
{
    if (!view || std::ranges::find(_arranged, view) != _arranged.end())
        return;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(view);
    _arranged.push_back(view);
    _arrange();
}

void UxStackView::removeArrangedSubview(const Ref<UxView>& view)
{
    if (std::erase(_arranged, view) == 0)
        return;
    // The view takes its constraints along as it leaves; the rest are made again.
    view->removeFromSuperview();
    _arrange();
}

void UxStackView::setDistribution(UxStackViewDistribution distribution)
{
    if (std::exchange(_distribution, distribution) != distribution)
        _arrange();
}

void UxStackView::setSpacing(double spacing)
{
    if (std::exchange(_spacing, spacing) != spacing)
        _arrange();
}

void UxStackView::_arrange()
{
    removeConstraints(_constraints);
    _constraints.clear();
    const auto add = [&](Ref<UxLayoutConstraint> constraint) { _constraints.push_back(std::move(constraint)); };
    for (std::size_t index = 0; index < _arranged.size(); ++index) {
        auto& view = *_arranged[index];
        add(view.topAnchor().constraintEqualTo(topAnchor()));
        add(view.bottomAnchor().constraintEqualTo(bottomAnchor()));
        add(index == 0 ? view.leadingAnchor().constraintEqualTo(leadingAnchor())
                       : view.leadingAnchor().constraintEqualTo(_arranged[index - 1]->trailingAnchor(), _spacing));
        if (index > 0 && _distribution == UxStackViewDistribution::FillEqually)
            add(view.widthAnchor().constraintEqualTo(_arranged.front()->widthAnchor()));
    }
    if (!_arranged.empty())
        add(_arranged.back()->trailingAnchor().constraintEqualTo(trailingAnchor()));
    addConstraints(_constraints);
}

}
