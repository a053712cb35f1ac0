/*
 * Builds one strip out of another: its own Remove button comes first, then the wrapped strip's
 * default identifiers and templates, and a Done button may replace the Escape key. init stores the
 * blocks and makes the Remove item before it calls updateKeystrip, which reads them all. Requests
 * for items go on to the wrapped strip's delegate, and presses of the two buttons run the stored
 * blocks.
 */
#include "Dayloom/keystrip/DlmGadgetViewKeystrip.h"

#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "basework/UxFormat.h"

namespace dayloom {

void DlmGadgetViewKeystrip::init(Ref<UxKeystrip> wrappedBar, Block doneBlock, Block removeFieldBlock)
{
    _wrappedBar = std::move(wrappedBar);
    _doneBlock = std::move(doneBlock);
    _removeFieldBlock = std::move(removeFieldBlock);
    _removeButton = DlmKeystripUtilities::expandingButtonWithTitle(localizedString("Remove"), nullptr,
        weakly(this, &DlmGadgetViewKeystrip::removeFieldSelected), keystripButtonWidthMedium);
    _removeItem = DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierRemoveButton, _removeButton);
    _keystrip = make<UxKeystrip>();
    _keystrip->setDelegate(Ref<UxKeystripDelegate>(refTo(this)));
    updateKeystrip();
}

void DlmGadgetViewKeystrip::updateKeystrip()
{
    std::vector<std::string> identifiers;
    if (_removeFieldBlock)
        identifiers.emplace_back(keystripIdentifierRemoveButton);
    _keystrip->setEscapeKeyReplacementItem(_doneBlock ? DlmKeystripUtilities::doneButtonItemWithTargetAction(
                                               weakly(this, &DlmGadgetViewKeystrip::closeButtonSelected))
                                                      : nullptr);
    // The Remove item is among the templates even without a remove block. The identifiers gathered
    // above decide whether it is shown.
    std::vector<Ref<UxKeystripItem>> items{_removeItem};
    if (_wrappedBar) {
        const auto& wrapped = _wrappedBar->defaultItemIdentifiers();
        identifiers.insert(identifiers.end(), wrapped.begin(), wrapped.end());
        const auto& templates = _wrappedBar->templateItems();
        items.insert(items.end(), templates.begin(), templates.end());
    }
    _keystrip->setDefaultItemIdentifiers(std::move(identifiers));
    _keystrip->setTemplateItems(std::move(items));
    _keystrip->setPrincipalItemIdentifier(_wrappedBar ? _wrappedBar->principalItemIdentifier() : "");
}

void DlmGadgetViewKeystrip::removeFieldSelected()
{
    if (_removeFieldBlock)
        _removeFieldBlock();
}

void DlmGadgetViewKeystrip::closeButtonSelected()
{
    if (_doneBlock)
        _doneBlock();
}

Ref<UxKeystripItem> DlmGadgetViewKeystrip::keystripMakeItemForIdentifier(UxKeystrip&, const std::string& identifier)
{
    // The delegate is asked in the name of the wrapped strip, the one it was set on, rather than
    // of the strip that is asking. Without a wrapped strip or a delegate the answer is null.
    const auto delegate = _wrappedBar ? _wrappedBar->delegate() : nullptr;
    return delegate ? delegate->keystripMakeItemForIdentifier(*_wrappedBar, identifier) : nullptr;
}

}
