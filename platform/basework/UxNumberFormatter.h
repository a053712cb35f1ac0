#pragma once

#include "basework/UxFormatter.h"

#include <optional>
#include <string>

namespace dayloom {

enum class UxNumberFormatterStyle {
    /// A whole number without grouping.
    None = 0,
    /// Grouped, with up to three decimals.
    Decimal = 1,
};

/// Writes numbers in the current locale's digits and marks. As the formatter of a field it holds the limits that its
/// subclasses apply to what the user types. The class operation is safe on any thread.
class UxNumberFormatter : public UxFormatter {
public:
    static std::string localizedStringFromNumber(
        double number, UxNumberFormatterStyle style = UxNumberFormatterStyle::Decimal);
    /// For a number inside one of the library's texts: in the marks of the language that the text is in.
    static std::string localizedStringFromNumberInText(
        double number, UxNumberFormatterStyle style = UxNumberFormatterStyle::Decimal);

    /// The fewest and most digits before the decimal mark; 0 for the most means no limit.
    int minimumIntegerDigits() const { return _minimumIntegerDigits; }
    void setMinimumIntegerDigits(int digits) { _minimumIntegerDigits = digits; }
    int maximumIntegerDigits() const { return _maximumIntegerDigits; }
    void setMaximumIntegerDigits(int digits) { _maximumIntegerDigits = digits; }
    /// The smallest and largest values; none for no limit.
    const std::optional<double>& minimum() const { return _minimum; }
    void setMinimum(std::optional<double> minimum) { _minimum = minimum; }
    const std::optional<double>& maximum() const { return _maximum; }
    void setMaximum(std::optional<double> maximum) { _maximum = maximum; }
    /// Whether a text that only resembles a number is read as one.
    bool isLenient() const { return _lenient; }
    void setLenient(bool lenient) { _lenient = lenient; }

private:
    int _minimumIntegerDigits = 1;
    int _maximumIntegerDigits = 0;
    std::optional<double> _minimum;
    std::optional<double> _maximum;
    bool _lenient = false;
};

}
