/*
 * Exercises the shared view helpers: layer-backed images, layout constraints, labels,
 * accessibility wrappers, text measuring, drawing additions and a text field that grows and finds
 * links. The first fixture offers only a window, and each test builds its own views in it. The
 * second shows one field of fixed width with a FieldOwner as its delegate; its tests type or set
 * text, then compare the plain value with the links that `linksIn` reads from the styled one.
 */
#include "Dayloom/DlmAXViews.h"
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/DlmResizingTextField.h"
#include "Dayloom/UxDrawingAdditions.h"
#include "Dayloom/UxTextAdditions.h"
#include "Dayloom/UxViewAdditions.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

constexpr auto red = UxColor::withSRGB(1, 0, 0);
constexpr auto blue = UxColor::blueColor();

struct SharedViews : testing::Test, WindowFixture {};

TEST_F(SharedViews, ALayerBackedViewStretchesOnlyTheCentreOfItsImage)
{
    const auto image = make<UxImage>(UxSize{10, 10}, [](UxGraphicsContext& context, UxRect rect) {
        context.fillRect(rect, blue);
        context.fillRect({0, 0, 3, 10}, red);
    });
    const auto view = make<DlmLayerBackedView>(UxRect{0, 0, 100, 40});
    view->setIntrinsicContentSize({5, 5});
    // The stretched part begins at 0.3 of the width, so the left 0.3 x 10 = 3 points keep their
    // size and the colour changes at x = 3. Were the whole image stretched to 100, red would reach
    // x = 30 and the second check would fail.
    view->setContentsImage(image, {0.3, 0, 0.7, 1});
    showLoose(view);
    EXPECT_EQ(view->intrinsicContentSize(), (UxSize{10, 10}));
    EXPECT_TRUE(looksLike(colorAt(view, {2, 20}), red));
    EXPECT_TRUE(looksLike(colorAt(view, {3, 20}), blue));

    view->setContentsImage(tintedImageWithColor(image, red));
    EXPECT_TRUE(looksLike(colorAt(view, {90, 20}), red));
    // Without an image the window's background shows through, and the intrinsic size goes back to
    // the one set by hand, which the image's own size had overridden.
    view->setImage(nullptr);
    view->updateContentsAttributes();
    EXPECT_TRUE(looksLike(colorAt(view, {90, 20}), UxColor::windowBackgroundColor()));
    EXPECT_EQ(view->intrinsicContentSize(), (UxSize{5, 5}));
}

TEST_F(SharedViews, ALayerBackedViewIsOpaqueOnlyWhenWhollySoAndStillsItsLayerAsAsked)
{
    EXPECT_TRUE(DlmLayerBackedView::viewWithSRGB(0.2, 0.4, 0.6)->isOpaque());
    // Even a barely transparent colour must not count as opaque, since what lies behind it has to
    // be drawn.
    EXPECT_FALSE(DlmLayerBackedView::viewWithSRGB(0.2, 0.4, 0.6, 0.999)->isOpaque());
    const auto view = make<DlmLayerBackedView>();
    EXPECT_EQ(view->intrinsicContentSize(), (UxSize{-1, -1}));
    EXPECT_FALSE(view->acceptsFirstResponder());
    EXPECT_TRUE(view->accessibilityIsIgnored());

    // Returns how many actions are disabled after the call. The count falls from 9 to 8 to 7 on
    // the same layer, so each call replaces the earlier list and doesn't add to it.
    const auto disabled = [&](bool excludingPosition, bool excludingBounds) {
        DlmLayerBackedView::disableAnimatedActionsForLayer(*view->layer(), excludingPosition, excludingBounds);
        return view->layer()->disabledActions().size();
    };
    EXPECT_EQ(disabled(false, false), 9u);
    EXPECT_EQ(disabled(true, false), 8u);
    EXPECT_EQ(disabled(true, true), 7u);
    EXPECT_EQ(std::ranges::count(view->layer()->disabledActions(), "position"), 0);
}

