/*
 * Lays out a sender label and a junk button side by side in a strip control of limited width. The
 * label is left out when the button leaves too little room, and the owner supplies its title and
 * the button's action afterwards.
 */
#include "Dayloom/keystrip/DlmEventViewReportJunkControl.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "basework/UxFormat.h"
#include "paneforge/views/UxStackView.h"

namespace dayloom {
namespace {

// Both the greatest width of the control and the room shared by the two buttons. If the junk
// button measures 100, then 145 remains, and the address is added only if 1.5 times
// keystripButtonWidthMedium is less than that.
constexpr double controlWidth = 245;
constexpr double stackSpacing = 1;

}

void DlmEventViewReportJunkControl::init()
{
    UxView::init();
    _stack = make<UxStackView>();
    _stack->setOrientation(UxLayoutOrientation::Horizontal);
    _stack->setSpacing(stackSpacing);
    _stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(_stack);

    _senderLabelButton = DlmKeystripUtilities::expandingButtonWithTitle("", nullptr, {}, keystripButtonWidthLarge);
    _senderLabelButton->setEnabled(false);
    _senderLabelButton->cell()->setLineBreakMode(UxLineBreakMode::TruncatingTail);
    _junkButton = DlmKeystripUtilities::expandingButtonWithTitle(
        localizedString("Report Junk"), nullptr, {}, keystripButtonWidthLarge);
    // Makes the junk button hold its width when space is tight, while the sender label can cut its
    // text short.
    _junkButton->setContentCompressionResistancePriority(751, UxLayoutOrientation::Horizontal);

    // The address shows only where the button leaves it room enough to be read.
    if (controlWidth - _junkButton->intrinsicContentSize().width > 1.5 * keystripButtonWidthMedium)
        _stack->addView(_senderLabelButton, UxStackViewGravity::Leading);
    // Added in either case, so reporting stays possible even where the address does not fit.
    _stack->addView(_junkButton, UxStackViewGravity::Trailing);
    DlmAutoLayout::fillView(refTo(this), _stack);
    // The upper limit is firm, but the exact width is only a low priority wish, so the control may
    // become narrower.
    UxLayoutConstraint::activateConstraints({widthAnchor().constraintLessThanOrEqualToConstant(controlWidth),
        widthAnchor().constraintEqualToConstant(controlWidth, UxLayoutPriorityDefaultLow)});
}

}
