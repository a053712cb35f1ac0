/*
 * Builds a coloured band that warns of an invitation from an unknown contact and offers a link to
 * report it. The band is made once in init and displayed while the event could be junk. A click on
 * the link goes to reportJunk, which passes it on to the view controller.
 */
#include "Dayloom/gadgets/PnUIJunkGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmHyperlinkTextView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/keystrip/DlmInspectorKeystripDelegates.h"
#include "basework/UxFormat.h"
#include "paneforge/views/LxLayer.h"
#include "pendra/PnEvent.h"

namespace dayloom {

void PnUIJunkGadgetDividerView::init()
{
    DlmLayerBackedView::init(UxColor::quaternaryLabelColor(), false);
}

void PnUIJunkGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    // Building the band also creates the text view, so this must precede the key view calls below.
    // The controller is dereferenced and must not be null.
    _junkView = _makeJunkView(*viewController);
    setFirstKeyView(_reportJunkText);
    setLastKeyView(_reportJunkText);
}

Ref<UxView> PnUIJunkGadget::_makeJunkView(const PnViewController& controller)
{
    // Pale yellow in the light, a deep amber in the dark, and the text and link follow the appearance on it.
    constexpr auto paleYellow = RwColor::fromHex(0xfff2c6);
    constexpr auto deepAmber = RwColor::fromHex(0x3a3216);
    auto band = make<DlmLayerBackedView>(UxColor::adaptive(paleYellow, deepAmber), true);
    const auto top = make<PnUIJunkGadgetDividerView>();
    const auto bottom = make<PnUIJunkGadgetDividerView>();
    _reportJunkText = make<DlmHyperlinkTextView>(
        UxFont::systemFontOfSize(controller.settings()->smallLabelFontSize), UxTextAlignment::Natural);
    _reportJunkText->setTextColor(UxColor::labelColor());
    _reportJunkText->setLinkColor(UxColor::linkColor());

    const auto notice = localizedString("This invitation is from an unknown contact.", {}, "InlineInspector");
    const auto link = localizedString("Report Junk\u2026", {}, "InlineInspector");
    const auto text = stringWithFormat("%@\n%@", notice, link);
    // The link's range is a start and a length in UTF-16 units, counted back from the end so that
    // it holds in any translation. In English the notice has 43 units, the line break 1 and the
    // link 12, which gives {44, 12}.
    _reportJunkText->configureWithText(text, {utf16Length(text) - utf16Length(link), utf16Length(link)});
    // The action refers to this gadget weakly, so the text view it owns does not keep it alive in
    // a cycle.
    _reportJunkText->setAction(weakly(this, &PnUIJunkGadget::reportJunk));

    for (const Ref<UxView>& part : {Ref<UxView>(top), Ref<UxView>(bottom), Ref<UxView>(_reportJunkText)}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        band->addSubview(part);
    }
    DlmAutoLayout::spanWidthOfView(band, top);
    DlmAutoLayout::spanWidthOfView(band, bottom);
    DlmAutoLayout::spanWidthOfView(band, _reportJunkText, 10);
    // Tying the text to the band's top and bottom makes the band grow as the text wraps onto more
    // lines.
    DlmAutoLayout::spanHeightOfView(band, _reportJunkText, 9);
    UxLayoutConstraint::activateConstraints({
        top->heightAnchor().constraintEqualToConstant(1),
        top->topAnchor().constraintEqualTo(band->topAnchor()),
        bottom->heightAnchor().constraintEqualToConstant(1),
        bottom->bottomAnchor().constraintEqualTo(band->bottomAnchor()),
    });
    return band;
}

void PnUIJunkGadget::reportJunk()
{
    // A controller that does not implement the delegate type makes the click do nothing.
    if (const auto inspector = as<DlmEventViewKeystripDelegate>(viewController()))
        inspector->reportJunk();
}

std::optional<PnChangeSummary> PnUIJunkGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedJunkStatus};
}

Ref<UxView> PnUIJunkGadget::control() const
{
    return _junkView;
}

bool PnUIJunkGadget::shouldDisplay() const
{
    const auto event = this->event();
    return event && event->couldBeJunk();
}

// Drops the size worked out for the earlier width, so that the text's height is measured again at
// the width just laid out.
bool PnUIJunkGadget::adjustConstraintsInResponseToLayout()
{
    _reportJunkText->invalidateIntrinsicContentSize();
    return true;
}

}
