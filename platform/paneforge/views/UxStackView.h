#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

enum class UxStackViewDistribution { Fill = 0, FillEqually = 1 };

/// Lays its arranged views out in a row, from the leading edge, the spacing apart and each as high as the stack.
class UxStackView : public UxView {
public:
    void init(UxRect frame = {});

    const std::vector<Ref<UxView>>& arrangedSubviews() const { return _arranged; }
    /// Also makes the view a subview, laid out by constraints.
    void addArrangedSubview(const Ref<UxView>& view);
    /// Also removes it from the stack's subviews.
    void removeArrangedSubview(const Ref<UxView>& view);

    UxStackViewDistribution distribution() const { return _distribution; }
    /// With `FillEqually` the arranged views share the width evenly.
    void setDistribution(UxStackViewDistribution distribution);
    double spacing() const { return _spacing; }
    void setSpacing(double spacing);

private:
    void _arrange();

    std::vector<Ref<UxView>> _arranged;
    UxLayoutConstraints _constraints;
    UxStackViewDistribution _distribution = UxStackViewDistribution::Fill;
    double _spacing = 8;
};

}
