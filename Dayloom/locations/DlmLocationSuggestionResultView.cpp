/*
 * Lays out one row of the suggestion list and recolours its texts when the selection changes. init
 * builds the title, icon, divider and address views, adds only those the suggestion calls for, and
 * joins them with one of three vertical arrangements. The address label is kept in _addressField
 * only when it was added, so a null there tells both the layout and setBackgroundStyle that the
 * row has a title alone.
 */
#include "Dayloom/locations/DlmLocationSuggestionResultView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxImage.h"

namespace dayloom {
namespace {

// In points: the width at which the second line of a car row wraps.
constexpr double carExplanationWidth = 232;

}

Ref<UxImage> DlmLocationSuggestionResultView::iconForSuggestion(const DlmLocationSuggestionResult& suggestion)
{
    // Loaded on the first call and never freed, so the images stay usable until the process ends.
    // The switch below picks them by position, so a name moved here needs its index moved there.
    static const auto& icons = *new std::vector<Ref<UxImage>>{UxImage::imageNamed("suggestions-current-location"),
        UxImage::imageNamed("suggestions-car"), UxImage::imageNamed("suggestions-home"),
        UxImage::imageNamed("suggestions-work"), UxImage::imageNamed("suggestions-pin")};
    switch (suggestion.type()) {
    case DlmLocationSuggestionType::CurrentLocation: return icons[0];
    case DlmLocationSuggestionType::Car: return icons[1];
    case DlmLocationSuggestionType::Home: return icons[2];
    case DlmLocationSuggestionType::Work: return icons[3];
    case DlmLocationSuggestionType::Pin: break;
    }
    // Reached for Pin, and for any stored number that matches no enumerator.
    return icons[4];
}

void DlmLocationSuggestionResultView::init(const Ref<DlmLocationSuggestionResult>& suggestion)
{
    UxTableCellView::init();
    _suggestion = suggestion;
    const bool isCurrentLocation = suggestion->type() == DlmLocationSuggestionType::CurrentLocation;

    // The current-location row takes its title from the manager and ignores the record's own; for
    // other rows a missing title becomes an empty label.
    _titleField = make<DlmLabel>();
    _titleField->setStringValue(isCurrentLocation ? DlmLocationSuggestionManager::currentLocationString()
                                                  : suggestion->displayString().value_or(""));
    _titleField->setFont(UxFont::systemFontOfSize(13));
    _titleField->setTextColor(UxColor::labelColor());
    addSubview(_titleField);

    const auto iconView = make<UxImageView>();
    iconView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto icon = iconForSuggestion(*suggestion);
    iconView->setImage(icon);
    iconView->setContentTintColor(UxColor::secondaryLabelColor());

    const auto dividerLine = make<DlmLayerBackedView>(UxColor::quaternaryLabelColor(), false);
    dividerLine->setTranslatesAutoresizingMaskIntoConstraints(false);

    const auto address = make<DlmLabel>();
    // Only a car row wraps its text; the preferred width lets the label work out the height it
    // needs for several lines.
    if (suggestion->type() == DlmLocationSuggestionType::Car) {
        address->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
        address->setPreferredMaxLayoutWidth(carExplanationWidth);
    }
    const UxLayoutViews views{
        {"addressField", address}, {"titleField", _titleField}, {"iconView", iconView}, {"dividerLine", dividerLine}};

    // A view is added before its constraints are installed, because a constraint needs its views
    // to share an ancestor.
    if (const auto line = suggestion->singleLineAddress()) {
        address->setStringValue(*line);
        address->setFont(UxFont::systemFontOfSize(11));
        address->setTextColor(UxColor::secondaryLabelColor());
        _addressField = address;
        addSubview(address);
        DlmAutoLayout::installConstraintsWithVisualFormat("H:[addressField]-(8)-|", views);
        DlmAutoLayout::alignView(address, _titleField, UxLayoutAttribute::Leading);
    }
    // With an icon the title starts 14 + 17 + 10 = 41 points from the left edge, without one 18.
    if (icon) {
        addSubview(iconView);
        DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(14)-[iconView(17)]-(10)-[titleField]-(8)-|", views);
        DlmAutoLayout::alignView(iconView, refTo(this), UxLayoutAttribute::CenterY);
    } else {
        DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(18)-[titleField]-(8)-|", views);
    }
    _titleField->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);

    // An address takes precedence: a row that has one shows no divider, whatever drawDivider says.
    if (_addressField) {
        DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(3)-[titleField][addressField]-(5)-|", views);
    } else if (isCurrentLocation && suggestion->drawDivider()) {
        addSubview(dividerLine);
        DlmAutoLayout::installConstraintsWithVisualFormat("H:|[dividerLine]|", views);
        DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(9)-[titleField]-(12)-[dividerLine(1)]|", views);
    } else {
        DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(9)-[titleField]-(12)-|", views);
    }
}

// Needs init to have run, since the title is used unchecked. Both colours are set on every call,
// so that leaving the selection restores the normal ones.
void DlmLocationSuggestionResultView::setBackgroundStyle(UxBackgroundStyle style)
{
    const bool isSelected = style == UxBackgroundStyle::Emphasized;
    _titleField->setTextColor(isSelected ? UxColor::whiteColor() : UxColor::labelColor());
    if (_addressField)
        _addressField->setTextColor(isSelected ? UxColor::whiteColor() : UxColor::secondaryLabelColor());
    UxTableCellView::setBackgroundStyle(style);
}

}
