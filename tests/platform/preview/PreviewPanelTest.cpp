/*
 * Checks how the preview shows a single item and how the shared panel finds, uses and releases its
 * controller. The content view is tested alone: it gets an item and reports the kind it chose and
 * the texts it shows. The panel is tested in a real window, where it asks the responder chain for
 * a controller, which then makes itself the data source and supplies the items. Key presses drive
 * the panel from there until it closes.
 */
#include "basework/UxFiles.h"
#include "preview/PvPreviewContentView.h"
#include "preview/PvPreviewPanel.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using Kind = PvPreviewContentView::Kind;

struct PreviewPanel : testing::Test, WindowFixture {
    // Writes the contents to a file in the scratch folder and leaves the title empty, so the
    // display name has to come from the file name.
    PvPreviewItem item(const std::string& name, std::string_view contents)
    {
        const auto path = scratchFolder() / name;
        writeToFileAtomically(contents, path.native());
        return {UxURL::fileURLWithPath(path.native()), {}, nullptr};
    }
};

TEST_F(PreviewPanel, ShowsPicturesAndTextAsTheyAreAndAnythingElseByNameAndSize)
{
    const auto picture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30"/></svg>)";
    const std::string longText = std::string(9000, 'a') + "\u00e9";
    // Content counts as well as the extension: "note" has none and is still text, while 2500 zero
    // bytes give a summary, with the size in units of 1000 bytes, hence 2.5 KB. The file that does
    // not exist is summed up by its title alone, with no size.
    const struct {
        PvPreviewItem item;
        Kind kind;
        std::vector<std::string> texts;
    } cases[] = {
        {item("plan.svg", picture), Kind::Picture, {}},
        {item("agenda.txt", "1. Where we are\n\t2. What is next\n"), Kind::Text,
            {"1. Where we are\n\t2. What is next\n"}},
        {item("slides.key", std::string(2500, '\0')), Kind::Summary, {"slides.key", "2.5 KB"}},
        {item("note", "x"), Kind::Text, {"x"}},
        {{UxURL::fileURLWithPath("/nowhere/lost.pdf"), "Lost", nullptr}, Kind::Summary, {"Lost"}},
    };
    for (const auto& [item, kind, texts] : cases) {
        SCOPED_TRACE(item.displayName());
        const auto content = make<PvPreviewContentView>();
        content->showItem(item, nullptr);
        EXPECT_EQ(content->kind(), kind);
        EXPECT_EQ(content->shownTexts(), texts);
    }

    const auto content = make<PvPreviewContentView>();
    content->showItem(item("long.txt", longText), nullptr);
    ASSERT_EQ(content->kind(), Kind::Text) << "a text is cut at a whole character";
    // Over 9000 bytes go in and 8192 come out, so a long text is shown only up to that length.
    EXPECT_EQ(content->shownTexts()[0], std::string(8192, 'a'));
}

// A view that is both controller and data source, and notes the begin and end calls in order.
struct Controller : UxView, PvPreviewPanelController, PvPreviewPanelDataSource {
    bool acceptsPreviewPanelControl(PvPreviewPanel&) override { return accepts; }
    void beginPreviewPanelControl(PvPreviewPanel& panel) override
    {
        calls.push_back("begin");
        // The data source must be set before the reload, which has the panel read its items from
        // it.
        panel.setDataSource(as<Controller>(refTo(this)));
        panel.reloadData();
    }
    void endPreviewPanelControl(PvPreviewPanel& panel) override
    {
        calls.push_back("end");
        panel.setDataSource({});
    }
    bool acceptsFirstResponder() const override { return true; }
    int numberOfPreviewItemsInPreviewPanel(PvPreviewPanel&) override { return 2; }
    std::optional<PvPreviewItem> previewPanelPreviewItemAtIndex(PvPreviewPanel&, int index) override
    {
        return PvPreviewItem{{}, index == 0 ? "First" : "Second", nullptr};
    }

    bool accepts = true;
    std::vector<std::string> calls;
};

TEST_F(PreviewPanel, TakesItsControllerFromTheMainWindowsResponderChainAndLetsItGoOnClosing)
{
    const auto content = make<UxView>();
    const auto controller = make<Controller>();
    content->addSubview(controller);
    showInWindow(content);
    const auto panel = PvPreviewPanel::sharedPreviewPanel();

    // A view in the chain that refuses is passed over, and no begin call is recorded for it, as
    // the list of calls at the end shows.
    controller->accepts = false;
    window->makeFirstResponder(controller.get());
    panel->updateController();
    EXPECT_FALSE(panel->currentController());

    controller->accepts = true;
    panel->updateController();
    EXPECT_EQ(panel->currentController(), controller);
    // The index is chosen before the panel is shown and has to survive the showing, so "Second"
    // comes up first.
    panel->setCurrentPreviewItemIndex(1);
    panel->makeKeyAndOrderFront();
    EXPECT_TRUE(panel->isKeyWindow());
    EXPECT_EQ(panel->currentPreviewItem()->displayName(), "Second");
    user.press(Key::Left);
    EXPECT_EQ(panel->currentPreviewItem()->displayName(), "First");
    // At index 0 a further press to the left stays there; it neither wraps to the last item nor
    // goes below zero.
    user.press(Key::Left);
    EXPECT_EQ(panel->currentPreviewItemIndex(), 0);

    // Closing must release the controller through its end call and give the key status back to the
    // window beneath.
    user.press(Key::Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->currentController());
    EXPECT_THAT(controller->calls, ElementsAre("begin", "end"));
    EXPECT_TRUE(window->isKeyWindow());
}

}
}
