/*
 * Builds a row of the suggestion list and keeps its icon in step with the free/busy status. Both
 * init methods create the labels and their vertical layout in _initWithTitle, then call
 * updateFreeBusyStatusIcon, which chooses between icon, spinner and neither and replaces the
 * horizontal constraints. Later changes of status or selection go through that same method, so it
 * has to cope with being called repeatedly, but not before init has made the title label.
 */
#include "Dayloom/locations/PnUILocationTableCellView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/PnUIParticipantDisplayState.h"
#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/controls/UxProgressIndicator.h"

namespace dayloom {

void PnUILocationTableCellView::_initWithTitle(const std::string& title, const std::optional<std::string>& address)
{
    UxTableCellView::init();
    _iconView = make<UxImageView>();
    _iconView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(_iconView);

    _titleField = make<DlmLabel>();
    _titleField->setStringValue(title);
    _titleField->setFont(UxFont::systemFontOfSize(12));
    _titleField->setTextColor(UxColor::labelColor());
    addSubview(_titleField);
    _titleField->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);

    if (address) {
        _addressField = make<DlmLabel>();
        _addressField->setStringValue(*address);
        _addressField->setFont(UxFont::systemFontOfSize(12));
        _addressField->setTextColor(UxColor::secondaryLabelColor());
        addSubview(_addressField);
        DlmAutoLayout::installConstraintsWithVisualFormat("H:[addressField]-(8)-|", {{"addressField", _addressField}});
        // The address follows the title's left edge, which updateFreeBusyStatusIcon moves: 25
        // points in without an icon, 23 + 16 + 3 = 42 with one.
        DlmAutoLayout::alignView(_addressField, _titleField, UxLayoutAttribute::Leading);
        DlmAutoLayout::installConstraintsWithVisualFormat(
            "V:|-(0)-[titleField][addressField]-(3)-|", {{"titleField", _titleField}, {"addressField", _addressField}});
    } else {
        DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(3)-[titleField]-(3)-|", {{"titleField", _titleField}});
    }
    _freeBusyStatus = ZebFreeBusyType::NoAnswerYet;
}

namespace {

// Used both to fill the label and to compare with it, so showsSameAs judges by the text the row
// was given.
std::string titleOf(const DlmLocationSuggestionResult& suggestion)
{
    return suggestion.type() == DlmLocationSuggestionType::CurrentLocation
        ? DlmLocationSuggestionManager::currentLocationString()
        : suggestion.displayString().value_or("");
}

}

void PnUILocationTableCellView::init(const Ref<DlmLocationSuggestionResult>& suggestion)
{
    _initWithTitle(titleOf(*suggestion), suggestion->singleLineAddress());
    _suggestion = suggestion;
    updateFreeBusyStatusIcon();
}

// Compares with the labels' text. A row made for a room has no suggestion and never matches;
// addresses must be equal, or missing on both sides.
bool PnUILocationTableCellView::showsSameAs(const DlmLocationSuggestionResult& suggestion) const
{
    if (!_suggestion || _titleField->stringValue() != titleOf(suggestion))
        return false;
    const auto address = suggestion.singleLineAddress();
    return _addressField ? address && _addressField->stringValue() == *address : !address;
}

void PnUILocationTableCellView::init(const Ref<KqAutocompleteResult>& result)
{
    _initWithTitle(result->displayName(), std::nullopt);
    _kqResult = result;
    // Must exist before updateFreeBusyStatusIcon runs, which would otherwise lay the room out like
    // a place, with no space for an icon.
    _spinner = make<UxProgressIndicator>();
    _spinner->setControlSize(UxControlSize::Small);
    _spinner->setTranslatesAutoresizingMaskIntoConstraints(false);
    _spinner->setDisplayedWhenStopped(true);
    _spinner->startAnimation();
    addSubview(_spinner);
    updateFreeBusyStatusIcon();
}

void PnUILocationTableCellView::updateFreeBusyStatusIcon()
{
    const auto image = _freeBusyStatus == ZebFreeBusyType::NoAnswerYet
        ? nullptr
        : PnUIParticipantDisplayState::displayImageForFreeBusyType(_freeBusyStatus, _selected);
    // The old set goes first: left in place, a 25-point indent would conflict with the 42 points
    // an icon needs.
    removeConstraints(_iconConstraints);
    _iconConstraints.clear();
    const auto addFormat = [&](std::string_view format, const UxLayoutViews& views) {
        auto constraints = UxLayoutConstraint::constraintsWithVisualFormat(format, {}, {}, views);
        _iconConstraints.insert(_iconConstraints.end(), constraints.begin(), constraints.end());
    };
    const auto alignWithTitle = [&](const Ref<UxView>& view) {
        _iconConstraints.push_back(make<UxLayoutConstraint>(view, UxLayoutAttribute::Height, UxLayoutRelation::Equal,
            nullptr, UxLayoutAttribute::NotAnAttribute, 1, 16));
        _iconConstraints.push_back(make<UxLayoutConstraint>(
            view, UxLayoutAttribute::CenterY, UxLayoutRelation::Equal, _titleField, UxLayoutAttribute::CenterY, 1, 1));
    };
    // A status for which there is no picture is treated like a missing answer, so a spinner keeps
    // turning.
    if (image) {
        _iconView->setImage(image);
        _iconView->setHidden(false);
        addFormat("H:|-(23)-[_iconView(16)]-(3)-[_titleField]-(8)-|",
            {{"_iconView", _iconView}, {"_titleField", _titleField}});
        alignWithTitle(_iconView);
        // Taking the spinner out of the field makes this final: if the status goes back to no
        // answer, the row falls to the last branch and shows neither icon nor spinner.
        if (const auto spinner = std::exchange(_spinner, nullptr)) {
            spinner->stopAnimation();
            spinner->removeFromSuperview();
        }
    } else if (_spinner) {
        _iconView->setHidden(true);
        addFormat(
            "H:|-(23)-[_spinner(16)]-(3)-[_titleField]-(8)-|", {{"_spinner", _spinner}, {"_titleField", _titleField}});
        alignWithTitle(_spinner);
    } else {
        _iconView->setHidden(true);
        addFormat("H:|-(25)-[_titleField]-(8)-|", {{"_titleField", _titleField}});
    }
    addConstraints(_iconConstraints);
}

void PnUILocationTableCellView::updateFreeBusyStatusIconOnMainThread()
{
    // The row may be gone before the block runs, hence the weak reference. The status is read
    // inside the block, so of several changes made meanwhile the latest is shown.
    UxQueue::main().async([row = Weak<PnUILocationTableCellView>(refTo(this))] {
        if (const auto strong = row.lock())
            strong->updateFreeBusyStatusIcon();
    });
}

void PnUILocationTableCellView::setBackgroundStyle(UxBackgroundStyle style)
{
    // Set before the icon is updated, as the picture depends on the selection.
    _selected = style == UxBackgroundStyle::Emphasized;
    _titleField->setTextColor(_selected ? UxColor::whiteColor() : UxColor::labelColor());
    if (_addressField)
        _addressField->setTextColor(_selected ? UxColor::whiteColor() : UxColor::secondaryLabelColor());
    updateFreeBusyStatusIcon();
    UxTableCellView::setBackgroundStyle(style);
}

}
