#pragma once

#include "basework/UxObject.h"
#include "basework/UxOptions.h"
#include "pendra/PnForward.h"

namespace dayloom {

/// Under this key a suggested event keeps the identifier of the application that it was found in.
inline constexpr std::string_view JvkSuggestionsOriginBundleIdKey = "SuggestionsOriginBundleId";

enum class JvkEventSuggestionOptions {
    /// Suggestions have the dates of the event being edited.
    KeepsDates = 0x001,
    /// They lie on its day, at the time that was typed or else at that of the stored event.
    DetectsTime = 0x004,
    /// They are in the stored event's calendar, if that can be written to.
    KeepsOriginalCalendar = 0x008,
    CopiesLocation = 0x020,
    CopiesAlarms = 0x040,
    OmitsAttendees = 0x100,
    /// Events that were found in other applications, and not yet taken up, are searched too.
    SearchesSuggestedEvents = 0x200,
};
template<>
inline constexpr bool UxIsOptionSet<JvkEventSuggestionOptions> = true;

enum class JvkEventSuggestionStatus { InProgress = 0, Finished = 1 };

/// What the event being edited could become.
class JvkEventSuggestion : public UxObject {
public:
    void init(Ref<PnEvent> event, Ref<PnEvent> referenceEvent);

    /// A new event that is never stored.
    const Ref<PnEvent>& eventFromSuggestion() const { return _event; }
    /// The stored event that it is modelled on; null for one that comes from a typed time alone.
    const Ref<PnEvent>& referenceEvent() const { return _referenceEvent; }

private:
    Ref<PnEvent> _event;
    Ref<PnEvent> _referenceEvent;
};

/// Suggests events like the stored ones whose title resembles a typed text. Main thread only.
class JvkEventSuggestionGenerator : public UxObject {
public:
    using Handler = std::function<void(const std::vector<Ref<JvkEventSuggestion>>&, JvkEventSuggestionStatus)>;

    static constexpr std::size_t maximumSuggestions = 5;

    /// Searches the event's store in the background for titles with a word that begins with the text, and answers on
    /// the main queue. Titles that begin with it come first; of events with the same title and place, only the last.
    void eventSuggestionsFromString(
        const std::string& text, const Ref<PnEvent>& initialEvent, JvkEventSuggestionOptions options, Handler handler);
    /// The search under way is not answered. Each new search does this first.
    void cancel() { _search.reset(); }

private:
    /// The search holds it weakly, and so knows whether it is still wanted.
    std::shared_ptr<Handler> _search;
};

}