TEST_F(SharedViews, LayoutHelpersPlaceViewsInsideAndBesideEachOther)
{
    const auto root = make<UxView>(UxRect{0, 0, 200, 100});
    const auto outer = make<UxView>();
    const auto inner = make<UxView>();
    const auto beside = make<UxView>();
    root->addSubview(outer);
    root->addSubview(beside);
    outer->addSubview(inner);

    DlmAutoLayout::setSize({80, 60}, outer);
    ZebAlignLeadingEdgeOfView(*root, outer, root, 10);
    ZebAlignBottomOfView(*root, outer, root, 4);
    DlmAutoLayout::alignLeadingView(outer, inner, 5);
    // The order of the views gives the direction: the line above sets the inner view's left edge 5
    // inside the outer's, and this one sets the outer's right edge 7 beyond the inner's.
    DlmAutoLayout::alignLeadingView(inner, outer, 7);
    DlmAutoLayout::spanHeightOfView(outer, inner, 8);
    // The final `true` measures from the outer view's far edge, so the two stand side by side.
    DlmAutoLayout::alignLeadingView(outer, beside, 6, true);
    DlmAutoLayout::alignViews({outer, beside}, UxLayoutAttribute::Bottom);
    root->layoutSubtreeIfNeeded();

    EXPECT_EQ(outer->frame(), (UxRect{10, 4, 80, 60}));
    // The width is 80 - 5 - 7 = 68 and the height 60 - 2 x 8 = 44. The view beside starts at 10 +
    // 80 + 6 = 96.
    EXPECT_EQ(inner->frame(), (UxRect{5, 8, 68, 44}));
    EXPECT_EQ(beside->frame().origin(), (UxPoint{96, 4}));
    // Serving as the reference for constraints must not switch off the root's own autoresizing,
    // and a null view yields no constraint.
    EXPECT_TRUE(root->translatesAutoresizingMaskIntoConstraints());
    EXPECT_FALSE(DlmAutoLayout::alignView(nullptr, root, UxLayoutAttribute::Top));
}

TEST_F(SharedViews, ALabelTakesNoRoomWhileEmptyOrHidden)
{
    const auto label = make<DlmLabel>();
    showLoose(label);
    // A changed text or hidden state reaches the frame only through layout, so each reading forces
    // one first.
    const auto height = [&] {
        window->layoutIfNeeded();
        return label->frame().height;
    };
    EXPECT_EQ(height(), 0);
    label->setStringValue("Text");
    EXPECT_GT(height(), 0);
    label->setHidden(true);
    EXPECT_EQ(height(), 0);
}

TEST_F(SharedViews, AnIgnoredScrollViewKeepsOrHidesItsChildren)
{
    const auto scrollView = make<DlmAXScrollView>(UxRect{0, 0, 100, 100});
    const auto field = make<DlmAXTextField>(UxRect{0, 0, 100, 100});
    scrollView->setDocumentView(field);
    showLoose(scrollView);
    EXPECT_EQ(scrollView->accessibilityText(UxAccessibilityAttribute::RoleDescription), "Scroll Area");

    // Ignoring the scroll view alone moves its field up to be the window's child. Ignoring the
    // children as well removes the field too, and a hit on it then finds the window.
    scrollView->setAccessibiltyIgnoredForNode(true);
    EXPECT_THAT(window->accessibilityChildren(), ElementsAre(field));
    scrollView->setAccessibiltyIgnoredForNodeAndChildren(true);
    EXPECT_TRUE(window->accessibilityChildren().empty());
    EXPECT_EQ(scrollView->accessibilityHitTest(field->accessibilityFrame().center()), window);
}

TEST_F(SharedViews, TheWidestOfSeveralStringsIsMeasuredInWholePointsOnEveryThread)
{
    const UxTextAttributes attributes{.font = UxFont::systemFontOfSize(12.5)};
    const std::vector<std::string> strings{"Mittwoch", "i", "Donnerstag, 12. M\u00e4rz"};
    const double widest = UxAttributedString(strings.back(), attributes).size().width;
    EXPECT_GT(widest, UxAttributedString(strings.front(), attributes).size().width);
    // The result is rounded up, because a width rounded down would be too narrow for the very
    // string it was measured from.
    EXPECT_EQ(zeb_maximumWidthForStrings(strings, attributes), std::ceil(widest));
    EXPECT_EQ(zeb_maximumWidthForStrings({}, attributes), 0);

    // Each task adds 1 if its result agrees, and the counter is atomic because the tasks may
    // overlap. They refer to local variables, so they must have finished before the test returns.
    std::atomic<int> agreeing = 0;
    for (int thread = 0; thread < 4; ++thread)
        UxQueue::global().async(
            [&] { agreeing += zeb_maximumWidthForStrings(strings, attributes) == std::ceil(widest); });
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(agreeing, 4);
}

