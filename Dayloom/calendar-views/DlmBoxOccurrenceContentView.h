#pragma once

#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentDelegate.h"
#include "jvkit/JvkSingleDayTimelineViewItem.h"
#include "paneforge/text/UxAttributedString.h"
#include "zebdraw/ZebDrawOccurrenceColor.h"
#include "zebdraw/ZebDrawTileOptions.h"

namespace dayloom {

class DlmBoxOccurrenceTextField;
class DlmBoxOccurrenceTravelTimeView;
class DlmRowView;
class ZebDrawOccurrenceColorImage;

/// One occurrence of an event in a day or week grid: a tinted tile with the time, the title and the location, an
/// account dot on the leading side, the icons of attachments and replies on the trailing side, and a band for the
/// journey before it. Its arrangement follows its height, down to the bare tile. It handles no mouse events.
/// The grid answers its questions, and places it through the single-day timeline layout.
class DlmBoxOccurrenceContentView : public DlmLayerBackedView, public JvkSingleDayTimelineViewItem {
public:
    DlmBoxOccurrenceContentView();
    ~DlmBoxOccurrenceContentView() override;

    void init(Weak<DlmBoxOccurrenceContentDelegate> delegate);
    /// A read-only text that wraps and truncates its last line.
    static Ref<DlmBoxOccurrenceTextField> aTextField();

    Ref<DlmBoxOccurrenceContentDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmBoxOccurrenceContentDelegate> delegate) { _delegate = std::move(delegate); }

    /// Shows the event; false for none. Without `rebuild` only the event is swapped, and false is answered.
    bool updateWithEvent(const Ref<PnEvent>& event, bool rebuild = true);
    Ref<PnEvent> event() const override { return _event; }

    // What the box shows now

    /// None before the first rebuild, and then no tile is drawn.
    const std::optional<ZebDrawOccurrenceColor>& color() const { return _color; }
    /// The tile last put into the layer.
    const Ref<ZebDrawOccurrenceColorImage>& backgroundImage() const { return _backgroundImage; }
    /// The account whose dot the account view shows.
    const std::optional<std::string>& accountIconID() const { return _accountIconID; }
    int attendeesStatus() const { return _attendeesStatus; }
    double currentFontSize() const { return _currentFontSize; }
    /// The title on one line, however long.
    UxSize singleLineTitleSize() const { return _singleLineTitleSize; }
    /// The title may wrap onto a second line.
    bool titleIsMultiLine() const { return _titleIsMultiLine; }
    /// A timed event that began on an earlier day shows no time.
    bool hideTimeDueToOccurrenceStartingOnPreviousDay() const { return _hidesTimeForEarlierStart; }

    bool showsAccountIcon() const { return _showsAccountIcon; }
    bool showsStatusIcons() const { return _showsStatusIcons; }
    bool showsLocation() const { return _showsLocation; }
    bool showsAttachmentIcon() const { return _showsAttachmentIcon; }
    bool showsAttendeesIcon() const { return _showsAttendeesIcon; }
    bool showsBirthdayIcon() const { return _showsBirthdayIcon; }
    bool showsTravelTime() const { return _showsTravelTime; }

    const Ref<DlmBoxOccurrenceTextField>& timeField() const { return _timeField; }
    // The views that most boxes never show are made on first need.
    const Ref<DlmBoxOccurrenceTextField>& startTimeField() const;
    const Ref<DlmBoxOccurrenceTextField>& endTimeField() const;
    const Ref<DlmBoxOccurrenceTextField>& titleField() const { return _titleField; }
    const Ref<DlmBoxOccurrenceTextField>& locationField() const { return _locationField; }
    const Ref<DlmLayerBackedView>& accountView() const;
    const Ref<DlmRowView>& statusView() const;
    const Ref<DlmLayerBackedView>& attachmentView() const;
    const Ref<DlmLayerBackedView>& attendeeView() const;
    /// Made on first need, since most events have no journey.
    const Ref<DlmBoxOccurrenceTravelTimeView>& travelTimeView() const;
    /// Its bottom edge is the top of the text: the box's top, or just beneath the travel band.
    const Ref<DlmLayerBackedView>& topAlignmentView() const { return _topAlignmentView; }
    /// The time when it is in the box, else the title: the first line of text.
    Ref<UxView> firstTextField() const;

    /// 0 before the first layout, 1 for one centred row without a time, 2 for rows beneath a time.
    int titleLayoutState() const { return _titleLayoutState; }
    /// 0 while not placed, 1 beside the title, 2 beneath it.
    int locationLayoutState() const { return _locationLayoutState; }

    // The grid's answers, with their defaults

    UxDate startDate() const;
    UxDate endDate() const;
    bool isSelected() const;
    bool isDimmed() const;
    bool shouldShowTravelTime() const;
    bool shouldShowStartEndTime() const;
    bool shouldInsetForEnclosingScrollView() const;
    bool occurrenceIsFirstVisibleDayOfEvent() const;
    bool shouldDragCompletionProposeNewTime() const;
    double properYInDayGrid() const;
    double currentYInDayGrid() const;
    DlmBoxBackgroundStyle backgroundStyle() const;
    bool shouldShowTime() const;
    bool shouldAlwaysShowColorBar() const;
    bool isProposal() const;
    std::optional<UxFont> locationFont() const;
    std::optional<UxFont> titleFont() const;
    std::optional<UxFont> timeFont() const;
    std::optional<UxFont> timeZoneFont() const;
    /// The grid's, else that of the event's own attendee, else none.
    PnParticipantStatus myParticipantStatus() const;
    /// A pending reply, or the grid's wish.
    bool wantsTentativeAppearance() const;

