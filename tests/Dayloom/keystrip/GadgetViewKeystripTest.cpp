/*
 * A strip with the items "day" and "wheel" is wrapped, with a done block, a remove block or
 * neither, and the wrapper's strip is compared with the wrapped one. The blocks write into one
 * list and the wrapped strip's delegate into another, so the tests can tell which action ran and
 * which item had to be made. Some cases also wrap no strip.
 */
#include "Dayloom/keystrip/DlmGadgetViewKeystrip.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Makes the items that its strip names but does not hold.
struct Maker : UxObject, UxKeystripDelegate {
    // Makes an item for whatever it is asked, so a null item in a test means that this delegate
    // was not reached.
    Ref<UxKeystripItem> keystripMakeItemForIdentifier(UxKeystrip&, const std::string& identifier) override
    {
        asked.push_back(identifier);
        return make<UxCustomKeystripItem>(identifier);
    }
    std::vector<std::string> asked;
};

struct GadgetViewKeystrip : testing::Test, WindowFixture {
    GadgetViewKeystrip()
    {
        // The wrapped strip holds both items it names, which leaves its delegate nothing to make
        // for them.
        wrapped->setTemplateItems({make<UxCustomKeystripItem>("day"), make<UxCustomKeystripItem>("wheel")});
        wrapped->setDefaultItemIdentifiers({"day", "wheel"});
        wrapped->setPrincipalItemIdentifier("wheel");
        wrapped->setDelegate(maker);
    }

    // Names of the items the strip holds, as opposed to the identifiers it lists; the wrapper has
    // to extend both.
    static std::vector<std::string> templateNames(const Ref<UxKeystrip>& strip)
    {
        std::vector<std::string> names;
        for (const auto& item : strip->templateItems())
            names.push_back(item->identifier());
        return names;
    }

    Ref<UxKeystrip> wrapped = make<UxKeystrip>();
    Ref<Maker> maker = make<Maker>();
    std::vector<std::string> ran;
    DlmGadgetViewKeystrip::Block done = [this] { ran.push_back("done"); };
    DlmGadgetViewKeystrip::Block remove = [this] { ran.push_back("remove"); };
};

TEST_F(GadgetViewKeystrip, PutsRemoveBeforeTheWrappedItemsAndKeepsTheirPrincipal)
{
    const auto wrapper = make<DlmGadgetViewKeystrip>(wrapped, nullptr, remove);
    const auto strip = wrapper->keystrip();
    EXPECT_THAT(strip->defaultItemIdentifiers(), ElementsAre(keystripIdentifierRemoveButton, "day", "wheel"));
    EXPECT_THAT(templateNames(strip), ElementsAre(keystripIdentifierRemoveButton, "day", "wheel"));
    EXPECT_EQ(strip->principalItemIdentifier(), "wheel");
    EXPECT_EQ(strip->escapeKeyReplacementItem(), nullptr) << "no Done without a done block";

    EXPECT_EQ(wrapper->removeButton()->title(), "Remove");
    wrapper->removeButton()->performClick();
    EXPECT_THAT(ran, ElementsAre("remove"));

    // The returned item is of no interest. What counts is that the request went past the wrapper
    // and the wrapped strip to the delegate, once.
    strip->itemForIdentifier("candidate");
    EXPECT_THAT(maker->asked, ElementsAre("candidate")) << "the wrapped strip's delegate makes what neither holds";
}

TEST_F(GadgetViewKeystrip, ShowsRemoveOnlyWithItsBlockAndDoneOnlyWithItsOwn)
{
    const auto withoutRemove = make<DlmGadgetViewKeystrip>(wrapped, done, nullptr);
    EXPECT_THAT(withoutRemove->keystrip()->defaultItemIdentifiers(), ElementsAre("day", "wheel"));
    const auto doneItem = withoutRemove->keystrip()->escapeKeyReplacementItem();
    ASSERT_NE(doneItem, nullptr);
    EXPECT_EQ(doneItem->identifier(), keystripIdentifierDoneButton);
    as<UxButton>(doneItem->view())->performClick();
    // Without a remove block this does nothing, so the list below holds just the click on Done.
    withoutRemove->removeFieldSelected();
    EXPECT_THAT(ran, ElementsAre("done"));

    // With nothing wrapped there is no principal item to take over and no delegate to ask, so an
    // unknown identifier gives null.
    const auto alone = make<DlmGadgetViewKeystrip>(nullptr, nullptr, remove);
    EXPECT_THAT(alone->keystrip()->defaultItemIdentifiers(), ElementsAre(keystripIdentifierRemoveButton));
    EXPECT_EQ(alone->keystrip()->principalItemIdentifier(), "");
    EXPECT_EQ(alone->keystrip()->itemForIdentifier("candidate"), nullptr);
    // Without a done block this adds nothing: the single "done" in the list is still the one from
    // the first wrapper, as both use the fixture's list.
    alone->closeButtonSelected();
    EXPECT_THAT(ran, ElementsAre("done"));
}

}
}
