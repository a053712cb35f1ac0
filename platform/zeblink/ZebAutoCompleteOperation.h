#pragma once

#include "basework/UxOptions.h"
#include "contacts/KqAutocompleteStore.h"

namespace dayloom {

class PnParticipant;
class PnSource;
struct ZebDirectoryRecord;
class ZebAutoCompleteOperation;

/// What a search looks through.
enum class ZebAutoCompleteSearch : unsigned {
    None = 0,
    People = 1 << 0,
    Groups = 1 << 1,
    Resources = 1 << 2,
    Rooms = 1 << 3,
    /// The addresses the user used lately, in the calendar domain.
    Recents = 1 << 4,
    /// The directory, whose answer comes later.
    Server = 1 << 5,
    /// People suggested from the user's habits; no source of them is installed, so this adds nothing.
    Suggestions = 1 << 6,
};
template<>
inline constexpr bool UxIsOptionSet<ZebAutoCompleteSearch> = true;

/// What the running search was asked.
struct ZebAutoCompleteSearchRequest {
    std::string text;
    ZebAutoCompleteSearch kinds = ZebAutoCompleteSearch::None;
    std::optional<std::string> accountIdentifier;
    KqAutocompleteFetchContext context;
};

/// Hears of a search's later results, on the main thread.
class ZebAutoCompleteDelegate {
public:
    virtual ~ZebAutoCompleteDelegate() = default;
    /// The results have grown, or the search has ended.
    virtual void updatedAutoComplete(ZebAutoCompleteOperation& operation) = 0;
    /// The directory was asked, and has answered or stopped being waited for. Each begin has one finish.
    virtual void didBeginNetworkActivity(ZebAutoCompleteOperation&) {}
    virtual void didFinishNetworkActivity(ZebAutoCompleteOperation&) {}
};

/// Completes people, groups, rooms and resources as the user types: at once from the address book and the recents,
/// later from the directory of `ZebAgentLink`. Results of the same address come once, the earlier source first.
/// Main thread only.
class ZebAutoCompleteOperation : public UxObject {
public:
    ZebAutoCompleteOperation();
    ~ZebAutoCompleteOperation() override;
    /// The delegate is held weakly.
    void init(Weak<ZebAutoCompleteDelegate> delegate);

    /// The address book searched; the shared one unless set.
    void setWqbook(Ref<WqDivivuvOdor> book);
    /// What searches the book. Told which result the user chose, it ranks that one higher in later searches.
    const Ref<KqAutocompleteStore>& autocompleteStore();

    /// Everyone an invitee field may add. Answers the results known at once.
    std::vector<Ref<KqAutocompleteResult>> searchForPeopleMatchingString(
        std::string_view text, const KqAutocompleteFetchContext& context, const Ref<PnSource>& source);
    /// Rooms only, which only the directory knows.
    std::vector<Ref<KqAutocompleteResult>> searchForRoomsMatchingString(
        std::string_view text, const Ref<PnSource>& source);
    /// The general form of both. A source that takes no phone numbers gets none.
    std::vector<Ref<KqAutocompleteResult>> searchFor(std::string_view text,
        const std::optional<std::string>& accountIdentifier, ZebAutoCompleteSearch kinds,
        const KqAutocompleteFetchContext& context, const Ref<PnSource>& source = nullptr);

    /// Ends the running search; later answers to it are dropped.
    void cancelSearch();
    /// Their addresses are left out of later searches.
    void setIgnoredParticipants(std::vector<Ref<PnParticipant>> participants);
    /// The same for bare addresses: e-mail addresses and phone numbers, with or without their schemes.
    void setIgnoredAddresses(const std::vector<std::string>& addresses);

    /// None before the first search.
    const std::optional<std::string>& lastSearchString() const;
    /// The results so far, in order.
    const std::vector<Ref<KqAutocompleteResult>>& kqResults() const;
    /// The same; kept apart for callers that count every source.
    const std::vector<Ref<KqAutocompleteResult>>& allResults() const;
    /// While the directory's answer is awaited.
    bool isRunning() const;
    const ZebAutoCompleteSearchRequest& autocompletionSearchRequest() const;

    /// How long a silent directory is waited for.
    static constexpr double secondsDirectoryIsAwaited = 10;

private:
    struct State;

    void _directoryAnswered(unsigned generation, const std::optional<std::vector<ZebDirectoryRecord>>& records);
    void _finish(bool reportsResults);

    std::unique_ptr<State> _state;
};

}
