/*
 * Offers the text that invites the user to add notes, a URL or attachments, choosing it by what
 * the event has already had. setObject resets three flags for a new object, and summaryString
 * raises them from the event and turns them into a text or into nothing. shouldDisplay hides the
 * row when there is no text.
 */
#include "Dayloom/gadgets/PnUINoteURLAttachmentSummaryGadget.h"

#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/UxTextAdditions.h"
#include "basework/UxFormat.h"
#include "pendra/PnEvent.h"

namespace dayloom {

std::string PnUINoteURLAttachmentSummaryGadget::addAllString() const
{
    const auto controller = viewController();
    return controller && controller->settings()->allowsCustomPickers
        ? localizedString("Add Notes, Attachments, or URL", "Add Notes, URL, or Attachments")
        : localizedString("Add Notes or URL");
}

std::optional<PnChangeSummary> PnUINoteURLAttachmentSummaryGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedNotes, PnChangedURL, PnChangedAttachmentsAdded, PnChangedAttachmentsRemoved,
        PnChangedAttachmentsModified, PnChangedAttachmentPermissions};
}

void PnUINoteURLAttachmentSummaryGadget::setObject(const Ref<PnObject>&)
{
    // What the inspector cannot show is never offered.
    const auto inspector = as<PnEventInspecting>(viewController());
    _hasEverHadNote = false;
    // Without an event inspector both flags start raised, which already makes two, so
    // summaryString gives nothing.
    _hasEverHadURL = !inspector || !inspector->shouldDisplayURLS();
    _hasEverHadAttachment = !inspector || !inspector->shouldDisplayAttachments();
}

// A const query that also records: the flags are only ever raised here. Notes alone count 1 and
// leave the text for URL or attachments; notes and a URL count 2 and end the row.
std::optional<std::string> PnUINoteURLAttachmentSummaryGadget::summaryString() const
{
    if (const auto event = this->event()) {
        _hasEverHadNote |= event->notes().has_value();
        _hasEverHadURL |= event->URL().has_value();
        _hasEverHadAttachment |= event->hasAttachment();
    }
    // The last of the three gets a section of its own too.
    if (_hasEverHadNote + _hasEverHadURL + _hasEverHadAttachment > 1)
        return std::nullopt;
    if (_hasEverHadNote)
        return localizedString("Add URLAttachments", "Add URL or Attachments");
    if (_hasEverHadURL)
        return localizedString("Add Notes or Attachments");
    return _hasEverHadAttachment ? localizedString("Add Notes or URL") : addAllString();
}

bool PnUINoteURLAttachmentSummaryGadget::shouldDisplay() const
{
    // The summary is asked for last, so this check raises no flags while the section is expanded
    // or not editable.
    return event() && PnUIGadget::isEditable() && !isExpanded() && summaryString();
}

double PnUINoteURLAttachmentSummaryGadget::preferredWidth() const
{
    // Measures the text for an empty event, whatever text shows now, so the width does not follow
    // the flags.
    const auto controller = viewController();
    return controller ? zeb_maximumWidthForStrings({addAllString()}, controller->placeholderTextAttributes()) : 0;
}

}
