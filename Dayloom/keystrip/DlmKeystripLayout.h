#pragma once

#include "paneforge/layout/UxLayoutConstraint.h"

// Small helpers for the strips that place their views by constraints made again and again.

namespace dayloom {

/// dimension = other × fraction. A fraction of 0 leaves the other out, so the dimension is simply 0.
inline Ref<UxLayoutConstraint> DlmFractionOfDimension(UxLayoutAnchor dimension, UxLayoutAnchor other, double fraction)
{
    return make<UxLayoutConstraint>(
        dimension.view, dimension.attribute, UxLayoutRelation::Equal, other.view, other.attribute, fraction);
}

/// Nothing for none.
inline void DlmDeactivate(const Ref<UxLayoutConstraint>& constraint)
{
    if (constraint)
        constraint->setActive(false);
}

}
