/*
 * Compares what a window shows after partial repaints with the same window painted afresh, pixel
 * by pixel. The fixture stacks gradients and plain rows whose places depend on the window's
 * height; tests then change, add or scroll views, let the painting settle and ask for the rows of
 * pixels that differ. Gradients also count their draws and keep the dirty rectangles, which shows
 * whether kept pixels were reused. Painting afresh can run the same drawing code, so counts are
 * read before the pictures are compared.
 */
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"
#include "support/ui/WindowFixture.h"

#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

using enum UxAutoresizingMask;

/// Draws a gradient across its bounds, so that any pixel left from another size or place shows, and counts its turns.
struct Gradient : UxView {
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override
    {
        ++draws;
        drawn.push_back(dirtyRect);
        const auto bounds = this->bounds();
        // The gradient spans the bounds and not the dirty rectangle, so a partly drawn view fits
        // the pixels already there.
        context.fillGradient(bounds, bounds.origin(), UxColor::systemBlueColor(), {bounds.maxX(), bounds.maxY()},
            UxColor::systemOrangeColor());
    }
    bool isOpaque() const override { return true; }
    int draws = 0;
    std::vector<UxRect> drawn;
};

// Has a background colour on its layer and no drawing of its own, so it covers the case of views
// without a drawRect.
Ref<UxView> plainGround(UxRect frame, const UxColor& color, UxAutoresizingMask mask)
{
    const auto view = make<UxView>(frame);
    view->layer()->setBackgroundColor(color);
    view->setAutoresizingMask(mask);
    return view;
}

/// A plain content view: a gradient pinned to the top, rows of plain grounds under it, and a gradient pinned to the
/// bottom, in a window that grows and shrinks at the bottom as its rows come and go.
struct Repaint : testing::Test, WindowFixture {
    void SetUp() override
    {
        root->addSubview(top);
        for (int index = 0; index < 3; ++index)
            addRow();
        root->addSubview(bottom);
        showInWindow(root, {200, 150});
        settle();
    }

    Ref<UxView> addRow()
    {
        // The top gradient takes 30 points and a gap 10; each row then takes 20, of which it fills
        // 16. At a height of 150 the first three rows start at 90, 70 and 50. The place depends on
        // the current height, so a window that grows for a row has to grow first.
        const double y = root->frame().height - 40 - 20 * double(rows.size() + 1);
        // The margin below is the flexible one, so rows keep their distance from the top as the
        // height changes.
        const auto row = plainGround({10, y, 180, 16},
            rows.size() % 2 ? UxColor::systemGreenColor() : UxColor::systemPurpleColor(), MinYMargin | WidthSizable);
        root->addSubview(row, UxWindowOrderingMode::Below, bottom);
        rows.push_back(row);
        return row;
    }

    void resize(UxSize size) { window->setContentSize(size); }

    void grow(double points)
    {
        const auto size = window->frame().size();
        window->setContentSize({size.width, size.height + points});
    }

    void settle()
    {
        // The order matters: the views are displayed, queued work gets a turn, and the widget is
        // flushed last, so that the pixels read afterwards are up to date.
        window->displayIfNeeded();
        user.wait(0);
        window->privateData().widget().flush();
    }

    /// What the window shows when painted whole.
    QImage paintedWhole() const
    {
        auto& widget = window->privateData().widget();
        // Size in device pixels and format both follow the shown picture, since the two are
        // compared pixel by pixel. The ratio is set before the painter starts, which lets it draw
        // in points.
        QImage image(widget.size() * widget.devicePixelRatioF(), shownPixels(window).format());
        image.setDevicePixelRatio(widget.devicePixelRatioF());
        QPainter painter(&image);
        window->privateData().draw(painter, widget.rect());
        return image;
    }

    /// The rows of pixels where the two pictures differ by more than a gradient's rounding: none when the window
    /// paints as it should.
    std::vector<int> rowsThatDiffer() const
    {
        const auto a = shownPixels(window);
        const auto b = paintedWhole();
        if (a.size() != b.size())
            return {-1};
        std::vector<int> differ;
        for (int y = 0; y < a.height(); ++y) {
            // Reading a line as QRgb needs 32 bits a pixel, so this depends on the format of the
            // shown picture, which the other one copies.
            const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if (std::max({std::abs(qRed(left[x]) - qRed(right[x])), std::abs(qGreen(left[x]) - qGreen(right[x])),
                        std::abs(qBlue(left[x]) - qBlue(right[x]))})
                    > 1) {
                    differ.push_back(y);
                    // One differing pixel is enough, so each row is listed once at most.
                    break;
                }
            }
        }
        return differ;
    }

    Ref<UxView> root = make<UxView>(UxRect{0, 0, 200, 150});
    Ref<Gradient> top = [] {
        const auto view = make<Gradient>(UxRect{0, 120, 200, 30});
        // Stays at the top and takes the window's width, while the other gradient keeps its size
        // and its place at the bottom.
        view->setAutoresizingMask(MinYMargin | WidthSizable);
        return view;
    }();
    Ref<Gradient> bottom = [] {
        const auto view = make<Gradient>(UxRect{20, 0, 160, 24});
        view->setAutoresizingMask(MaxYMargin);
        return view;
    }();
    std::vector<Ref<UxView>> rows;
};

