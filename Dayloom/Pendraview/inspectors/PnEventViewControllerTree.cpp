/*
 * Builds the inspector's tree of sections and rows, once, in init(). The header holds title,
 * location, conference link and junk row; the body holds dates, people, notes and map; the footer
 * holds comments and buttons. The build steps pass a local Sections from one to the next, and the
 * divider and spacing rules read it last; rows that other methods need later are kept in members.
 * A mini inspector stops after the header, so the members for body and footer rows stay null there
 * and their users must test for that.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIFlexibleLayoutItem.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewControllerPrivate.h"
#include "Dayloom/Pendraview/inspectors/PnUIAcceptMaybeDeclineGadget.h"
#include "Dayloom/Pendraview/inspectors/PnUIAddIgnoreGadget.h"
#include "Dayloom/Pendraview/inspectors/PnUISendRevertGadget.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/gadgets/PnUIAbstractTimeZoneGadget.h"
#include "Dayloom/gadgets/PnUIAllDayGadget.h"
#include "Dayloom/gadgets/PnUIAttachmentGadget.h"
#include "Dayloom/gadgets/PnUIAvailabilityGadget.h"
#include "Dayloom/gadgets/PnUIConferenceURLGadget.h"
#include "Dayloom/gadgets/PnUIDateTimeGadget.h"
#include "Dayloom/gadgets/PnUIDateTimeSummaryGadget.h"
#include "Dayloom/gadgets/PnUIJunkGadget.h"
#include "Dayloom/gadgets/PnUINoteGadget.h"
#include "Dayloom/gadgets/PnUINoteURLAttachmentSummaryGadget.h"
#include "Dayloom/gadgets/PnUIPrivateGadget.h"
#include "Dayloom/gadgets/PnUIStatusGadget.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "Dayloom/gadgets/PnUIURLGadget.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/locations/PnUIMapGadget.h"
#include "Dayloom/locations/PnUITravelTimeGadget.h"
#include "Dayloom/locations/PnUITravelTimeSummaryGadget.h"
#include "Dayloom/people/PnUIAttendeeCommentGadget.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "Dayloom/people/PnUICommentGadget.h"
#include "Dayloom/people/PnUINewTimeOptionsGadget.h"
#include "Dayloom/people/PnUIProposeNewTimeSummaryGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmSummaryGadget.h"
#include "Dayloom/recurrence-alerts/PnUICustomRepeatDescriptionGadget.h"
#include "Dayloom/recurrence-alerts/PnUIEndRepeatGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRecurrenceSummaryGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRepeatPickerGadget.h"
#include "zebcore/ZebPerfLog.h"

namespace dayloom {
namespace {

/// What a click does to a section.
enum class Click { Nothing, Opens, OpensAndFocuses };

Ref<PnUIGadgetContainer> makeSection(PnViewController& inspector, Click click, std::string name = {})
{
    auto section = make<PnUIGadgetContainer>(refTo(&inspector));
    section->setAccessibilityDescription(std::move(name));
    // The three flags follow from the click: Nothing gives true, true, false; Opens gives false,
    // false, false; OpensAndFocuses gives false, false, true. Only a section that ignores clicks
    // keeps its expanded state from being passed down.
    section->setIgnoresMouseEvents(click == Click::Nothing);
    section->setDoNotPassdownExpandedState(click == Click::Nothing);
    section->setSelectsFirstKeyViewOnClick(click == Click::OpensAndFocuses);
    return section;
}

/// Makes the row that takes over from a grouped one once that has data, in a section of its own.
template<class Row>
Ref<Row> addIsolatedTwin(const Ref<Row>& grouped, PnUIGadgetContainer& section)
{
    // The twin has the class deduced from the argument, so callers must pass the concretely typed
    // row, not the layout item stored in Sections.
    auto twin = make<Row>(section.viewController());
    twin->setLinkedGadget(grouped);
    section.addSubitem(twin);
    return twin;
}

}

void PnEventViewController::init(Ref<PnViewControllerSettings> settings)
{
    // The scope lasts to the end of the method, so the mark covers the whole build.
    const ZebPerfScope mark(DlmSharedUx_Log_Inspector, "PnEventViewController init");
    // The base class comes first, because the steps below already use its settings and its header,
    // body and footer containers.
    PnViewController::init(std::move(settings));
    Sections sections;
    _buildHeader(sections);
    // The parameter hides the method of the same name and has been moved from, so the settings
    // must be read through this.
    if (this->settings()->miniInspector) {
        headerContainer()->setShouldDisplayDividerBelowBlock(PnUIGadgetContainer::always);
        _titleLocationContainer->setSpacing(0, 10, 0);
    } else {
        _buildBody(sections);
        _buildFooter(sections);
        _setDividerRules(sections);
        if (useWideSpacing())
            _setWideSpacing(sections);
        else
            _setStandardSpacing(sections);
    }
    // This comes last, when the rows and the rules about them are in place.
    updateAllContainers();
}

void PnEventViewController::_buildHeader(Sections& sections)
{
    _titleLocationContainer = makeSection(*this, Click::Nothing, localizedString("Title and location section"));
    _titleGadget = make<PnUITitleCalendarCompositeGadget>(refTo(this));
    _titleGadget->titleGadget()->textField()->setSuppressKeystrip(true);
    _titleLocationContainer->addSubitem(_titleGadget);
    _locationGadget = make<PnUILocationGadget>(refTo(this));
    _locationGadget->setGadgetScrollsOutsideMainScrollArea(true);
    // The field's own strip is held back here; locationCandidateKeystrip() makes it on request.
    // The invitees field works the same way.
    _locationGadget->textField()->setSuppressKeystrip(true);
    _titleLocationContainer->addSubitem(_locationGadget);
    headerContainer()->addSubitem(_titleLocationContainer);

    sections.conference = makeSection(*this, Click::Nothing, localizedString("Conference call link section"));
    sections.conference->setShouldDisplayDividerAboveBlock(PnUIGadgetContainer::always);
    sections.conference->addSubitemsByClasses<PnUIConferenceURLGadget>();
    headerContainer()->addSubitem(sections.conference);
    // The junk row goes straight into the header, without a section. It stands between the
    // conference link and the dates, which is why the divider above the dates depends on both.
    sections.junkRow = make<PnUIJunkGadget>(refTo(this));
    headerContainer()->addSubitem(sections.junkRow);
}

void PnEventViewController::_buildDateAndPeopleSections(Sections& sections)
{
    _dateTimeContainer = makeSection(*this, Click::Opens, localizedString("Date and time section"));
    _dateTimeContainer->setCanBecomeKey(true);
    // The summary rows come first, then the rows that edit the same details.
    _dateTimeContainer->addSubitemsByClasses<PnUIDateTimeSummaryGadget, PnUIRecurrenceSummaryGadget>();
    _dateTimeContainer->addSubitemsByClasses<PnUITravelTimeSummaryGadget>();
    _dateTimeContainer->addSubitemsByClasses<PnUIAlarmSummaryGadget>();
    _dateTimeContainer->addSubitemsByClasses<PnUINewEventSummaryGadget>();
    const auto start = make<PnUIStartTimeGadget>(refTo(this));
    // Kept because makeKeystrip() gives this row's date picker the inspector's strip, and
    // selectInspectorDateTime() keeps its month closed.
    _startTimeGadget = start;
    _dateTimeContainer->addSubitems({make<PnUIAllDayGadget>(refTo(this)), start});
    // The all-day row is added ahead of the start, so the start has to be named as the first
    // gadget explicitly.
    _dateTimeContainer->setFirstGadget(start);
    _dateTimeContainer->addSubitemsByClasses<PnUIEndTimeGadget, PnUITimeZoneGadget, PnUIRepeatPickerGadget>();
    _dateTimeContainer->addSubitems(
        {make<PnUICustomRepeatDescriptionGadget>(refTo(this)), make<PnUIEndRepeatGadget>(refTo(this))});
    _dateTimeContainer->addSubitemsByClasses<PnUITravelTimeGadget, PnUIAlarmCompositeGadget>();
    _dateTimeContainer->addSubitemsByClasses<PnUIAvailabilityGadget, PnUIPrivateGadget>();

    sections.suggestedTimes =
        makeSection(*this, Click::OpensAndFocuses, localizedString("Suggested alternative times section"));
    sections.suggestedTimes->setCanBecomeKey(true);
    sections.suggestedTimes->addSubitemsByClasses<PnUIProposeNewTimeSummaryGadget, PnUINewTimeOptionsGadget>();

    _inviteesContainer = makeSection(*this, Click::OpensAndFocuses, localizedString("Attendees section"));
    // Kept in a member, since the strip needs this row to tell whether the keyboard is in the
    // invitees and to make their candidate strip.
    _attendeesGadget = make<PnUIAttendeesGadget>(refTo(this));
    _attendeesGadget->textField()->setSuppressKeystrip(true);
    _inviteesContainer->addSubitem(_attendeesGadget);
}

void PnEventViewController::_buildNoteSections(Sections& sections)
{
    const auto note = make<PnUINoteGadget>(refTo(this));
    const auto attachment = make<PnUIAttachmentGadget>(refTo(this));
    const auto url = make<PnUIURLGadget>(refTo(this));
    // The group refers to its rows weakly, so rows that are handed the group do not keep each
    // other alive. The local references keep them alive until the section takes them.
    const PnUIIsolateableSingleViewGadget::Group group{note, attachment, url};
    // Each row gets the whole group, itself included.
    for (const auto& member : group)
        member.lock()->setGroupedGadgets(group);
    // Recorded for the spacing rules, which set the gap between the attachments and the rows above
    // them.
    sections.groupedNoteRow = note;
    sections.groupedURLRow = url;
    sections.groupedAttachmentRow = attachment;

    sections.grouped = makeSection(*this, Click::OpensAndFocuses, localizedString("Notes, Attachment and URL section"));
    sections.grouped->setCanBecomeKey(true);
    sections.grouped->addSubitems({note, url, attachment, make<PnUINoteURLAttachmentSummaryGadget>(refTo(this))});

    sections.notes = makeSection(*this, Click::OpensAndFocuses, localizedString("Notes section"));
    // The member holds the twin in the separate section; the grouped row is reachable through
    // Sections only while the tree is being built.
    _notesGadget = addIsolatedTwin(note, *sections.notes);
    sections.url = makeSection(*this, Click::OpensAndFocuses, localizedString("URL section"));
    _urlGadget = addIsolatedTwin(url, *sections.url);
    sections.attachment = makeSection(*this, Click::OpensAndFocuses, localizedString("Attachment section"));
    _attachmentGadget = addIsolatedTwin(attachment, *sections.attachment);
}

void PnEventViewController::_buildBody(Sections& sections)
{
    _buildDateAndPeopleSections(sections);
    _buildNoteSections(sections);
    sections.inviteeComments = makeSection(*this, Click::Opens, localizedString("Attendee Comments section"));
    sections.inviteeComments->addSubitemsByClasses<PnUIAttendeeCommentGadget>();
    // The map is the one section made without a name, so its accessibility description is empty.
    sections.map = makeSection(*this, Click::Opens);
    sections.map->addSubitemsByClasses<PnUIMapGadget, PnUIEndLocationMapGadget>();

    // The divider rules rely on this order: each of the note sections looks at those placed before
    // it, and the grouped section follows the three separate ones.
    bodyContainer()->addSubitems({_dateTimeContainer, sections.suggestedTimes, _inviteesContainer, sections.notes,
        sections.url, sections.attachment, sections.grouped, sections.inviteeComments});
    if (!canResizeWindow()) {
        // Sits directly before the map, because the wide spacing sets a gap between these two
        // while the grouped section is expanded. In a resizable window it stays null.
        sections.flexibleRow = make<PnUIFlexibleLayoutItem>(refTo(this));
        bodyContainer()->addSubitem(sections.flexibleRow);
    }
    bodyContainer()->addSubitem(sections.map);
}

void PnEventViewController::_buildFooter(Sections& sections)
{
    sections.comments = makeSection(*this, Click::Opens, localizedString("Comments section"));
    sections.comments->addSubitemsByClasses<PnUIStatusGadget>();
    const auto comment = make<PnUICommentGadget>(refTo(this));
    // Like the location row in the header, this row lies outside the scrolling body.
    comment->setGadgetScrollsOutsideMainScrollArea(true);
    sections.comments->addSubitem(comment);
    // The standard spacing tightens the bottom of the footer while this row shows, so the rules
    // need it apart from its section.
    sections.commentRow = comment;

    sections.buttons = makeSection(*this, Click::Opens, localizedString("Button section"));
    // These two rows are kept in members because the strip's yes and no buttons take their titles
    // from them and pass presses on to them.
    _sendRevertGadget = make<PnUISendRevertGadget>(refTo(this));
    _addIgnoreGadget = make<PnUIAddIgnoreGadget>(refTo(this));
    sections.buttons->addSubitems(
        {make<PnUIAcceptMaybeDeclineGadget>(refTo(this)), _sendRevertGadget, _addIgnoreGadget});
    // The comments go above the buttons; the buttons' divider rules ask whether the comments show.
    footerContainer()->addSubitems({sections.comments, sections.buttons});
}

}