TEST_F(SharedViews, PlatformAdditionsRoundFocusSwatchAndRunWithAnAppearance)
{
    const auto field = make<UxTextField>(UxRect{0, 0, 120, 22});
    showLoose(field);
    EXPECT_FALSE(hasFocus(*field));
    user.click(field);
    EXPECT_TRUE(hasFocus(*field)) << "its field editor has the keyboard";

    // The rounded values below are right only for one pixel per point, so the test stops here on
    // any other scale. Halves go away from zero: 10.5 becomes 11 and -10.5 becomes -11.
    ASSERT_EQ(window->backingScaleFactor(), 1);
    for (const auto& [value, rounded] : {std::pair{7.0, 7.0}, {10.3, 10.0}, {10.5, 11.0}, {-10.5, -11.0}})
        EXPECT_EQ(ZebRoundToScreenScale(value), rounded) << value;

    EXPECT_EQ(colorSwatchForCalendarColor(red, true)->size(), (UxSize{10, 10}));
    EXPECT_EQ(colorSwatchForCalendarColor(red, false)->size(), (UxSize{9, 9}));

    const auto before = UxAppearance::currentAppearance();
    int runs = 0;
    // Without an appearance the block must still run, and in both calls it has to run before the
    // function returns. The appearance that was current comes back afterwards.
    performBlockWithAppearance([&] { ++runs; }, nullptr);
    performBlockWithAppearance(
        [&] {
            ++runs;
            EXPECT_EQ(UxAppearance::currentAppearance()->name(), UxAppearanceNameDark);
        },
        make<UxAppearance>(UxAppearanceNameDark));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(UxAppearance::currentAppearance(), before);
}

// Gives each linked run as "shown text > target" and skips the others. The shown text comes from
// the styled string, so it can differ from the field's plain value.
std::vector<std::string> linksIn(const UxAttributedString& text)
{
    std::vector<std::string> links;
    for (const auto& run : text.runs()) {
        if (run.attributes.link)
            links.push_back(substring(text.string(), run.range) + " > " + *run.attributes.link);
    }
    return links;
}

// A delegate whose answers a test can change midway. With no `target` the field has to work out a
// link from its text.
struct FieldOwner : UxObject, DlmResizingTextFieldDelegate {
    void controlTextDidChange(const UxTextNotification&) override { ++changes; }
    std::optional<UxURL> url() override { return target; }
    bool readPasteboard(UxPasteboard&) override { return pastesItself; }
    bool controlTextViewDoCommand(UxControl&, UxTextView&, UxCommand command) override
    {
        commands.push_back(command);
        // False leaves the command to the field, so recording it doesn't change what happens.
        return false;
    }

    int changes = 0;
    std::optional<UxURL> target;
    bool pastesItself = false;
    std::vector<UxCommand> commands;
};

struct ResizingField : testing::Test, WindowFixture {
    ResizingField()
    {
        field->setZebDelegate(owner);
        // With the width fixed, more text can only make the field taller, which is what the height
        // test relies on.
        DlmAutoLayout::setWidth(150, field);
        showLoose(field);
    }

    std::vector<std::string> links() const { return linksIn(field->attributedStringValue()); }

    Ref<DlmResizingTextField> field = make<DlmResizingTextField>();
    Ref<FieldOwner> owner = make<FieldOwner>();
};

TEST_F(ResizingField, ItsHeightFollowsTheWrapping)
{
    const double oneLine = field->frame().height;
    user.click(field);
    user.type("enough words to need a second line");
    const double grown = field->frame().height;
    // The text wraps once at this width, so exactly one line height is added. The next check makes
    // sure that the editor shows all of it without scrolling.
    EXPECT_EQ(grown, oneLine + field->font().defaultLineHeight());
    EXPECT_EQ(field->currentEditor()->visibleRect(), field->currentEditor()->bounds());

    window->makeFirstResponder(nullptr);
    // Lets pending work run first, so that a shrink put off until after the focus change would be
    // seen.
    user.wait(0);
    EXPECT_EQ(field->frame().height, grown);
    field->setStringValue("");
    user.wait(0);
    EXPECT_EQ(field->frame().height, oneLine);
}

