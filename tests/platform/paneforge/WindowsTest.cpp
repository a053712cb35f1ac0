/*
 * Puts windows, panels and the clipboard through what a user or another application would notice:
 * which window is modal, where a panel lands, which window is drawn on top, which types can be
 * pasted. Expected positions are worked out from the visible frame of the main screen, so they do
 * not depend on its size. The layout direction and the clipboard belong to the whole process, so
 * the panel test puts the direction back and the clipboard test clears the contents before it
 * writes.
 */
#include "basework/UxQueue.h"
#include "basework/UxTimer.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/qt/UxOffscreen.h"
#include "paneforge/views/UxAnimationGroup.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxScreen.h"
#include "paneforge/windows/UxWindow.h"
#include "support/ui/WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct ModalRuns : testing::Test, WindowFixture {};

TEST_F(ModalRuns, NestTwoDeepWhileQueuesTimersAndAnimationsGoOn)
{
    EXPECT_EQ(static_cast<long>(UxModalResponse::Stop), -1000);
    EXPECT_EQ(static_cast<long>(UxModalResponse::Abort), -1001);
    const auto outer = make<UxWindow>(UxRect{0, 0, 200, 100});
    const auto inner = make<UxWindow>(UxRect{0, 0, 100, 50});
    const auto fading = make<UxView>(UxRect{0, 0, 10, 10});
    outer->contentView()->addSubview(fading);

    std::vector<std::string> seen;
    std::optional<UxModalResponse> innerResponse;
    // Both handles are declared outside the callback, so they live until the test ends and not
    // just until the callback returns.
    UxHandle timer;
    UxHandle animation;
    // The hook has to be in place before the run starts, as runModalForWindow comes back only once
    // the run is over. The inner hook is set from within the outer one, right before the inner
    // run, so each meets its own window.
    user.duringModalRun([&](const Ref<UxWindow>& window) {
        EXPECT_EQ(window, outer);
        timer = UxTimer::after(1, [&] { seen.push_back("timer"); });
        UxQueue::main().async([&] { seen.push_back("queue"); });
        UxAnimationGroup fade(0.5);
        fade.animateAlphaValue(fading, 0);
        animation = fade.start([&] { seen.push_back("animation"); });

        user.duringModalRun([&](const Ref<UxWindow>& window) {
            EXPECT_EQ(window, inner);
            EXPECT_EQ(UxApplication::modalWindow(), inner);
            // The fade of 0.5 and the timer of 1 both fall due within this wait, while two modal
            // runs are nested.
            user.wait(1);
            UxApplication::stopModal();
        });
        innerResponse = UxApplication::runModalForWindow(inner);
        // Stopping ends the innermost run alone: the outer window is modal again, and the abort
        // that follows is meant for it.
        EXPECT_EQ(UxApplication::modalWindow(), outer);
        UxApplication::abortModal();
    });
    EXPECT_EQ(UxApplication::runModalForWindow(outer), UxModalResponse::Abort);
    EXPECT_EQ(innerResponse, UxModalResponse::Stop);
    EXPECT_EQ(UxApplication::modalWindow(), nullptr);
    // The order follows the delays, not the order of the calls: the queue has none, the fade ends
    // at 0.5 and the timer fires at 1.
    EXPECT_THAT(seen, testing::ElementsAre("queue", "animation", "timer"));
    EXPECT_EQ(fading->alphaValue(), 0);
}

TEST(Panels, StayWithinTheVisibleFrameOfTheirScreen)
{
    const auto screen = UxScreen::mainScreen();
    ASSERT_TRUE(screen);
    const auto area = screen->visibleFrame;
    // A panel that fits is pushed inside. One that is too large keeps its maxY edge on the area's
    // and overhangs at the other end; across, it keeps the edge where reading starts. In an area
    // from 0 to 1000, a panel 1040 wide asked for at 5 goes to 0 from left to right, and to 1000 -
    // 1040 = -40 from right to left.
    const struct {
        UxRect asked;
        bool rightToLeft;
        UxRect placed;
    } cases[] = {
        {{area.x + 10, area.y + 10, 200, 100}, false, {area.x + 10, area.y + 10, 200, 100}},
        {{area.x - 50, area.maxY() - 40, 200, 100}, false, {area.x, area.maxY() - 100, 200, 100}},
        {{area.maxX() - 20, area.y - 30, 200, 100}, true, {area.maxX() - 200, area.y, 200, 100}},
        {{area.x + 5, area.y, area.width + 40, area.height + 10}, false,
            {area.x, area.maxY() - area.height - 10, area.width + 40, area.height + 10}},
        {{area.x + 5, area.y, area.width + 40, 100}, true,
            {area.maxX() - area.width - 40, area.y, area.width + 40, 100}},
    };
    for (const auto& [asked, rightToLeft, placed] : cases) {
        UxApplication::setRightToLeft(rightToLeft);
        const auto panel = make<UxPanel>(asked);
        EXPECT_EQ(panel->frame(), placed) << asked.x << ", " << asked.y;
        panel->setFrameOrigin({area.maxX() + 300, area.y + 10});
        // A panel wider than the area cannot end at its right edge, hence the larger of two
        // limits: with an area from 0 to 1000, that is 1000 for a width of 200 and 1040 for a
        // width of 1040.
        EXPECT_LE(panel->frame().maxX(), std::max(area.maxX(), area.x + panel->frame().width));
    }
    UxApplication::setRightToLeft(false);
    const auto window = make<UxWindow>(UxRect{area.x - 50, area.y, 200, 100});
    EXPECT_EQ(window->frame().x, area.x - 50) << "a window of the user's stays where it is put";
    EXPECT_EQ(UxScreen::screenForRect({area.maxX() + 1000, area.maxY() + 1000, 10, 10})->frame, screen->frame);
}

