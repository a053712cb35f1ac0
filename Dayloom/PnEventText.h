#pragma once

#include "paneforge/text/UxAttributedString.h"
#include "pendra/PnForward.h"

#include <variant>

namespace dayloom {

enum class DlmEventTextFormat {
    /// Title, dates, location, URL, invitees with their addresses, and notes.
    RichText = 0,
    /// Without the invitees.
    HTML = 1,
    /// Title, dates and location.
    PlainText = 2,
    /// Like rich text, with room to write above it and the invitees by name only.
    EmailBody = 3,
};

/// Attributed for rich text and an e-mail's body, a string for HTML and plain text, and nothing for an unknown format.
using DlmEventText = std::variant<std::monostate, UxAttributedString, std::string>;

/// With `showURI`, the title of the HTML form links to the event. All of the event's own text is escaped there.
DlmEventText textRepresentationWithFormat(const PnEvent& event, DlmEventTextFormat format, bool showURI = false);
UxAttributedString textRepresentationForAttendee(const PnAttendee& attendee, bool includeEmailAddress);

/// The link that opens this occurrence in the calendar application.
std::string showEventURLString(const PnEvent& event);

}
