/*
 * Measures every label first and sets widths in a second pass, because the common width is known
 * only once the last label has been seen.
 */
#include "Dayloom/DlmEqualWidthsSegmentedControl.h"

#include "paneforge/text/UxAttributedString.h"

namespace dayloom {
namespace {

constexpr double labelPadding = 10;
constexpr double narrowestCommonWidth = 60;
constexpr double widestCommonWidth = 90;

}

void DlmEqualWidthsSegmentedControl::setSegmentLabels(const std::vector<std::string>& labels)
{
    const int count = static_cast<int>(labels.size());
    setSegmentCount(count);
    setSelectedSegment(count > 0 ? 0 : noSegment);

    std::vector<double> widths;
    double common = narrowestCommonWidth;
    for (int segment = 0; segment < count; ++segment) {
        setLabel(labels[segment], segment);
        const double width = UxTextWidth(labels[segment], font()) + labelPadding;
        widths.push_back(width);
        // Labels that need 50, 75 and 120 points give a common width of 75: 120 is over the limit
        // and keeps its own.
        if (width <= widestCommonWidth)
            common = std::max(common, width);
    }
    for (int segment = 0; segment < count; ++segment)
        setWidth(std::max(common, widths[segment]), segment);
}

}