TEST_F(Repaint, AWindowThatChangesAtTheBottomPaintsWhatItWouldPaintWhole)
{
    struct Case {
        const char* name;
        std::function<void(Repaint&)> change;
    };
    // The steps run in this order on one window, each on what the last one left. The row hidden in
    // the third step is the one shown again in the last, so steps cannot be moved freely.
    const Case cases[] = {
        {"a row added as the window grows",
            [](Repaint& test) {
                test.grow(20);
                test.addRow();
            }},
        {"a row removed as the window shrinks",
            [](Repaint& test) {
                test.rows.back()->removeFromSuperview();
                test.rows.pop_back();
                test.grow(-20);
            }},
        {"a row hidden, and the window grown",
            [](Repaint& test) {
                test.rows[0]->setHidden(true);
                test.grow(30);
            }},
        {"a row that grows while the window does",
            [](Repaint& test) {
                test.grow(12);
                auto frame = test.rows[1]->frame();
                // Taking 12 from the origin and adding 12 to the height keeps the top edge in
                // place. With only 4 points between rows, the row now reaches into the frame of
                // the next.
                test.rows[1]->setFrame({frame.x, frame.y - 12, frame.width, frame.height + 12});
            }},
        {"a window made narrower",
            [](Repaint& test) {
                test.resize({150, 150});
            }},
        {"a hidden row shown again", [](Repaint& test) { test.rows[0]->setHidden(false); }},
    };
    for (const auto& step : cases) {
        step.change(*this);
        settle();
        EXPECT_THAT(rowsThatDiffer(), testing::IsEmpty()) << step.name;
    }
}

TEST_F(Repaint, AViewPlacedByItsFrameIsPaintedAsSoonAsItIsAdded)
{
    // As a popup puts its editor back once it has grown: nothing else in the window changes.
    const auto editor = plainGround({10, 40, 180, 50}, UxColor::systemGreenColor(), WidthSizable);
    root->addSubview(editor);
    // Unlike settle, this does not ask the window to display, so adding the view has to be enough
    // to get it painted.
    user.wait(0);
    window->privateData().widget().flush();
    EXPECT_THAT(rowsThatDiffer(), testing::IsEmpty());
}

TEST_F(Repaint, GrowingAtTheBottomLeavesWhatStaysAtTheTopUndrawn)
{
    const int before = top->draws;
    const int bottomBefore = bottom->draws;
    grow(20);
    addRow();
    settle();
    // Read before the pictures are compared, as painting the window whole could add to the count.
    EXPECT_EQ(top->draws, before);
    EXPECT_GT(bottom->draws, bottomBefore);
    EXPECT_THAT(rowsThatDiffer(), testing::IsEmpty());
}

TEST_F(Repaint, AScrollMovesWhatIsPaintedAndDrawsOnlyWhatItUncovers)
{
    const auto content = make<UxView>(UxRect{0, 0, 200, 150});
    const auto scrollView = make<UxScrollView>(UxRect{10, 10, 180, 130});
    // Far taller than the 130 points that show, which leaves room to scroll.
    const auto document = make<Gradient>(UxRect{0, 0, 180, 900});
    document->addSubview(plainGround({20, 700, 60, 30}, UxColor::systemGreenColor(), NotSizable));
    scrollView->setDocumentView(document);
    scrollView->setHasVerticalScroller(true);
    content->addSubview(scrollView);
    // In front of the scroll view, and so not moved with it.
    content->addSubview(plainGround({150, 60, 40, 20}, UxColor::systemPurpleColor(), NotSizable));
    showInWindow(content, {200, 150});
    settle();

    for (const double distance : {10.0, 35.0, -20.0, 300.0}) {
        document->drawn.clear();
        const auto clip = scrollView->contentView();
        // Scrolls by a distance from wherever the last round ended; a positive distance lowers the
        // origin of the visible part.
        clip->scrollToPoint({0, clip->bounds().y - distance});
        settle();
        // Across the document, that is: the scroller and the view in front are drawn again where they lie.
        double drawnHeight = 0;
        // The document is 180 wide and the view in front only 40, so a width above 100 picks out
        // strips that cross the document.
        for (const auto& rect : document->drawn)
            drawnHeight = std::max(drawnHeight, rect.width > 100 ? rect.height : 0);
        // A jump of 300 is more than the 130 points in view, so nothing painted can be used again
        // and only the picture is checked. A scroll of 10, by contrast, may draw strips of at most
        // 18.
        if (std::abs(distance) < 100) {
            EXPECT_LE(drawnHeight, std::abs(distance) + 8) << "scrolled " << distance;
        }
        EXPECT_THAT(rowsThatDiffer(), testing::IsEmpty()) << "scrolled " << distance;
    }
}

}
}
