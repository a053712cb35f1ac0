/*
 * Checks the tree of sections and rows that makes up an inspector: adding and removing items,
 * routing drops, walking the tree, finding sections by name, and finding the last visible row. The
 * tests build small trees from sections and from rows whose answers they control, and hang them
 * into the header or body of an inspector. Rows show only once the inspector has an event, so
 * tests about visibility and dragging show the inspector before they look.
 */
#include "Dayloom/Pendraview/PnView.h"
#include "SectionedInspector.h"
#include "paneforge/views/UxDraggingInfo.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// A row that takes drops of its types, or refuses them.
struct DropRow : PnUISingleViewGadget {
    void init(const Ref<PnViewController>& controller, std::vector<std::string> types, bool accepts)
    {
        // The types are stored before the base class is set up, so a question about them during
        // that step already gets the right answer. The content view does not exist until after it.
        _types = std::move(types);
        this->accepts = accepts;
        PnUISingleViewGadget::init(controller);
        content = make<UxView>();
        // The view is empty and has no height of its own, so the layout needs this one.
        content->heightAnchor().constraintEqualToConstant(20)->setActive(true);
    }

    std::vector<std::string> claimedPboardTypes() const override { return _types; }
    Ref<UxView> control() const override { return content; }
    bool shouldDisplay() const override { return shows && item(); }
    bool performDragOperation(const UxDraggingInfo&) override
    {
        // Counted before the answer, so a refused drop shows up as well.
        ++drops;
        return accepts;
    }

    Ref<UxView> content;
    bool accepts = false;
    bool shows = true;
    int drops = 0;

private:
    std::vector<std::string> _types;
};

struct ContainerTree : testing::Test, InspectorFixture {
    // Sections and rows are handed this inspector when they are made, so a test that replaces it
    // must do so before building any.
    void SetUp() override { inspector = make<SectionedInspector>(settings); }

    Ref<PnUIGadgetContainer> section(const PnUILayoutItem::Items& items, std::string name = {})
    {
        const auto container = make<PnUIGadgetContainer>(inspector);
        container->addSubitems(items);
        container->setAccessibilityDescription(std::move(name));
        return container;
    }

    Ref<DropRow> row(std::vector<std::string_view> types, bool accepts = false)
    {
        return make<DropRow>(inspector, std::vector<std::string>(types.begin(), types.end()), accepts);
    }

    static UxDraggingInfo carrying(std::string_view type)
    {
        // The data is a dummy, since the routing goes by the type alone.
        const auto load = make<UxPasteboard>();
        load->setData("x", type);
        return {.draggingPasteboard = load};
    }

    Ref<SectionedInspector> inspector;
};