/// A view of one colour.
struct Swatch : UxView {
    void init(UxColor shown)
    {
        // The frame can stay empty here, because drawRect fills the bounds the view has at the
        // time of drawing.
        UxView::init({});
        color = shown;
    }
    void drawRect(UxGraphicsContext& context, UxRect) override { context.fillRect(bounds(), color); }
    UxColor color = UxColor::clearColor();
};

TEST(Screenshots, ShowTheKeyWindowAboveTheWindowItCovers)
{
    const auto area = UxScreen::mainScreen()->visibleFrame;
    // A prompt without a parent window, made before the window it asks about and then shown over it as a modal run
    // does.
    const auto panel = make<UxWindow>(UxRect{area.x + 70, area.y + 45, 100, 50});
    panel->setContentView(make<Swatch>(UxColor::systemBlueColor()));
    const auto window = make<UxWindow>(UxRect{area.x + 20, area.y + 20, 200, 100});
    window->setContentView(make<Swatch>(UxColor::systemRedColor()));
    // Shown in the reverse of the order in which they were made: a picture stacked by age would
    // have the window on top and a red middle.
    window->makeKeyAndOrderFront();
    panel->makeKeyAndOrderFront();
    const auto path = std::filesystem::temp_directory_path() / "dayloom-screenshot-test.png";
    ASSERT_TRUE(UxWriteScreenshot(path.string()));
    const QImage picture(QString::fromStdString(path.string()));
    // QImage has read the whole file in its constructor, so the picture outlives it.
    std::filesystem::remove(path);
    // Both windows share one centre, 120 and 70 from the corner of the area, so the middle shows
    // whichever is on top.
    const auto middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_GT(middle.blue(), 150);
    EXPECT_LT(middle.red(), 100);
    window->orderOut();
    panel->orderOut();
}

TEST(Clipboard, SpeaksTheUsualMimeTypesBothWays)
{
    const auto clipboard = UxPasteboard::generalPasteboard();
    clipboard->clearContents();
    clipboard->setString("Lunch, Café 日本");
    clipboard->writeURLs({*UxURL::withString("https://example.org/menu")});
    clipboard->setData("{}", "com.example.event");
    const auto* shared = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(shared->text().toStdString(), "Lunch, Café 日本");
    EXPECT_EQ(shared->urls(), QList<QUrl>{QUrl("https://example.org/menu")});
    // The order is checked too, and it is not that of writing: the string went in first and comes
    // last.
    EXPECT_THAT(clipboard->types(), testing::ElementsAre("com.example.event", UxURLPboardType, UxStringPboardType));

    // What another application puts there.
    auto* foreign = new QMimeData;
    foreign->setText("from elsewhere");
    foreign->setUrls({QUrl::fromLocalFile("/tmp/a b.ics"), QUrl("mailto:ana@example.org")});
    QGuiApplication::clipboard()->setMimeData(foreign);
    EXPECT_EQ(clipboard->string(), "from elsewhere");
    // Only the local file counts as a file name, with its space intact; the mail address shows up
    // among the URLs alone.
    EXPECT_THAT(clipboard->fileNames(), testing::ElementsAre("/tmp/a b.ics"));
    EXPECT_EQ(clipboard->URLs().size(), 2u);
    EXPECT_TRUE(clipboard->hasType(UxFilenamesPboardType));
    EXPECT_FALSE(clipboard->hasType("com.example.event"));
}

}
}
