#pragma once

#include "basework/dates/UxTimeZone.h"
#include "paneforge/controls/UxTableCellView.h"
#include "pendra/PnForward.h"

namespace dayloom {

class UxImageView;
class UxTextField;

enum class DlmOccurrenceType { Regular = 0, Tentative = 1 };

/// The lines that a row leaves out.
struct DlmOccurrenceHiddenFields {
    bool date = false;
    bool time = false;
    bool location = false;
    bool attendees = false;
};

/// One event in a list: a dot in its calendar's colour, its title and a few lines of details. It is built once.
class DlmOccurrenceTableCellView : public UxTableCellView {
public:
    void init(
        Ref<PnEvent> event, DlmOccurrenceHiddenFields hidden = {}, DlmOccurrenceType type = DlmOccurrenceType::Regular);

    const Ref<PnEvent>& event() const { return _event; }
    const Ref<UxTextField>& titleField() const { return _titleField; }
    /// From top to bottom.
    const std::vector<Ref<UxTextField>>& detailsFields() const { return _detailsFields; }
    const Ref<UxImageView>& dotImageView() const { return _dotImageView; }
    const Ref<UxImage>& dotImage() const { return _dotImage; }
    const Ref<UxImage>& selectedDotImage() const { return _selectedDotImage; }

    /// The date line and the time line; for an event of several days, its start and its end.
    std::string topTimeFieldString() const;
    std::string bottomTimeFieldString() const;
    /// Says where a suggested event was found.
    std::string suggestionString() const;
    bool isSuggestedEvent() const;
    /// Within the last day of an all-day event.
    std::optional<UxDate> effectiveEndDate() const;
    bool isMultiDayEvent() const;

    void setBackgroundStyle(UxBackgroundStyle style) override;

private:
    void _buildTitleLine(DlmOccurrenceType type);
    std::vector<std::string> _detailLines(DlmOccurrenceHiddenFields hidden) const;

    Ref<PnEvent> _event;
    Ref<UxTextField> _titleField;
    std::vector<Ref<UxTextField>> _detailsFields;
    Ref<UxImageView> _dotImageView;
    Ref<UxImage> _dotImage;
    Ref<UxImage> _selectedDotImage;
};

}