TEST_F(ContainerTree, DropGoesBreadthFirstToTheFirstItemThatClaimsAndTakesIt)
{
    const auto first = row({UxStringPboardType});
    const auto second = row({UxStringPboardType, UxURLPboardType}, true);
    const auto files = row({UxFilenamesPboardType}, true);
    const auto outer = section({first});
    const auto inner = section({second});
    inspector->bodyContainer()->addSubitems({outer, inner, files});
    showInspector(inspector, storedEvent("Lunch"));

    // Sections count their rows' types once more, and the header has none.
    const std::string string(UxStringPboardType), url(UxURLPboardType), names(UxFilenamesPboardType);
    // The first section and its row give one type each, the second section and its row two each,
    // and the files row one: 2 + 4 + 1 = 7.
    EXPECT_THAT(inspector->registeredDragTypes(), ElementsAre(string, string, string, url, string, url, names));

    EXPECT_TRUE(inspector->bodyContainer()->performDragOperation(carrying(UxStringPboardType)));
    // The first section passes the drop to its refusing row, the second to a row that takes it.
    EXPECT_EQ(first->drops, 1);
    EXPECT_EQ(second->drops, 1);
    EXPECT_EQ(files->drops, 0);

    // Nobody claims this type, so no row is even asked and the sum of drops stays at 2.
    EXPECT_FALSE(inspector->bodyContainer()->performDragOperation(carrying(UxVCardPboardType)));
    EXPECT_EQ(first->drops + second->drops + files->drops, 2);

    // Once nothing in a section takes it, its rows are asked again by the walk that goes on below.
    second->accepts = false;
    EXPECT_FALSE(inspector->bodyContainer()->performDragOperation(carrying(UxStringPboardType)));
    // One drop from the first round, one through the section and one from the walk afterwards make
    // 3.
    EXPECT_EQ(first->drops, 3);
    EXPECT_EQ(second->drops, 3);

    // Only drags of a registered type are taken, and none while read-only.
    EXPECT_EQ(inspector->viewContainer()->draggingEntered(carrying(UxFilenamesPboardType)), UxDragOperation::Copy);
    EXPECT_EQ(inspector->viewContainer()->draggingEntered(carrying(UxVCardPboardType)), UxDragOperation::None);
    inspector->setIsReadOnly(true);
    EXPECT_EQ(inspector->viewContainer()->draggingEntered(carrying(UxFilenamesPboardType)), UxDragOperation::None);

    inspector->bodyContainer()->removeSubitem(files);
    // Taking out the files row must also withdraw its type, which leaves 6 of the 7.
    EXPECT_EQ(inspector->registeredDragTypes().size(), 6u);
}

TEST_F(ContainerTree, ItemsJoinOnceAndLeaveCleanly)
{
    const auto a = row({}), b = row({});
    // The second mention of a row is ignored, and the row keeps the place of its first.
    const auto container = section({a, b, a});
    EXPECT_THAT(container->subItems(), ElementsAre(a, b));
    EXPECT_EQ(a->parentItem(), container);
    EXPECT_EQ(a->enclosingGadgetContainer(), container);
    EXPECT_EQ(a->view()->superview(), container->view());

    // Removing a row that was never added must leave the section as it is.
    container->removeSubitem(row({}));
    container->removeSubitem(a);
    EXPECT_THAT(container->subItems(), ElementsAre(b));
    EXPECT_EQ(a->parentItem(), nullptr);
    EXPECT_EQ(a->view()->superview(), nullptr);

    // A section without items has to answer these questions itself, with no first or last item to
    // lean on.
    const auto empty = section({});
    EXPECT_FALSE(empty->shouldDisplay());
    EXPECT_FALSE(empty->isEditable());
    EXPECT_FALSE(empty->needsExpansion());
    EXPECT_EQ(empty->preferredWidth(), 0);
    EXPECT_EQ(empty->lastVisibleGadget(), nullptr);
    EXPECT_FALSE(empty->updateWithDiff(nullptr));
}

TEST_F(ContainerTree, LastVisibleGadgetLooksIntoCollapsedSectionsOnly)
{
    const auto middle = row({}), bottom = row({});
    const auto filled = section({middle});
    const auto hollow = section({bottom});
    const auto body = inspector->bodyContainer();
    body->addSubitems({filled, hollow});
    showInspector(inspector, storedEvent("Lunch"));
    // Both sections are still collapsed, so the search enters the lower one and finds its row.
    EXPECT_EQ(body->lastVisibleGadget(), bottom);

    // A collapsed section that finds nothing of its own passes the search on to the item above it.
    bottom->shows = false;
    // The flag is a plain field that nobody watches, so the section has to be told to look again.
    hollow->updateGadgetVisibility();
    // The emptied section must still count as displayed here. If it were already gone, the next
    // check would pass without the search ever going through it.
    ASSERT_THAT(body->currentlyDisplayedItems(), testing::Contains(hollow));
    EXPECT_EQ(body->lastVisibleGadget(), middle);

    // An open section is itself the last, when it comes last.
    filled->setExpanded(true);
    // This full update is what takes the empty section off the list of displayed items.
    inspector->updateAllContainers();
    ASSERT_THAT(body->currentlyDisplayedItems(), testing::Not(testing::Contains(hollow)));
    EXPECT_EQ(body->lastVisibleGadget(), filled);
    // With the footer's line no longer forced to show, the search over the whole inspector has to
    // end in the body.
    inspector->footerLine->alwaysShown = false;
    inspector->updateAllContainers();
    EXPECT_EQ(inspector->lastVisibleGadget(), filled);
}

