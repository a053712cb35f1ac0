#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/people/PnUINewTimeOptionView.h"
#include "Dayloom/people/PnUIShowMoreOptionView.h"

namespace dayloom {

class DlmControlView;
class UxStackView;

/// Hosts may read it; the row itself shows any number of times.
inline constexpr int MinNumOfNewTimeOptions = 2;

/// For an invitee: other times for the meeting, at which all invitees, or some of them, are free, as the store's
/// searcher finds them. Choosing one proposes it to the organizer; choosing it again withdraws the proposal.
class PnUINewTimeOptionsGadget : public PnUISingleViewGadget,
                                 public PnUINewTimeOptionViewDelegate,
                                 public PnUIShowMoreOptionViewDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    Ref<UxView> control() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    /// Only while its section is open; the summary stands for it otherwise.
    bool shouldDisplay() const override { return isExpanded(); }
    /// An event that takes proposals, with the user among its invitees, in a writable inspector.
    bool isEditable() const override;
    bool shouldBeFullWidth() const override { return true; }
    double maxHeight() const override { return 350; }

    void selectAlternativeTimeView(const Ref<PnUINewTimeOptionView>& view) override;
    void showMoreOptionsForView(const Ref<PnUIShowMoreOptionView>& view) override;

    const Ref<PnInviteeAlternativeTimeSearcher>& availabilitySearcher() const { return _availabilitySearcher; }
    bool hasAvailabilityResults() const { return _hasAvailabilityResults; }
    /// Also puts both show-more lines in the waiting state while there are none.
    void setHasAvailabilityResults(bool hasResults);
    /// The rows shown, in order.
    std::vector<Ref<PnUINewTimeOptionView>> allInviteesOptionViews() const;
    std::vector<Ref<PnUINewTimeOptionView>> someInviteesOptionViews() const;
    const Ref<PnUIShowMoreOptionView>& allInviteesShowMoreView() const { return _allInvitees.showMoreView; }
    const Ref<PnUIShowMoreOptionView>& someInviteesShowMoreView() const { return _someInvitees.showMoreView; }
    const Ref<PnUINewTimeOptionView>& currentProposedTimeOptionView() const { return _currentProposedTimeOptionView; }
    std::optional<UxDate> currentProposedStartDate() const { return _currentProposedStartDate; }
    /// Whether the show-more line of the list takes room now.
    bool isShowMoreViewVisible(const Ref<PnUIShowMoreOptionView>& view) const;

    void updateAvailabilityResults();
    void showAdditionalAllInviteeTime();
    void showAdditionalSomeInviteeTime();

private:
    struct List {
        Ref<UxStackView> stackView;
        Ref<PnUIShowMoreOptionView> showMoreView;
        Weak<UxView> latestView;
        std::vector<PnInviteeAlternativeTime> times;
    };

    void _setupViews();
    void _refreshIfNeeded();
    void _searcherStateChanged(PnInviteeAlternativeTimeSearcherState state);
    void _restartKeyViewChains();
    void _showAdditionalTime(List& list);
    std::vector<Ref<PnUINewTimeOptionView>> _optionViews(const List& list) const;

    Ref<DlmControlView> _container;
    Ref<UxStackView> _containerStackView;
    List _allInvitees;
    List _someInvitees;
    Ref<PnUINewTimeOptionView> _currentProposedTimeOptionView;
    std::optional<UxDate> _currentProposedStartDate;
    Ref<PnInviteeAlternativeTimeSearcher> _availabilitySearcher;
    Weak<PnEvent> _lastSearchedEvent;
    bool _hasAvailabilityResults = false;
};

}
