#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dayloom {

/// A message that the user must answer. Its texts are plain, never markup.
struct UxAlert {
    /// Shows the alert and answers as `runModal` does.
    using Presenter = std::function<std::size_t(const UxAlert& alert)>;

    /// Puts a host's own way of asking in place of the desktop's dialog; an empty one brings that back.
    static void setPresenter(Presenter presenter);

    /// Waits for the user, and answers the index of the button. Escape chooses the last one.
    std::size_t runModal() const;

    std::string messageText;
    std::string informativeText;
    /// The first is the default button. Without any there is one to dismiss the alert.
    std::vector<std::string> buttonTitles;
};

}
