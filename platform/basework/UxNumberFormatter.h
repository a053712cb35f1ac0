#pragma once

#include <string>

namespace dayloom {

enum class UxNumberFormatterStyle {
    /// A whole number without grouping.
    None = 0,
    /// Grouped, with up to three decimals.
    Decimal = 1,
};

/// Writes numbers in the current locale's digits and marks. Safe on any thread.
class UxNumberFormatter {
public:
    static std::string localizedStringFromNumber(
        double number, UxNumberFormatterStyle style = UxNumberFormatterStyle::Decimal);
};

}
