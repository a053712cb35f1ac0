#pragma once

#include "basework/UxObject.h"

namespace dayloom {

/// What a host fills in before it makes an inspector: a plain record, whose fields are public. Margins, fonts and modes
/// are read once, by the inspector's `init`; the switches are read whenever a row asks.
struct PnViewControllerSettings : UxObject {
    /// The inspector grows its window instead of scrolling its body.
    bool canResizeWindow = false;
    double topMargin = 0;
    double bottomMargin = 0;
    double leftMargin = 0;
    double rightMargin = 0;

    double titleFontSize = 17;
    double contentFontSize = 13;
    /// 0 for the same as the content.
    double expandedContentFontSize = 0;
    double labelFontSize = 12;
    double smallLabelFontSize = 11;

    bool useWideSpacing = false;
    /// A reminder's title gets a list chooser beside it.
    bool showCalendarPopUp = false;
    double leftDividerMargin = 0;
    double rightDividerMargin = 0;

    bool isReadOnly = false;
    /// Only the header is shown, and its texts keep to one line.
    bool miniInspector = false;
    bool showLinksAsText = false;
    /// No buttons in the footer.
    bool hideButtons = false;
    bool hideEventSuggestions = false;
    bool disableAttachments = false;
    /// Rows may open windows of their own: the attachment row shows, and pop-ups offer their custom items.
    bool allowsCustomPickers = false;
    /// The pop-up calendar takes the keyboard only at its next update.
    bool delayDatePickerBecomingKey = false;
    /// Objects are shown without an editing context, so nothing can be saved.
    bool disableEditingContext = false;
    /// Text uses the single-storey a.
    bool useAlternateFont = false;
};

/// The event inspector's settings, which are the shared ones. A plain value record.
struct PnEventViewControllerSettings : PnViewControllerSettings {};

/// The reminder inspector's settings: the shared ones, and whether the title and the notes show. A plain value
/// record.
struct PnReminderViewControllerSettings : PnViewControllerSettings {
    bool hideTitle = false;
    bool hideNotes = false;
};

}