TEST_F(ResizingField, LinksAreMadeWhileTypingAndTheCaretStays)
{
    field->enableAutomaticLinkDetection();
    field->setStringValue("see  or +1 650 253 0000");
    field->selectText();
    // Position 4 lies between the two spaces. Links are made while the typing goes on, and a caret
    // moved by that would scatter the remaining letters.
    field->currentEditor()->setSelectedRange({4, 0});
    user.type("example.org now");
    EXPECT_EQ(field->stringValue(), "see example.org now or +1 650 253 0000");
    EXPECT_THAT(
        links(), ElementsAre("example.org > http://example.org", "+1 650 253 0000 > tel://+1%20650%20253%200000"));
    // A single undo takes back all the typing, so making the links must not leave undo steps of
    // its own.
    user.press('z', Ctrl);
    EXPECT_EQ(field->stringValue(), "see  or +1 650 253 0000");
}

TEST_F(ResizingField, TextGivenBackKeepsItsLinksAndPlainTextGetsThemAgain)
{
    field->enableAutomaticLinkDetection();
    field->setStringValue("see example.org");
    const auto found = ElementsAre("example.org > http://example.org");
    EXPECT_THAT(links(), found);
    // Setting the same text again must keep the links. After the styled string below has removed
    // them, the same plain text must bring them back, so equal text alone is no reason to skip the
    // search.
    field->setStringValue("see example.org");
    EXPECT_THAT(links(), found);

    field->setAttributedStringValue(UxAttributedString("see example.org"));
    EXPECT_TRUE(links().empty());
    field->setStringValue("see example.org");
    EXPECT_THAT(links(), found);
}

TEST_F(ResizingField, AnApplicationLinksTitleIsOnlyForShow)
{
    field->enableAutomaticLinkDetection();
    field->setStringValue("wqbook://42");
    EXPECT_THAT(links(), ElementsAre("Show in Rolodeck… > wqbook://42"));
    EXPECT_EQ(field->stringValue(), "wqbook://42");

    // While it is edited the field holds the address and not the title, so the 7 goes to the end
    // of the address. The title returns when the focus leaves.
    field->selectText();
    user.press(Key::End);
    user.type("7");
    EXPECT_EQ(field->stringValue(), "wqbook://427");
    window->makeFirstResponder(nullptr);
    EXPECT_THAT(links(), ElementsAre("Show in Rolodeck… > wqbook://427"));
    EXPECT_EQ(field->stringValue(), "wqbook://427");
}

TEST_F(ResizingField, AWholeFieldLinkTakesItsTargetFromTheDelegateOrTheText)
{
    field->enableEntireFieldTreatedAsLink();
    field->setStringValue("example.org/a b");
    EXPECT_THAT(links(), ElementsAre("example.org/a b > http://example.org/a%20b"));
    // The delegate's target goes before the text, which need not look like an address at all.
    owner->target = UxURL::withString("tel://123");
    field->setStringValue("Call");
    EXPECT_THAT(links(), ElementsAre("Call > tel://123"));

    field->setStringValue("wqbook://42");
    // The application link stays when other text follows it, even though the delegate still offers
    // its telephone target.
    field->setStringValue("anything");
    EXPECT_THAT(links(), ElementsAre("Show in Rolodeck… > wqbook://42"));
    // The two link modes exclude each other. The failing call runs in a child process, so the test
    // itself goes on.
    EXPECT_DEATH(field->enableAutomaticLinkDetection(), "Don't set alwaysTreatAsLink and automaticLinkDetection");
}

TEST_F(ResizingField, TheDelegateIsOfferedPastingAndSelectingAllOnce)
{
    UxPasteboard::generalPasteboard()->setString("pasted");
    user.click(field);
    owner->pastesItself = true;
    user.press('v', Ctrl);
    // The delegate said it had dealt with the paste, so the field must not insert the text as
    // well.
    EXPECT_EQ(owner->changes, 0);
    owner->pastesItself = false;
    user.press('v', Ctrl);
    EXPECT_EQ(field->stringValue(), "pasted");

    owner->commands.clear();
    user.press('a', Ctrl);
    user.press(Key::PageDown);
    user.press(Key::Home, Ctrl);
    EXPECT_EQ(field->currentEditor()->selectedRange(), (UxRange{0, 0}));
    user.click(3, field);
    // Ctrl+A and the triple click each reach the delegate exactly once, and the two movement keys
    // between them are not offered to it at all.
    EXPECT_THAT(owner->commands, ElementsAre(UxCommand::SelectAll, UxCommand::SelectAll));
    EXPECT_EQ(field->currentEditor()->selectedRange(), (UxRange{0, 6}));
}

}
}
