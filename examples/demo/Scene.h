#pragma once

#include "paneforge/windows/UxWindow.h"
#include "pendra/PnForward.h"

#include <map>

namespace dayloom {
class PnEventViewController;
struct PnReminderViewControllerSettings;
class UxTextField;
}

namespace dayloom::demo {

/// What a scene is given to show itself on.
class Stage {
public:
    explicit Stage(std::optional<std::string> storePath);

    /// Shows the view in a window that is at least this large, and larger if the view's constraints ask for it.
    void show(const Ref<UxView>& view, UxSize size = {});
    /// Shows views that are laid out by constraints one below the other, each with its caption beside it.
    void showRows(const std::vector<std::pair<std::string, Ref<UxView>>>& rows, double width = 280);
    const Ref<UxWindow>& window() const { return _window; }

    /// Keeps a controller or a delegate alive for as long as the scene.
    template<class T>
    Ref<T> keep(Ref<T> object)
    {
        _kept.push_back(object);
        return object;
    }

    /// The store that was asked for, or one in memory; opened on first use, and filled with samples when it is empty.
    const Ref<PnEventStore>& store();

private:
    std::optional<std::string> _storePath;
    Ref<PnEventStore> _store;
    std::vector<Ref<UxObject>> _kept;
    Ref<UxWindow> _window;
};

/// A label of the scene's own, such as the caption of a row: words about the view, not a text of the library.
Ref<UxTextField> caption(const std::string& text);

/// Settings for an inspector with the margins that the scenes and the calendar window give them all.
Ref<PnReminderViewControllerSettings> settingsWithMargins();

/// Shows the event in the event inspector, with the settings and the host of the inspector scenes.
Ref<PnEventViewController> showEventInspector(Stage& stage, const Ref<PnEvent>& event);

/// One thing to look at, by name. Define scenes as constants; they register themselves.
struct Scene {
    using Builder = void (*)(Stage& stage);

    Scene(std::string name, Builder builder);
    static std::map<std::string, Builder>& all();
};

}
