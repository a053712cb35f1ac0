#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/text/UxTextField.h"

#include <mutex>

namespace dayloom {

/// A label of the day widget's time column, right-aligned, that knows the time it stands for.
class HourLabel : public UxTextField {
public:
    void init();

    std::optional<UxDate> time() const;
    void setTime(std::optional<UxDate> time);

    /// Inside the widget application the labels say nothing to assistive technology.
    bool accessibilityIsIgnored() const override;

private:
    mutable std::mutex _mutex;
    std::optional<UxDate> _time;
};

}
