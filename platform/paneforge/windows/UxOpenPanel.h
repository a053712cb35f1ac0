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
    /// The panel's title.
    const std::string& message() const { return _message; }
    void setMessage(std::string message) { _message = std::move(message); }
    /// The title of the button that opens; the desktop's own when empty.
    const std::string& prompt() const { return _prompt; }
    void setPrompt(std::string prompt) { _prompt = std::move(prompt); }
    /// The folder that the panel starts in; none for the desktop's choice.
    const std::optional<UxURL>& directoryURL() const { return _directoryURL; }
    void setDirectoryURL(std::optional<UxURL> url) { _directoryURL = std::move(url); }

    /// Waits for the user. Answers OK only when at least one file was chosen.
    UxOpenPanelResponse runModal();
    /// What the last run chose, as file URLs; empty after a cancel.
    const std::vector<UxURL>& URLs() const { return _URLs; }

private:
    bool _allowsMultipleSelection = false;
    bool _canChooseDirectories = false;
    std::string _message;
    std::string _prompt;
    std::optional<UxURL> _directoryURL;
    std::vector<UxURL> _URLs;
};

}
