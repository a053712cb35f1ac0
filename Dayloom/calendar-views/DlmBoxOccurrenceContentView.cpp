/*
 * Builds and refreshes an event box: it makes the text fields, adds or drops icons and the
 * location as the event calls for them, and answers questions about dates, looks and room. After
 * init, updateWithEvent drives the refresh in a fixed order: colour, travel band, text, icon
 * views, location, then icon pictures. The _shows flags record what is shown, so the updaters can
 * leave views and constraints alone when nothing has changed. Questions go to the weakly held
 * delegate on each call, with the event, the frame or a constant as the fallback.
 */
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"

#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentViewLayout.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTextField.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTravelTimeView.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "Dayloom/calendar-views/DlmRowView.h"
#include "basework/UxFormat.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebdraw/ZebDrawImageRendering.h"
#include "zebdraw/ZebDrawOccurrence.h"

namespace dayloom {
namespace {

constexpr int attachmentSortValue = 1;
constexpr int attendeeSortValue = 2;

/// The dot of an item that is new to the user, unless the grid has its own.
const Ref<UxImage>& builtInNewDot()
{
    // Made at the first call and then shared by the boxes that need it.
    static const auto dot = make<UxImage>(UxSize{10, 10}, [](UxGraphicsContext& context, UxRect rect) {
        context.fill(UxBezierPath::withOvalInRect(rect), UxColor::systemBlueColor());
    });
    return dot;
}

void setContentPriorities(UxView& view, UxLayoutPriority horizontalResistance, UxLayoutPriority verticalResistance)
{
    view.setContentCompressionResistancePriority(horizontalResistance, UxLayoutOrientation::Horizontal);
    view.setContentCompressionResistancePriority(verticalResistance, UxLayoutOrientation::Vertical);
    // Required hugging keeps a view from growing past its content, so the two resistance values
    // alone decide which view gives way when room is short.
    view.setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
    view.setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
}

}

// Defined here and not in the header, because destroying the unique_ptr to Layout needs the
// complete type, which only the layout header included above provides.
DlmBoxOccurrenceContentView::DlmBoxOccurrenceContentView() = default;
DlmBoxOccurrenceContentView::~DlmBoxOccurrenceContentView() = default;

void DlmBoxOccurrenceContentView::init(Weak<DlmBoxOccurrenceContentDelegate> delegate)
{
    DlmLayerBackedView::init();
    _delegate = std::move(delegate);

    _timeField = _makeTextField("time");
    _titleField = _makeTextField("title");
    _locationField = _makeTextField("location");

    _topAlignmentView = make<DlmLayerBackedView>();
    // A zero size, held by the required priorities set below, makes this view a pure marker: it
    // takes no room, and other views are placed against its edge.
    _topAlignmentView->setIntrinsicContentSize({0, 0});
    _topAlignmentView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(_topAlignmentView);

    _topAlignmentView->setIdentifier("topAlignment");

    // The lower number yields first, so a tight box squeezes the location (494) before the title
    // (497). The time may lose width at 497, but its height is required at 1000, so its line is
    // not cut through.
    setContentPriorities(*_titleField, 497, 497);
    setContentPriorities(*_locationField, 494, 494);
    setContentPriorities(*_timeField, 497, 1000);
    setContentPriorities(*_topAlignmentView, 1000, 1000);

    // The layout is built from this box, so the fields and the marker view must exist by now. The
    // accessors that make further views on demand use _layout, and so may be called only after
    // this point.
    _layout = std::make_unique<Layout>(*this);
    addConstraints({_layout->pinningTopAlignmentViewToTop, _layout->pushingDownTopAlignmentView});
    _layout->addConstraintsWithVisualFormat("H:|[top]");
}

Ref<DlmBoxOccurrenceTextField> DlmBoxOccurrenceContentView::_makeTextField(std::string_view identifier) const
{
    auto field = aTextField();
    field->setIdentifier(std::string(identifier));
    // In the calendar the grid speaks for its boxes, unless it lets them.
    field->setAccessibiltyIgnoredForNodeAndChildren(!speaksForItself());
    // During init there is no layout yet, so the first three fields skip this step. Fields made
    // later, such as the start time, are entered here under their identifier.
    if (_layout)
        _layout->views.emplace(std::string(identifier), field.get());
    return field;
}

void DlmBoxOccurrenceContentView::setSpeaksForItself(bool speaks)
{
    _speaksForItself = speaks;
    // The start and end fields may not have been made yet and are skipped. They lose nothing,
    // because _makeTextField asks speaksForItself() when it makes them.
    for (const auto* field : {&_timeField, &_titleField, &_locationField, &_startTimeField, &_endTimeField}) {
        if (*field)
            (*field)->setAccessibiltyIgnoredForNodeAndChildren(!speaksForItself());
    }
}

const Ref<DlmBoxOccurrenceTextField>& DlmBoxOccurrenceContentView::startTimeField() const
{
    if (!_startTimeField) {
        _startTimeField = _makeTextField("startTime");
        setContentPriorities(*_startTimeField, 1000, 1000);
        // A rebuild may have set the text before the field existed, so the stored copy is put in
        // now.
        _startTimeField->setAttributedStringValue(_startTimeText);
    }
    return _startTimeField;
}

const Ref<DlmBoxOccurrenceTextField>& DlmBoxOccurrenceContentView::endTimeField() const
{
    if (!_endTimeField) {
        _endTimeField = _makeTextField("endTime");
        // The end time resists squeezing in width at 750 against the start time's 1000, so a
        // narrow box shortens the end first.
        setContentPriorities(*_endTimeField, 750, 1000);
        _endTimeField->setAttributedStringValue(_endTimeText);
    }
    return _endTimeField;
}

const Ref<DlmLayerBackedView>& DlmBoxOccurrenceContentView::accountView() const
{
    if (!_accountView) {
        _accountView = make<DlmLayerBackedView>();
        _accountView->setTranslatesAutoresizingMaskIntoConstraints(false);
        _accountView->setIdentifier("account");
        setContentPriorities(*_accountView, 1000, 1000);
        // Done once, when the view is made; later showings and hidings reuse the same view.
        _layout->adoptAccountView(*_accountView);
    }
    return _accountView;
}

const Ref<DlmRowView>& DlmBoxOccurrenceContentView::statusView() const
{
    if (!_statusView) {
        _statusView = make<DlmRowView>();
        _statusView->setTranslatesAutoresizingMaskIntoConstraints(false);
        _statusView->setPostsFrameChangedNotifications(false);
        _statusView->setIdentifier("status");
        _layout->adoptStatusView(*_statusView);
    }
    return _statusView;
}

const Ref<DlmLayerBackedView>& DlmBoxOccurrenceContentView::attachmentView() const
{
    // Unlike the account view, the status row and the travel band, the two icons are not handed to
    // the layout: they live inside the status row.
    if (!_attachmentView) {
        _attachmentView = make<DlmLayerBackedView>();
        _attachmentView->setIdentifier("attachment");
    }
    return _attachmentView;
}

const Ref<DlmLayerBackedView>& DlmBoxOccurrenceContentView::attendeeView() const
{
    if (!_attendeeView) {
        _attendeeView = make<DlmLayerBackedView>();
        _attendeeView->setIdentifier("attendee");
    }
    return _attendeeView;
}

const Ref<DlmBoxOccurrenceTravelTimeView>& DlmBoxOccurrenceContentView::travelTimeView() const
{
    if (!_travelTimeView) {
        _travelTimeView = make<DlmBoxOccurrenceTravelTimeView>();
        _travelTimeView->setTranslatesAutoresizingMaskIntoConstraints(false);
        _travelTimeView->setIdentifier("travelTime");
        _layout->adoptTravelBand(*_travelTimeView);
    }
    return _travelTimeView;
}

Ref<DlmBoxOccurrenceTextField> DlmBoxOccurrenceContentView::aTextField()
{
    auto field = make<DlmBoxOccurrenceTextField>();
    // Left on, this would turn the field's frame into constraints that compete with those of the
    // box's layout.
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    field->setPostsFrameChangedNotifications(false);
    field->setEditable(false);
    field->setSelectable(false);
    field->setDrawsBackground(false);
    field->setBezeled(false);
    field->cell()->setWraps(true);
    field->cell()->setTruncatesLastVisibleLine(true);
    return field;
}

bool DlmBoxOccurrenceContentView::updateWithEvent(const Ref<PnEvent>& event, bool rebuild)
{
    // A null event changes nothing: the previous event and its looks stay.
    if (!event)
        return false;
    _event = event;
    if (!rebuild)
        return false;

    // An event may lack a calendar; it is then drawn in grey, and the later steps check for null
    // again.
    const auto calendar = event->calendar();
    _color = ZebDrawOccurrenceColor::adjustedUIOccurrenceColorForUnadjustedCalendarColor(
        calendar ? calendar->color() : UxColor::grayColor().rwColor());
    // Comes before the prediction below, which reads _showsTravelTime to work out the height left
    // for text.
    updateTravelTimeView();
    // Deciding now how the title wraps, as the first layout will, spares shaping it twice.
    if (_titleLayoutState == 0 && !frame().isEmpty())
        _titleIsMultiLine = _predictsWrappingTitle();
    // The texts must be set before _updateLocationPresence, which decides by whether the location
    // field's string is empty. The colour is kept for tinting the pictures at the end.
    const auto textColor = _rebuildText();
    _updateAccountView();
    _showsBirthdayIcon = calendar && calendar->type() == PnCalendarType::Birthday;
    _updateStatusIcons();
    _updateLocationPresence();
    // The pictures depend on the presence of their views, which is settled only now.
    _updateIconPictures(textColor);
    setNeedsDisplay();
    return true;
}

void DlmBoxOccurrenceContentView::_updateAccountView()
{
    // The dot is found by way of calendar, source and provider identifier. A link missing anywhere
    // along the chain leaves no account dot, but a new-item dot or a birthday calendar can still
    // call for the view.
    const auto calendar = _event->calendar();
    const auto source = calendar ? calendar->containerSource() : nullptr;
    const auto identifier = source ? source->providerIdentifier() : std::nullopt;
    const auto dot = identifier ? ZebDrawImageRendering::accountDotImageWithIdentifier(*identifier) : nullptr;
    const auto delegate = this->delegate();
    const bool wantsNewDot = delegate && delegate->shouldShowNewDotForOccurrence(*this);
    const bool isBirthday = calendar && calendar->type() == PnCalendarType::Birthday;
    const bool shows = dot || wantsNewDot || isBirthday;

    // Nothing is done if the view stays hidden, or if it stays shown for the same provider
    // identifier.
    if (shows == _showsAccountIcon && (!shows || identifier == _accountIconID))
        return;
    if (shows) {
        // A birthday calendar comes before both dots and gets no picture here; next comes the
        // new-item dot, then the account's. wantsNewDot is true only with a delegate, so the
        // delegate can be used without another check.
        if (!isBirthday && wantsNewDot) {
            const auto custom = delegate->customImageForNewDot();
            accountView()->setContentsImage(custom ? custom : builtInNewDot());
        } else if (!isBirthday && identifier != _accountIconID) {
            accountView()->setContentsImage(dot);
            _accountIconID = identifier;
        }
        if (!_showsAccountIcon) {
            // The view enters the box first, since the constraints that follow tie it to the box
            // and its other views.
            addSubview(accountView());
            addConstraints({_layout->centeringAccount, _layout->accountInset});
            _tieToFirstLine(_accountView);
        }
    } else {
        // Only an icon that was showing gets here, so the view has been made and the member can be
        // used directly.
        _accountView->removeFromSuperview();
        _layout->removeAccountConstraintsInvolvingTitle();
    }
    _showsAccountIcon = shows;
}

void DlmBoxOccurrenceContentView::_updateStatusIcons()
{
    // Insertion goes through the accessors, which make the row and the icon on first need. Removal
    // uses the members, which exist because the icon was inserted earlier.
    if (_event->hasAttachment() != _showsAttachmentIcon) {
        _showsAttachmentIcon = !_showsAttachmentIcon;
        if (_showsAttachmentIcon)
            statusView()->insertView(attachmentView(), attachmentSortValue);
        else
            _statusView->removeView(_attachmentView);
    }

    _attendeesStatus = int(_event->attendeesStatus());
    // The icon is asked for without a colour, because only its existence matters here; the picture
    // is set at the end of the refresh.
    if (const bool wanted = _attendeesIconForCurrentStatus(std::nullopt) != nullptr; wanted != _showsAttendeesIcon) {
        _showsAttendeesIcon = wanted;
        if (wanted)
            statusView()->insertView(attendeeView(), attendeeSortValue);
        else
            _statusView->removeView(_attendeeView);
    }

    // The row is in the box exactly while it holds an icon. If an attachment icon is showing and
    // an attendee icon joins it, this is true before and after, and the constraints are left
    // alone; only the first arrival and the last departure go further.
    const bool has = _statusView && !_statusView->views().empty();
    if (has == _showsStatusIcons)
        return;
    if (has) {
        addSubview(_statusView);
        addConstraints({_layout->centeringStatus, _layout->statusInset});
        // Caps the gap between the marker view and the row at vinsetStatus, so the icons stay near
        // the top of the text.
        _layout->addConstraintsWithVisualFormat("V:[top]-(<=vinsetStatus)-[status]");
        _tieToFirstLine(_statusView);
    } else {
        _statusView->removeFromSuperview();
        _layout->removeStatusConstraintsInvolvingTitle();
    }
    _showsStatusIcons = has;
}

void DlmBoxOccurrenceContentView::_tieToFirstLine(const Ref<UxView>& view)
{
    const bool isAccount = view == _accountView;
    // The title is the first line in the one-row arrangement, when the time is hidden for an
    // earlier start, or when the time field is not in the box. Otherwise the time is, and the
    // icons are tied to it instead.
    const bool isTitleFirst = _titleLayoutState == 1 || _hidesTimeForEarlierStart || !isSubviewOf(_timeField, *this);
    // Before the first layout the arrangement is not yet chosen, so there is no line to tie to.
    if (_titleLayoutState == 0)
        return;
    if (isTitleFirst && isAccount) {
        _layout->addAccountConstraintsInvolvingTitle(
            _layout->constraintsWithVisualFormat("H:[account]-spacing-[title]"));
        _layout->addTitleConstraints({});
    } else if (isTitleFirst) {
        _layout->addConstraintsWithVisualFormat("H:[title]-statusSpacing@pTitleStatus-[status]");
        // In one row the location stands beside the title, so it too must keep its distance from
        // the status icons. Beneath the title it needs no such tie.
        if (_titleLayoutState == 1 && _showsLocation)
            _layout->addConstraintsWithVisualFormat("H:[location]-statusSpacing@pLocationStatus-[status]");
    } else {
        _layout->addConstraintsWithVisualFormat(
            isAccount ? "H:[account]-spacing-[time]" : "H:[time]-statusSpacing@pTimeStatus-[status]");
    }
}

void DlmBoxOccurrenceContentView::_updateLocationPresence()
{
    const bool has = !_locationField->stringValue().empty();
    if (has == _showsLocation)
        return;
    if (has) {
        addSubview(_locationField);
    } else if (_titleLayoutState != 1) {
        // Outside the one-row arrangement an emptied field leaves the box and is marked as not
        // placed. In one row it stays a subview and only the flag below changes.
        _locationField->removeFromSuperview();
        _locationLayoutState = 0;
    }
    _showsLocation = has;
}

bool DlmBoxOccurrenceContentView::_predictsWrappingTitle()
{
    // Only the font of these attributes is used; the colour and line break mode have no bearing on
    // the result.
    const auto standard = ZebDrawOccurrence::attributeDictionaryForFontRef(
        std::nullopt, UxLineBreakMode::TruncatingTail, UxColor::labelColor(), false)
                              .font.value_or(UxFont{});
    const auto titleFont = this->titleFont().value_or(standard);
    // A missing time font falls back to the location's, then to the title's, which is itself the
    // grid's or the standard one.
    const auto timeFont = this->timeFont().value_or(locationFont().value_or(titleFont));
    double available = _innerBoundsWithTravelTime(_showsTravelTime).height;
    // A locked visible height counts only when it is smaller than the box, since text beyond it
    // would not be seen.
    if (_isVisibleHeightLocked)
        available = std::min(available, _visibleHeight);
    // One line of time and a point of space come off first, and two title lines must fit in the
    // rest. With a time line of 14 and title lines of 16, a height of 60 leaves 45, at least 32,
    // so the title may wrap; a height of 40 leaves 25, so it may not.
    return available - timeFont.defaultLineHeight() - 1 >= 2 * titleFont.defaultLineHeight();
}

Ref<UxView> DlmBoxOccurrenceContentView::firstTextField() const
{
    if (isSubviewOf(_timeField, *this))
        return _timeField;
    return _titleField;
}

// The grid's answers

UxDate DlmBoxOccurrenceContentView::startDate() const
{
    const auto delegate = this->delegate();
    const auto asked = delegate ? delegate->startDateForOccurrence(*this) : std::nullopt;
    // The grid's date wins over the event's, so a box can show times other than those stored in
    // the event. With neither, a default date is answered, so callers need no null check.
    return asked ? *asked : _event ? _event->startDate().value_or(UxDate()) : UxDate();
}

UxDate DlmBoxOccurrenceContentView::endDate() const
{
    const auto delegate = this->delegate();
    const auto asked = delegate ? delegate->endDateForOccurrence(*this) : std::nullopt;
    return asked ? *asked : _event ? _event->endDate().value_or(UxDate()) : UxDate();
}

namespace {

/// The delegate's answer, or the default when there is no delegate.
template<class Result, class Ask>
Result ask(const Ref<DlmBoxOccurrenceContentDelegate>& delegate, Result fallback, Ask question)
{
    // The fallbacks passed in below match the bodies in DlmBoxOccurrenceContentDelegate, so a box
    // without a delegate behaves like one whose grid has no opinion. Change the two together.
    return delegate ? question(*delegate) : fallback;
}

}

bool DlmBoxOccurrenceContentView::isSelected() const
{
    return ask<bool>(delegate(), false, [this](auto& grid) { return grid.shouldOccurrenceDrawSelected(*this); });
}

bool DlmBoxOccurrenceContentView::isDimmed() const
{
    return ask<bool>(delegate(), false, [this](auto& grid) { return grid.shouldOccurrenceDrawDimmed(*this); });
}

bool DlmBoxOccurrenceContentView::shouldShowTravelTime() const
{
    // True by default, as are occurrenceIsFirstVisibleDayOfEvent and shouldShowTime; the other
    // yes-or-no questions default to false.
    return ask<bool>(delegate(), true, [this](auto& grid) { return grid.shouldOccurrenceShowTravelTime(*this); });
}

bool DlmBoxOccurrenceContentView::shouldShowStartEndTime() const
{
    return ask<bool>(delegate(), false, [this](auto& grid) { return grid.shouldOccurrenceShowStartEndTime(*this); });
}

bool DlmBoxOccurrenceContentView::shouldInsetForEnclosingScrollView() const
{
    return ask<bool>(
        delegate(), false, [this](auto& grid) { return grid.shouldOccurrenceInsetForEnclosingScrollView(*this); });
}

bool DlmBoxOccurrenceContentView::occurrenceIsFirstVisibleDayOfEvent() const
{
    return ask<bool>(delegate(), true, [](auto& grid) { return grid.occurrenceBeginsOnThisDate(); });
}

bool DlmBoxOccurrenceContentView::shouldDragCompletionProposeNewTime() const
{
    return ask<bool>(delegate(), false, [](auto& grid) { return grid.shouldDragCompletionProposeNewTime(); });
}

DlmBoxBackgroundStyle DlmBoxOccurrenceContentView::backgroundStyle() const
{
    return ask<DlmBoxBackgroundStyle>(
        delegate(), DlmBoxBackgroundStyle::Light, [](auto& grid) { return grid.backgroundStyle(); });
}

bool DlmBoxOccurrenceContentView::shouldShowTime() const
{
    return ask<bool>(delegate(), true, [](auto& grid) { return grid.shouldShowTime(); });
}

bool DlmBoxOccurrenceContentView::shouldAlwaysShowColorBar() const
{
    return ask<bool>(delegate(), false, [](auto& grid) { return grid.shouldAlwaysShowColorBar(); });
}

bool DlmBoxOccurrenceContentView::isProposal() const
{
    return ask<bool>(delegate(), false, [](auto& grid) { return grid.isProposal(); });
}

std::optional<UxFont> DlmBoxOccurrenceContentView::locationFont() const
{
    return ask<std::optional<UxFont>>(delegate(), std::nullopt, [](auto& grid) { return grid.locationFont(); });
}

std::optional<UxFont> DlmBoxOccurrenceContentView::titleFont() const
{
    return ask<std::optional<UxFont>>(delegate(), std::nullopt, [](auto& grid) { return grid.titleFont(); });
}

std::optional<UxFont> DlmBoxOccurrenceContentView::timeFont() const
{
    return ask<std::optional<UxFont>>(delegate(), std::nullopt, [](auto& grid) { return grid.timeFont(); });
}

std::optional<UxFont> DlmBoxOccurrenceContentView::timeZoneFont() const
{
    return ask<std::optional<UxFont>>(delegate(), std::nullopt, [](auto& grid) { return grid.timeZoneFont(); });
}

double DlmBoxOccurrenceContentView::properYInDayGrid() const
{
    const auto delegate = this->delegate();
    const auto asked = delegate ? delegate->properYInDayGridForOccurrence(*this) : std::nullopt;
    // The optional sets "no answer" apart from a y of 0, which is a valid place in the grid and is
    // kept.
    return asked.value_or(frame().y);
}

double DlmBoxOccurrenceContentView::currentYInDayGrid() const
{
    const auto delegate = this->delegate();
    const auto asked = delegate ? delegate->currentYInDayGridForOccurrence(*this) : std::nullopt;
    return asked.value_or(frame().y);
}

PnParticipantStatus DlmBoxOccurrenceContentView::myParticipantStatus() const
{
    const auto delegate = this->delegate();
    // Tests whether there is an answer, not its value: a grid that answers Unknown still overrides
    // the attendee's reply.
    if (const auto asked = delegate ? delegate->myParticipantStatus() : std::nullopt)
        return *asked;
    const auto attendee = _event ? _event->selfAttendee() : nullptr;
    return attendee ? attendee->participantStatus() : PnParticipantStatus::Unknown;
}

bool DlmBoxOccurrenceContentView::wantsTentativeAppearance() const
{
    const auto delegate = this->delegate();
    // Goes through myParticipantStatus, so a Pending from the grid makes the box tentative
    // whatever the event's own attendee replied.
    return myParticipantStatus() == PnParticipantStatus::Pending
        || (delegate && delegate->occurrenceWantsTentativeAppearance(*this));
}

// Geometry for the grid

namespace {

double yInGrid(const Ref<DlmBoxOccurrenceContentDelegate>& delegate, UxDate date)
{
    return delegate ? delegate->yValueInDayGridForDate(date) : 0;
}

}

bool DlmBoxOccurrenceContentView::titleOnFirstRowForFrame(UxRect frame) const
{
    // Room for text is the frame's height less 4 for margins.
    double available = frame.height - 4;
    // Grid y grows upward, so the start's y less the frame's y is the height beneath the travel
    // band. With a frame at y 100, 60 high, and the start at y 140, 40 lies beneath the band and
    // 37 is left for text.
    if (_showsTravelTime)
        available = yInGrid(delegate(), startDate()) - frame.y - 1 - 2;
    // The first row is as tall as the time or the tallest icon shown on it. An icon view is read
    // only when its flag is set, since otherwise it may not have been made.
    double row = _timeField->intrinsicContentSize().height;
    if (_showsAccountIcon)
        row = std::max(row, _accountView->intrinsicContentSize().height);
    if (_showsStatusIcons)
        row = std::max(row, _statusView->intrinsicContentSize().height);
    // With a row of 12 and a title of 14, two lines need 28: they fit in 37, so the answer is
    // false. A frame 30 high without travel leaves 26, so the title must take the first row.
    return row + _singleLineTitleSize.height + 2 > available;
}

double DlmBoxOccurrenceContentView::sideBySideGracePeriodForFrame(UxRect frame) const
{
    // The time adds height only when it has a line of its own: not when the title takes the first
    // row, nor when the grid shows no times.
    const double timePart =
        !titleOnFirstRowForFrame(frame) && shouldShowTime() ? _timeField->intrinsicContentSize().height : 0;
    // The height of the band above the start: a frame from y 100 to 160 with the start at 140
    // gives 20. A start above the frame's top would give a negative height and counts as 0.
    const double travelPart =
        _showsTravelTime ? std::max(0.0, frame.y + frame.height - yInGrid(delegate(), startDate())) : 0;
    // With a time of 12, a band of 20 and a title of 14, the first 46 of the box's height are kept
    // for text.
    return timePart + travelPart + _singleLineTitleSize.height;
}

// Timeline item

void DlmBoxOccurrenceContentView::setVisibleHeight(double height)
{
    // The first height set wins; later calls are ignored until setVisibleHeightLocked(false).
    // Unlocking leaves the old value in _visibleHeight, so a reader must check the flag first, as
    // _predictsWrappingTitle does.
    if (_isVisibleHeightLocked)
        return;
    _visibleHeight = height;
    _isVisibleHeightLocked = true;
    setNeedsLayout();
}

UxDate DlmBoxOccurrenceContentView::startWithTravelTime() const
{
    // Counts back from the start as the grid gives it: a start at 10:00 with half an hour of
    // travel gives 9:30. The journey counts even while its band is not shown; hideTravelTime
    // reports that separately.
    return startDate() - (_event ? _event->travelDuration() : 0);
}

std::string DlmBoxOccurrenceContentView::description() const
{
    // Works without an event too: the title is then empty, and the dates are the grid's or default
    // ones.
    return stringWithFormat("[%@, %@]: %@", localizedShortDateAndTime(startDate()),
        localizedShortDateAndTime(endDate()), _event ? _event->title().value_or("") : "");
}

}
