#pragma once

#include "basework/UxObject.h"
#include "basework/UxURL.h"

#include <functional>

namespace dayloom {

/// What the user did with an open panel.
enum class UxOpenPanelResponse { Cancel = 0, OK = 1 };

/// Asks the user for files to open, in the desktop's file dialog, while the rest of the application waits.
class UxOpenPanel : public UxObject {
public:
    /// Shows the panel and answers the chosen files, or none when the user cancelled.
    using Presenter = std::function<std::optional<std::vector<UxURL>>(const UxOpenPanel& panel)>;

    static Ref<UxOpenPanel> openPanel();
    /// Puts a host's own way of asking in place of the desktop's dialog; an empty one brings that back.
    static void setPresenter(Presenter presenter);

    bool allowsMultipleSelection() const { return _allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { _allowsMultipleSelection = allows; }
    bool canChooseDirectories() const { return _canChooseDirectories; }
    void setCanChooseDirectories(bool can) { _canChooseDirectories = can; }
    const std::string& message() const { return _message; }
    void setMessage(std::string message) { _message = std::move(message); }

    /// Waits for the user. Answers OK only when at least one file was chosen.
    UxOpenPanelResponse runModal();
    /// What the last run chose, as file URLs; empty after a cancel.
    const std::vector<UxURL>& URLs() const { return _URLs; }

private:
    bool _allowsMultipleSelection = false;
    bool _canChooseDirectories = false;
    std::string _message;
    std::vector<UxURL> _URLs;
};

}