TEST_F(ContainerTree, SectionsAreFoundByNameBodyFirstAndInnerBeforeOuter)
{
    const auto innerBody = section({row({})}, "Shared");
    const auto outerBody = section({innerBody}, "Shared");
    const auto header = section({row({})}, "Shared");
    inspector->headerContainer()->addSubitem(header);
    // Added after the header's section of the same name, so the result below follows the search
    // order and not the order of adding.
    inspector->bodyContainer()->addSubitem(outerBody);
    const auto headerOnly = section({row({})}, "Header");
    inspector->headerContainer()->addSubitem(headerOnly);

    EXPECT_EQ(inspector->gadgetContainerForAccessibilityDescription("Shared"), innerBody);
    EXPECT_EQ(inspector->gadgetContainerForAccessibilityDescription("Header"), headerOnly);
    EXPECT_EQ(inspector->gadgetContainerForAccessibilityDescription("Nowhere"), nullptr);
    EXPECT_EQ(inspector->gadgetContainerForAccessibilityDescription(""), nullptr);
}

TEST_F(ContainerTree, EnumerationsVisitEachItemInTheirOrder)
{
    const auto a = row({}), b = row({}), c = row({});
    const auto inner = section({b});
    const auto outer = section({a, inner, c});
    std::vector<Ref<PnUILayoutItem>> seen;
    outer->enumerateAllDescendantsDepthFirstUsingBlock([&](const auto& item, bool&) { seen.push_back(item); });
    // Depth first reports a container after its contents, so b comes before inner. The container
    // that is walked is not reported itself.
    EXPECT_THAT(seen, ElementsAre(a, b, inner, c));

    seen.clear();
    outer->enumerateAllDescendantsBreadthFirstUsingBlock([&](const auto& item, bool& stop) {
        seen.push_back(item);
        // Stopping takes effect after the current item, so inner is still seen and c no longer.
        stop = item == inner;
    });
    EXPECT_THAT(seen, ElementsAre(a, inner));

    seen.clear();
    outer->enumerateAllDescendantsBreadthFirstUsingBlock([&](const auto& item, bool&) { seen.push_back(item); });
    EXPECT_THAT(seen, ElementsAre(a, inner, c, b));

    seen.clear();
    outer->enumerateSubcontainersUsingBlock([&](const auto& item, std::size_t index, bool&) {
        seen.push_back(item);
        // The index counts all subitems, where inner comes second. Counted among containers alone
        // it would be 0.
        EXPECT_EQ(index, 1u);
    });
    EXPECT_THAT(seen, ElementsAre(inner));
}

TEST_F(ContainerTree, WidthOfResizableInspectorsIsWorkedOutOnceForThemAll)
{
    // Changed before a new inspector is made, because the one from the set-up was built without
    // it.
    settings->canResizeWindow = true;
    inspector = make<SectionedInspector>(settings);
    showInspector(inspector, storedEvent("Lunch"));
    const long width = PnViewController::preferredWidth();
    EXPECT_GE(width, 260 - 24);

    struct WideRow : DropRow {
        double preferredWidth() const override { return 900; }
    };
    const auto wide = make<SectionedInspector>(settings);
    wide->headerContainer()->addSubitem(make<WideRow>(wide, std::vector<std::string>{}, false));
    // The container does pass on the wide row's 900, so the unchanged width below is not due to a
    // row that was overlooked.
    EXPECT_EQ(wide->headerContainer()->preferredWidth(), 900);
    showInspector(wide, storedEvent("Dinner"));
    // The width is asked of the class, not of an inspector, and a second inspector with wider
    // content must not move it.
    EXPECT_EQ(PnViewController::preferredWidth(), width);
}

}
}
