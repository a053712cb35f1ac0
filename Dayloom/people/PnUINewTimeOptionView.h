#pragma once

#include "Dayloom/DlmControlView.h"
#include "Dayloom/PnUIInspectorContext.h"
#include "pendra/PnInviteeAlternativeTimeSearcher.h"

namespace dayloom {

class DlmLabel;
class PnUINewTimeOptionView;
class UxImageView;

class PnUINewTimeOptionViewDelegate {
public:
    virtual ~PnUINewTimeOptionViewDelegate() = default;
    /// A click, Space or an accessibility press chose the row.
    virtual void selectAlternativeTimeView(const Ref<PnUINewTimeOptionView>& view) = 0;
};

/// One other time for a meeting: its day, its hours and who cannot come then, with a check mark when it is the time
/// the user proposed.
class PnUINewTimeOptionView : public DlmControlView {
public:
    void init(const Ref<PnUIInspectorContext>& viewController, Weak<PnUINewTimeOptionViewDelegate> delegate,
        PnInviteeAlternativeTime alternativeTime);

    const PnInviteeAlternativeTime& alternativeTime() const { return _alternativeTime; }
    void setAlternativeTime(PnInviteeAlternativeTime alternativeTime);
    bool hasConflictedParticipants() const { return !_alternativeTime.conflictedParticipants.empty(); }
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    const Ref<DlmLabel>& dayLabel() const { return _dayLabel; }
    const Ref<DlmLabel>& timeLabel() const { return _timeLabel; }
    const Ref<DlmLabel>& attendeesLabel() const { return _attendeesLabel; }
    const Ref<UxImageView>& selectionImageView() const { return _selectionImageView; }
    std::string accessibilityLabel() const;

    void setHighlighted(bool highlighted) override;
    void mouseUp(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    bool accessibilityIsIgnored() const override { return false; }
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    void _tellDelegate();

    Weak<PnUIInspectorContext> _viewController;
    Weak<PnUINewTimeOptionViewDelegate> _delegate;
    PnInviteeAlternativeTime _alternativeTime;
    bool _selected = false;
    Ref<DlmLabel> _dayLabel;
    Ref<DlmLabel> _timeLabel;
    Ref<DlmLabel> _attendeesLabel;
    Ref<UxImageView> _selectionImageView;
};

/// The highlight of a pressed or focused option line.
UxColor PnUINewTimeOptionHighlightColor();

}