    // Geometry for the grid

    /// Whether a frame is too low for a line of time above the title.
    bool titleOnFirstRowForFrame(UxRect frame) const;
    /// How much height text needs before a box beside this one may cover it.
    double sideBySideGracePeriodForFrame(UxRect frame) const;

    // Timeline item

    void setStagedFrame(UxRect frame) override { setFrame(frame); }
    UxRect stagedFrame() const override { return frame(); }
    void setVisibleHeight(double height) override;
    double visibleHeight() const { return _visibleHeight; }
    bool visibleHeightLocked() const override { return _isVisibleHeightLocked; }
    void setVisibleHeightLocked(bool locked) { _isVisibleHeightLocked = locked; }
    void setTravelTimeHeight(double height) override { _travelTimeHeight = height; }
    double travelTimeHeight() const { return _travelTimeHeight; }
    UxDate startWithTravelTime() const override;
    UxDate start() const override { return startDate(); }
    UxDate end() const override { return endDate(); }
    bool hideTravelTime() const override { return !_showsTravelTime; }
    double enoughHeightForOneLine() const override { return _singleLineTitleSize.height * 1.1; }
    double viewMaxNaturalTextHeight() const override { return sideBySideGracePeriodForFrame(frame()); }
    UxRect unPinnedViewFrame() const override { return {}; }
    void setUnPinnedViewFrame(UxRect) override {}
    static double barToBarHorizontalDistanceIncludingBarWidth() { return 5; }

    /// Such as "[start, end]: title".
    std::string description() const;

    // Text

    /// Sets every text from the event and the grid's answers, and the icons' pictures.
    void rebuildString();
    /// For the present state of the event and the box.
    UxColor newCurrentTextColor() const;

    // Layout

    void updateTravelTimeView();
    void updateInsets();
    void resetInsets();
    void removeMaxLocationHeightConstraint();
    void layout() override;

    // Looks

    ZebDrawTileOptions tileOptions() const;
    void updateTravelTimeColors();
    void updateLayer() override;

    /// Whether assistive technology reads the box as one element with its texts, as it does inside a widget. A grid
    /// that has no elements of its own for its boxes lets them speak.
    void setSpeaksForItself(bool speaks);
    bool speaksForItself() const;
    bool accessibilityIsIgnored() const override;
    std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    /// What assistive technology says of the box inside a widget.
    std::string accessibilityLabelForBoxOccurrence() const;
    static std::optional<std::string> accessibilityLabelForAttendeesStatus(int attendeesStatus);

    struct Layout;

protected:
    void viewDidMoveToSuperview() override;

private:
    Ref<DlmBoxOccurrenceTextField> _makeTextField(std::string_view identifier) const;
    /// What the first layout pass will decide of the title's wrapping, as far as the fonts tell.
    bool _predictsWrappingTitle();
    void _updateAccountView();
    void _updateStatusIcons();
    void _updateLocationPresence();
    /// Ties the account view or the status row to the first line of text of the present arrangement.
    void _tieToFirstLine(const Ref<UxView>& view);
    /// Answers the text colour, from which the icons' pictures are tinted.
    UxColor _rebuildText();
    void _updateIconPictures(const UxColor& textColor);
    Ref<UxImage> _attendeesIconForCurrentStatus(const std::optional<ZebDrawOccurrenceColor>& color) const;
    UxRect _innerBoundsWithTravelTime(bool withTravelTime);
    void _updateInsetsWithInnerBounds(UxRect inner);
    void _addOrRemoveAccountConstraints();
    void _updateAccountIconVerticalPositionConstraint();

    Weak<DlmBoxOccurrenceContentDelegate> _delegate;
    Ref<PnEvent> _event;
    std::optional<ZebDrawOccurrenceColor> _color;
    Ref<ZebDrawOccurrenceColorImage> _backgroundImage;
    std::optional<std::string> _accountIconID;
    int _attendeesStatus = 0;
    double _currentFontSize = 0;
    UxSize _singleLineTitleSize;
    bool _titleIsMultiLine = false;
    bool _hidesTimeForEarlierStart = false;

    Ref<DlmBoxOccurrenceTextField> _timeField;
    mutable Ref<DlmBoxOccurrenceTextField> _startTimeField;
    mutable Ref<DlmBoxOccurrenceTextField> _endTimeField;
    /// What the start and end fields show, kept while they have not been made.
    UxAttributedString _startTimeText;
    UxAttributedString _endTimeText;
    Ref<DlmBoxOccurrenceTextField> _titleField;
    Ref<DlmBoxOccurrenceTextField> _locationField;
    mutable Ref<DlmLayerBackedView> _accountView;
    mutable Ref<DlmRowView> _statusView;
    mutable Ref<DlmLayerBackedView> _attachmentView;
    mutable Ref<DlmLayerBackedView> _attendeeView;
    mutable Ref<DlmBoxOccurrenceTravelTimeView> _travelTimeView;
    Ref<DlmLayerBackedView> _topAlignmentView;

    bool _showsAccountIcon = false;
    bool _showsStatusIcons = false;
    bool _showsLocation = false;
    bool _showsAttachmentIcon = false;
    bool _showsAttendeesIcon = false;
    bool _showsBirthdayIcon = false;
    bool _showsTravelTime = false;

    int _titleLayoutState = 0;
    int _locationLayoutState = 0;
    std::unique_ptr<Layout> _layout;

    double _visibleHeight = 0;
    bool _isVisibleHeightLocked = false;
    bool _speaksForItself = false;
    double _travelTimeHeight = 0;
};

}
