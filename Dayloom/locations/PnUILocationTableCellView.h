#pragma once

#include "Dayloom/locations/DlmLocationSuggestionResult.h"
#include "basework/dates/UxDate.h"
#include "contacts/KqAutocompleteResult.h"
#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "zebstore/ZebFreeBusyType.h"

namespace dayloom {

class DlmLabel;
class UxImageView;
class UxProgressIndicator;

/// A row of the location row's suggestions: a place, with its address below, or a conference room, with a spinner in
/// front of its name until its free/busy icon arrives.
class PnUILocationTableCellView : public UxTableCellView {
public:
    /// A place.
    void init(const Ref<DlmLocationSuggestionResult>& suggestion);
    /// A room.
    void init(const Ref<KqAutocompleteResult>& result);

    const Ref<DlmLocationSuggestionResult>& suggestion() const { return _suggestion; }
    /// Whether the row, made for a place, shows this one as it would show itself: the same title and address.
    bool showsSameAs(const DlmLocationSuggestionResult& suggestion) const;
    const Ref<KqAutocompleteResult>& kqResult() const { return _kqResult; }
    const Ref<DlmLabel>& titleField() const { return _titleField; }
    /// Null without an address.
    const Ref<DlmLabel>& addressField() const { return _addressField; }
    const Ref<UxImageView>& iconView() const { return _iconView; }
    /// Null once the room's first icon has shown.
    const Ref<UxProgressIndicator>& spinner() const { return _spinner; }
    bool isSelected() const { return _selected; }
    std::optional<UxDate> spinnerTime() const { return _spinnerTime; }
    void setSpinnerTime(std::optional<UxDate> time) { _spinnerTime = time; }

    ZebFreeBusyType freeBusyStatus() const { return _freeBusyStatus; }
    /// Shown at the next `updateFreeBusyStatusIcon`.
    void setFreeBusyStatus(ZebFreeBusyType status) { _freeBusyStatus = status; }
    /// Lays the icon, or the spinner, out for the status shown.
    void updateFreeBusyStatusIcon();
    /// The same, on a later turn of the main queue.
    void updateFreeBusyStatusIconOnMainThread();

    void setBackgroundStyle(UxBackgroundStyle style) override;

private:
    void _initWithTitle(const std::string& title, const std::optional<std::string>& address);

    Ref<DlmLocationSuggestionResult> _suggestion;
    Ref<KqAutocompleteResult> _kqResult;
    Ref<DlmLabel> _titleField;
    Ref<DlmLabel> _addressField;
    Ref<UxImageView> _iconView;
    Ref<UxProgressIndicator> _spinner;
    UxLayoutConstraints _iconConstraints;
    bool _selected = false;
    ZebFreeBusyType _freeBusyStatus = ZebFreeBusyType::NoAnswerYet;
    std::optional<UxDate> _spinnerTime;
};

}
